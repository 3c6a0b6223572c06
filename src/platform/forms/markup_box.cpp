#include "markup_box.h"

#include <algorithm>

namespace zorv {

void MarkupBox::setText(const QString& text) {
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
}

void MarkupBox::insertAtSelection(const QString& text) {
    text_.insert(selStart_, text);
    selStart_ += static_cast<int>(text.size());
    selLength_ = 0;
}

int MarkupBox::find(const QString& what, int start, int end, int options) const {
    if (what.isEmpty()) return -1;
    const int len = length();
    if (end < 0 || end > len) end = len;
    if (start < 0) start = 0;
    const auto n = what.size();
    for (qsizetype pos = start; pos + n <= end;) {
        pos = text_.indexOf(what, pos, Qt::CaseInsensitive);
        if (pos < 0 || pos + n > end) return -1;
        if (!(options & WholeWord)) return static_cast<int>(pos);
        // A digit belongs to a word as a letter does: "5" is not a whole word of "15".
        bool leftOk = pos == 0 || !text_.at(pos - 1).isLetterOrNumber();
        bool rightOk = pos + n >= len || !text_.at(pos + n).isLetterOrNumber();
        if (leftOk && rightOk) return static_cast<int>(pos);
        ++pos;
    }
    return -1;
}

void MarkupBox::setSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, length());
    selLength_ = std::min(selLength_, length() - selStart_);
}

void MarkupBox::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
}

void MarkupBox::setSelText(const QString& replacement) {
    // As in a text control: the caret ends after the new text, nothing selected.
    text_.replace(selStart_, selLength_, replacement);
    selStart_ += static_cast<int>(replacement.size());
    selLength_ = 0;
}

} // namespace zorv
