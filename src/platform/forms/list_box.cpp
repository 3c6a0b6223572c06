#include "list_box.h"

#include "common/resume.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace zorv {

namespace {

const QCollator& collator() {
    static const QCollator c = [] {
        QCollator k{QLocale(QLocale::French, QLocale::France)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

QString withoutWordMarks(const QString& s) {
    QString out = s;
    out.removeIf([](QChar c) { return c == u'-' || c == u'\''; });
    return out;
}

} // namespace

ListBox::ListBox(bool sorted, QWidget* parent) : QListWidget(parent), sorted_(sorted) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

ListBox::~ListBox() = default;

ListBox::Key ListBox::keyOf(const QString& text) const {
    const QString word = withoutWordMarks(text);
    QCollatorSortKey whole = collator().sortKey(text);
    if (word.size() == text.size()) return {whole, whole};
    return {collator().sortKey(word), std::move(whole)};
}

bool ListBox::before(const Key& a, const Key& b) {
    if (const int c = a.word.compare(b.word)) return c < 0;
    return a.whole.compare(b.whole) < 0;
}

void ListBox::check(int i) const {
    if (i < 0 || i >= listCount()) throw StepError("invalid list index");
}

void ListBox::addEntry(const QString& text) {
    int at = listCount();
    if (sorted_) {
        Key key = keyOf(text);
        at = static_cast<int>(std::upper_bound(keys_.begin(), keys_.end(), key, before) -
                              keys_.begin());
        keys_.insert(keys_.begin() + at, std::move(key));
    }
    data_.insert(data_.begin() + at, 0);
    insertItem(at, text);
    newIndex_ = at;
}

void ListBox::addEntries(std::vector<Entry> entries) {
    if (entries.empty()) return;
    if (!sorted_) {
        for (Entry& e : entries) {
            data_.push_back(e.itemData);
            QListWidget::addItem(e.text);
        }
        newIndex_ = listCount() - 1;
        return;
    }
    // The batch sorted on its own, equal entries in their order, then merged after the equal
    // entries already listed: the order that adding them one by one gives.
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const Entry& e : entries)
        keys.push_back(keyOf(e.text));
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });

    std::vector<QString> texts;
    texts.reserve(data_.size());
    for (int i = 0; i < listCount(); ++i)
        texts.push_back(item(i)->text());
    std::vector<Key> mergedKeys;
    std::vector<std::int32_t> mergedData;
    QStringList mergedTexts;
    const std::size_t total = data_.size() + entries.size();
    mergedKeys.reserve(total);
    mergedData.reserve(total);
    mergedTexts.reserve(static_cast<qsizetype>(total));
    std::size_t old = 0, added = 0;
    int last = -1;
    while (old < data_.size() || added < order.size()) {
        const bool takeNew =
            old == data_.size() || (added < order.size() && before(keys[order[added]], keys_[old]));
        if (takeNew) {
            const std::size_t k = order[added++];
            if (k == entries.size() - 1) last = static_cast<int>(mergedData.size());
            mergedKeys.push_back(std::move(keys[k]));
            mergedData.push_back(entries[k].itemData);
            mergedTexts.push_back(std::move(entries[k].text));
        } else {
            mergedKeys.push_back(std::move(keys_[old]));
            mergedData.push_back(data_[old]);
            mergedTexts.push_back(std::move(texts[old]));
            ++old;
        }
    }
    keys_ = std::move(mergedKeys);
    data_ = std::move(mergedData);
    QListWidget::clear();
    QListWidget::addItems(mergedTexts);
    newIndex_ = last;
}

void ListBox::clearEntries() {
    QListWidget::clear();
    data_.clear();
    keys_.clear();
    newIndex_ = -1;
}

QString ListBox::list(int i) const {
    check(i);
    return item(i)->text();
}

std::int32_t ListBox::itemData(int i) const {
    check(i);
    return data_[static_cast<std::size_t>(i)];
}

void ListBox::setItemData(int i, std::int32_t value) {
    check(i);
    data_[static_cast<std::size_t>(i)] = value;
}

int ListBox::listIndex() const {
    const int row = currentRow();
    return row >= 0 && item(row)->isSelected() ? row : -1;
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) throw StepError("invalid list index");
    if (i < 0) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(i);
    }
}

PropertyValue ListBox::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("ListCount")) return PropertyValue::of(listCount());
    if (name == QLatin1String("ListIndex")) return PropertyValue::of(listIndex());
    if (name == QLatin1String("Text"))
        return PropertyValue::of(listIndex() < 0 ? QString() : list(listIndex()));
    if (name == QLatin1String("List")) {
        if (args.size() != 1) throw ScriptError{QStringLiteral("List takes an index")};
        const double i = args[0];
        if (i < 0 || i >= listCount() || i != static_cast<int>(i))
            throw ScriptError{QStringLiteral("no entry %1").arg(i)};
        return PropertyValue::of(list(static_cast<int>(i)));
    }
    return ScriptedControl::legacyProperty(name, args);
}

void ListBox::scriptChoose(int n) {
    if (n < 0 || n >= listCount()) throw ScriptError{QStringLiteral("no entry %1").arg(n)};
    setListIndex(n);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit dblClick();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit keyPress(13);
        return;
    }
    if (!event->text().isEmpty()) emit keyPress(event->text().at(0).unicode());
    QListWidget::keyPressEvent(event);
}

} // namespace zorv
