#pragma once
// The words of a keyword-search query, taken as the search window takes them.
#include <QString>
#include <QStringList>

#include <optional>

namespace zorv {

// In this order: blanks trimmed, lower case (accented capitals too), each of + - * / , ; : . ?
// # made a blank, trimmed again, every run of blanks made one blank, trimmed again, then cut
// at the blanks; a single letter is a word. Nothing when fewer than 2 characters are left at
// one of the three trims: the window then stays as it was.
std::optional<QStringList> queryWords(const QString& query);

} // namespace zorv
