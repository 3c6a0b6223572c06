#pragma once
// A list box: entries of text, each carrying a whole number (its item data), one entry
// selected or none. A sorted list keeps its entries in the platform's order whatever the order
// they are added in: French alphabetical order with letter case ignored (accents count),
// hyphens and apostrophes weighing only when all else is equal; an entry equal to others goes
// after them. A double click, and each key typed, are events of the list.
#include "platform/forms/scripted_control.h"

#include <QCollatorSortKey>
#include <QListWidget>

#include <cstdint>
#include <vector>

namespace zorv {

class ListBox : public QListWidget, public ScriptedControl {
    Q_OBJECT
public:
    explicit ListBox(bool sorted, QWidget* parent = nullptr);
    ~ListBox() override;

    struct Entry {
        QString text;
        std::int32_t itemData = 0;
    };

    bool sorted() const { return sorted_; }

    // AddItem: at its sorted place (or at the end); newIndex() is where it went.
    void addEntry(const QString& text);
    // The same as adding each entry in turn and then setting its item data, in one go: a
    // thousand entries cost one sort and one filling of the list.
    void addEntries(std::vector<Entry> entries);
    int newIndex() const { return newIndex_; }
    void clearEntries(); // Clear: no entry, none selected

    int listCount() const { return static_cast<int>(data_.size()); }
    // List(i), ItemData(i): an index outside 0..ListCount-1 throws StepError.
    QString list(int i) const;
    std::int32_t itemData(int i) const;
    void setItemData(int i, std::int32_t value);
    // ListIndex: the selected entry, -1 for none; setting -1 selects none.
    int listIndex() const;
    void setListIndex(int i);

    // ScriptedControl: ListCount, List(i), ListIndex and Text (the selected entry's) besides
    // the common ones; a double click acts on the entry already selected; choose selects.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;
    void scriptDblClick() override { emit dblClick(); }
    void scriptChoose(int n) override;

signals:
    void dblClick();
    void keyPress(int ascii);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Key {
        QCollatorSortKey word, whole;
    };
    Key keyOf(const QString& text) const;
    static bool before(const Key& a, const Key& b);
    void check(int i) const;

    bool sorted_;
    std::vector<std::int32_t> data_;
    std::vector<Key> keys_; // sorted lists only, one per entry
    int newIndex_ = -1;
};

} // namespace zorv
