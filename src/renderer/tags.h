#pragma once
// One handler per row of the tag table, grouped by family; each family lives in its own
// file. tag_dispatch.cpp holds the table that orders them. A handler runs every step of its
// tag through step() (resume next): a failing step is skipped and the next one runs.
#include "renderer/tag_support.h"

namespace zorv::tags {

// Text styles (tags_style.cpp).
void SI(const TagLine& tag);
void BOL1(const TagLine& tag);
void BOL0(const TagLine& tag);
void ITA1(const TagLine& tag);
void ITA0(const TagLine& tag);
void UND1(const TagLine& tag);
void UND0(const TagLine& tag);
void ALGA(const TagLine& tag);
void ALCE(const TagLine& tag);
void ALDR(const TagLine& tag);
void PLOUF(const TagLine& tag);
void C(const TagLine& tag);
void FEINC(const TagLine& tag);
void FONT(const TagLine& tag);
void RELIEF(const TagLine& tag);

// Table rows and their lines (tags_tables.cpp).
void TCH(const TagLine& tag);
void TCB(const TagLine& tag);
void TCG(const TagLine& tag);
void TCI(const TagLine& tag);
void TCD(const TagLine& tag);
void TAB(const TagLine& tag);
void FINTAB(const TagLine& tag);
void FINTAC(const TagLine& tag);
void FINITAB(const TagLine& tag);
void FTABRET(const TagLine& tag);

// Scientific notation and the window bands (tags_notation.cpp).
void SQD(const TagLine& tag);
void DGFOND(const TagLine& tag);
void SQF(const TagLine& tag);
void VA1(const TagLine& tag);
void VA2(const TagLine& tag);
void VE1(const TagLine& tag);
void VE2(const TagLine& tag);
void IND(const TagLine& tag);
void EXP(const TagLine& tag);
void POLY(const TagLine& tag);
void CHAPEAU(const TagLine& tag);
void POINT(const TagLine& tag);
void FLECHE(const TagLine& tag);
void DECABAS(const TagLine& tag);
void DECABA2(const TagLine& tag);
void DECABADEF(const TagLine& tag);
void DECAHAU(const TagLine& tag);
void DECAHA2(const TagLine& tag);
void DECAHADEF(const TagLine& tag);
void DECAB2DEF(const TagLine& tag);
void DECAH2DEF(const TagLine& tag);
void DECLIG(const TagLine& tag);

// Images, surfaces and pen positioning (tags_images.cpp).
void IJA(const TagLine& tag);
void IMA(const TagLine& tag);
void IXA(const TagLine& tag);
void OBJ(const TagLine& tag);
void IHDEF(const TagLine& tag);
void POX(const TagLine& tag);
void PIX(const TagLine& tag);
void PIY(const TagLine& tag);
void LARGEUR(const TagLine& tag);
void RECT(const TagLine& tag);

// Fractions, line spacing, the STAY position and bond strokes (tags_fractions.cpp).
void FRAC(const TagLine& tag);
void INTER(const TagLine& tag);
void NUMERATEUR(const TagLine& tag);
void DENOMINATEUR(const TagLine& tag);
void FINFRAC(const TagLine& tag);
// Not a tag: runs on every tag line between FINFRAC and STAY, and puts the pen back on a
// position a previous STAY left pending.
void returnToStay(const TagLine& tag);
void STAY(const TagLine& tag);
void K001(const TagLine& tag);
void K002(const TagLine& tag);
void K003(const TagLine& tag);
void K004(const TagLine& tag);
void K101(const TagLine& tag);
void K102(const TagLine& tag);
void K103(const TagLine& tag);
void K104(const TagLine& tag);

// Links, floating menus, the window title and the video (tags_links.cpp).
void LIER1(const TagLine& tag);
void LIERT(const TagLine& tag);
void LIERI(const TagLine& tag);
void LIERX(const TagLine& tag);
void LIERF(const TagLine& tag);
void ADMEN(const TagLine& tag);
void TITBAR(const TagLine& tag);
void VIDEO(const TagLine& tag);

// Answer controls of the test window (tags_quiz.cpp).
void EXOOP(const TagLine& tag);
void EXOCK(const TagLine& tag);
void EXOTX(const TagLine& tag);
void EXOLI(const TagLine& tag);
void EXOVI(const TagLine& tag);

} // namespace zorv::tags
