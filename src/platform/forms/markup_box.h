#pragma once
// The hidden markup box of a window: a plain text buffer with the find and selection
// operations the renderer, the search and the test window call on it. Line ends are kept
// exactly as stored (CR LF counts as two characters); nothing is rewritten.
#include <QString>

namespace zorv {

class MarkupBox {
public:
    enum FindOption { None = 0, WholeWord = 2 };

    const QString& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    // Whole-content property: the content becomes exactly this text, selection at 0.
    void setText(const QString& text);
    // Selection-content property: inserts at the insertion point, the rest follows.
    void insertAtSelection(const QString& text);

    // Position (from 0) of the first occurrence at or after start that ends at or before end
    // (end < 0: the end of the text), or -1. Letter case is ignored; accented letters stay
    // distinct. With WholeWord only an occurrence bounded by characters that are neither
    // letters nor digits counts.
    int find(const QString& what, int start, int end = -1, int options = None) const;

    int selStart() const { return selStart_; }
    void setSelStart(int pos);
    int selLength() const { return selLength_; }
    void setSelLength(int length);
    QString selText() const { return text_.mid(selStart_, selLength_); }
    void setSelText(const QString& replacement);

private:
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace zorv
