#pragma once
// Text as the course's files hold it: one byte per character in Windows-1252.
#include <QByteArray>
#include <QString>

namespace zorv {

// Characters the code page cannot hold become "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace zorv
