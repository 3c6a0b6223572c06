#pragma once
// What every tag handler works with: the tag line cut into fields as the markup defines them,
// the numbers of fields, the caption#code split, and the current surface.
#include "platform/forms/surface.h"
#include "renderer/render_state.h"

#include <QString>

#include <optional>
#include <utility>

namespace zorv {

// A tag line without its leading "##". Positions count from 1, the tag name starting at 1.
struct TagLine {
    QString text;

    // The last n characters (the whole text when it is shorter).
    QString right(int n) const { return text.size() <= n ? text : text.right(n); }
    // n characters from position p (fewer at the end; empty beyond it).
    QString middle(int p, int n) const {
        return p < 1 || p > text.size() ? QString() : text.mid(p - 1, n);
    }
    // Everything after a name of nameLength characters, blanks included.
    QString after(int nameLength) const { return text.mid(nameLength); }
};

// The leading decimal number of a field (0 when it does not begin with one).
double fieldNumber(const QString& field);

// Splits a caption#code argument at the last "#" among positions 5 to L - 1 of the tag line
// (L its length), so a "#" that ends the line never counts. The caption runs from just after
// the tag name; nothing when there is no such "#".
std::optional<std::pair<QString, QString>> splitCaptionCode(const TagLine& tag, int nameLength);

// The surface drawn on; a missing surface fails the step, as a missing object does.
InterfaceSurface& drawingSurface();

} // namespace zorv
