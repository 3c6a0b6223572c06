#pragma once
// The renderer state: the four fields the callers set before every rendering, and the fields
// the page renderer owns, which live for the whole run. It lives with the renderer, which owns
// it, rather than on the ground floor: it holds the surface drawn on and the form whose markup
// box is rendered, which are the platform layer's.
#include "common/palette.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zorv {

class InterfaceSurface;
class MarkupBox;

// A window whose hidden markup box `code` holds what is rendered (the main window for
// course pages, the test window for questions).
class MarkupForm {
public:
    virtual ~MarkupForm() = default;
    virtual MarkupBox& code() = 0;
};

struct EtatRendu {
    // Set by the callers.
    InterfaceSurface* SurfaceDessin = nullptr;
    MarkupForm* FormeSource = nullptr;
    std::int16_t EnImpression = 0; // -1 true, 0 false
    std::int32_t FinPage = 0;      // twips

    // Owned by the page renderer.
    std::int16_t Alignement = 0; // 0 none, 1 centred, 2 right
    std::int16_t MargeGauche = 0;
    std::int16_t MargeDroite = 0;
    float Interligne = 1.0f;
    std::int16_t DecalageVertical = 0;
    std::int16_t EpaisseurRelief = 0; // pixels
    std::int16_t CouleurRelief = 0;   // palette index
    std::int16_t DansTableau = 0;
    std::int32_t HautLigneTableau = 0;
    std::int32_t BasLigneTableau = 0;
    std::array<std::int16_t, 31> ColonnesTableau{};
    std::int16_t DerniereColonne = 0;
    std::array<Colour, 6> CouleursTableau{};
    std::int32_t RacineX = 0;
    std::int32_t RacineY = 0;
    std::int16_t FractionDebutX = 0;
    std::int16_t FractionFinX = 0;
    std::int32_t RetourX = 0;
    std::int32_t RetourY = 0;
    bool RetourPrevu = false;
    QString PrefixeLien;
    std::int16_t BoutonFlottant = 0;
    QString FichierImage;
    QString FichierVideo;
};

// The one renderer state of the run.
EtatRendu& renderState();

} // namespace zorv
