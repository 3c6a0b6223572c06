#pragma once
// The page renderer's entry points. Before RendreCode the caller sets, in renderState(),
// SurfaceDessin, FormeSource, EnImpression and FinPage (0).
#include <QString>

namespace zorv {

// Draws the markup of FormeSource's box `code` onto SurfaceDessin, line by line.
void RendreCode();
// Resets the renderer state and the current surface's font, colour and pen.
void InitialiserRendu();
// Applies one tag line (with its leading "##").
void TraiterBalise(QString line);

} // namespace zorv
