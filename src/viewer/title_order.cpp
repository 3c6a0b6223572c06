#include "title_order.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace zorv {

namespace {

QString withoutWordMarks(const QString& s) {
    QString out = s;
    out.removeIf([](QChar c) { return c == u'-' || c == u'\''; });
    return out;
}

} // namespace

void sortByTitle(std::vector<ListEntry>& entries) {
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keys {
        QCollatorSortKey word, whole;
    };
    std::vector<Keys> keys;
    keys.reserve(entries.size());
    for (const ListEntry& e : entries)
        keys.push_back({collator.sortKey(withoutWordMarks(e.text)), collator.sortKey(e.text)});
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (int c = keys[a].word.compare(keys[b].word)) return c < 0;
        return keys[a].whole.compare(keys[b].whole) < 0;
    });
    std::vector<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}

} // namespace zorv
