#include "faces.h"

#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>

namespace zorv {

namespace {

// A face and how it is drawn here: the installed families, first choice first, and the line
// metrics of the face itself, in ems.
struct Face {
    const char* name;
    const char* families[2];
    double ascent;
    double descent;
};

// Ascents and descents are the faces' published vertical metrics (units of a 2048-unit em)
// where they are known; the symbol and pictogram faces' are estimates, and the bitmap dialog
// face's are those of its 8-point size (11 pixels per em, 2 below the baseline).
constexpr std::array<Face, 7> kFaces{{
    {"Arial", {"Liberation Sans"}, 1854 / 2048.0, 434 / 2048.0},
    {"MS Sans Serif", {"Liberation Sans"}, 1.0, 2 / 11.0},
    {"Times new roman", {"Liberation Serif"}, 1825 / 2048.0, 443 / 2048.0},
    {"Comic Sans MS", {"Comic Neue"}, 2257 / 2048.0, 597 / 2048.0},
    {"Symbol", {"Standard Symbols PS"}, 1.0, 0.22},
    // The pictograms are Unicode symbols: Symbola has them all at the full size of the text;
    // the general face stands in for anything it lacks.
    {"Wingdings", {"Symbola", "DejaVu Sans"}, 0.9, 0.21},
    {"Verdana", {"DejaVu Sans"}, 2059 / 2048.0, 430 / 2048.0},
}};

// Codes 20 to FF of the pictogram face, each to its standard Unicode character (most of them
// encoded for this very face); code FF, the window-pane logo, has none and takes the nearest
// shape.
constexpr std::array<char32_t, 224> kWingdings{
    0x00020, 0x1F589, 0x02702, 0x02701, 0x1F453, 0x1F56D, 0x1F56E, 0x1F56F, // 20
    0x1F57F, 0x02706, 0x1F582, 0x1F583, 0x1F4EA, 0x1F4EB, 0x1F4EC, 0x1F4ED, // 28
    0x1F5C0, 0x1F5C1, 0x1F5CE, 0x1F5CF, 0x1F5D0, 0x1F5C4, 0x0231B, 0x1F5AE, // 30
    0x1F5B0, 0x1F5B2, 0x1F5B3, 0x1F5B4, 0x1F5AB, 0x1F5AC, 0x02707, 0x0270D, // 38
    0x1F58E, 0x0270C, 0x1F44C, 0x1F44D, 0x1F44E, 0x0261C, 0x0261E, 0x0261D, // 40
    0x0261F, 0x1F590, 0x0263A, 0x1F610, 0x02639, 0x1F4A3, 0x02620, 0x1F3F3, // 48
    0x1F3F1, 0x02708, 0x0263C, 0x1F4A7, 0x02744, 0x1F546, 0x0271E, 0x1F548, // 50
    0x02720, 0x02721, 0x0262A, 0x0262F, 0x1F549, 0x02638, 0x02648, 0x02649, // 58
    0x0264A, 0x0264B, 0x0264C, 0x0264D, 0x0264E, 0x0264F, 0x02650, 0x02651, // 60
    0x02652, 0x02653, 0x1F670, 0x1F675, 0x025CF, 0x1F53E, 0x025A0, 0x025A1, // 68
    0x1F790, 0x02751, 0x02752, 0x02B27, 0x029EB, 0x025C6, 0x02756, 0x02B25, // 70
    0x02327, 0x02BB9, 0x02318, 0x1F3F5, 0x1F3F6, 0x1F676, 0x1F677, 0x025AF, // 78
    0x024EA, 0x02460, 0x02461, 0x02462, 0x02463, 0x02464, 0x02465, 0x02466, // 80
    0x02467, 0x02468, 0x02469, 0x024FF, 0x02776, 0x02777, 0x02778, 0x02779, // 88
    0x0277A, 0x0277B, 0x0277C, 0x0277D, 0x0277E, 0x0277F, 0x1F662, 0x1F660, // 90
    0x1F661, 0x1F663, 0x1F65E, 0x1F65C, 0x1F65D, 0x1F65F, 0x000B7, 0x02022, // 98
    0x025AA, 0x026AA, 0x1F786, 0x1F788, 0x025C9, 0x025CE, 0x1F53F, 0x025AA, // A0
    0x025FB, 0x1F7C2, 0x02726, 0x02605, 0x02736, 0x02734, 0x02739, 0x02735, // A8
    0x02BD0, 0x02316, 0x027E1, 0x02311, 0x02BD1, 0x0272A, 0x02730, 0x1F550, // B0
    0x1F551, 0x1F552, 0x1F553, 0x1F554, 0x1F555, 0x1F556, 0x1F557, 0x1F558, // B8
    0x1F559, 0x1F55A, 0x1F55B, 0x02BB0, 0x02BB1, 0x02BB2, 0x02BB3, 0x02BB4, // C0
    0x02BB5, 0x02BB6, 0x02BB7, 0x1F66A, 0x1F66B, 0x1F655, 0x1F654, 0x1F657, // C8
    0x1F656, 0x1F650, 0x1F651, 0x1F653, 0x1F652, 0x0232B, 0x02326, 0x02B98, // D0
    0x02B9A, 0x02B99, 0x02B9B, 0x02B88, 0x02B8A, 0x02B89, 0x02B8B, 0x1F868, // D8
    0x1F86A, 0x1F869, 0x1F86B, 0x1F86C, 0x1F86D, 0x1F86F, 0x1F86E, 0x1F878, // E0
    0x1F87A, 0x1F879, 0x1F87B, 0x1F87C, 0x1F87D, 0x1F87F, 0x1F87E, 0x021E6, // E8
    0x021E8, 0x021E7, 0x021E9, 0x02B04, 0x021F3, 0x02B01, 0x02B00, 0x02B03, // F0
    0x02B02, 0x1F8AC, 0x1F8AD, 0x1F5F6, 0x02714, 0x1F5F7, 0x1F5F9, 0x0229E, // F8
};

// Codes 80 to 9F of the Windows Western code page: text stored in that code page reaches us
// with these as other characters, and the pictogram face addressed them by their byte.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The one-byte code of a character, or -1 when it stands for none.
int byteCode(char16_t u) {
    if (u <= 0xFF) return u;
    for (size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

const Face* findFace(const QString& name) {
    for (const Face& f : kFaces)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// A face the table does not know keeps the proportions of the family that draws it.
std::pair<double, double> installedProportions(const QFont& font) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::pair<double, double>> known;
    const std::string key = font.family().toStdString();
    std::lock_guard<std::mutex> guard(lock);
    auto it = known.find(key);
    if (it == known.end()) {
        const QRawFont raw = QRawFont::fromFont(font);
        const double em = raw.pixelSize() > 0 ? raw.pixelSize() : 1;
        it = known.emplace(key, std::pair{raw.ascent() / em, raw.descent() / em}).first;
    }
    return it->second;
}

// Whole dots, up: a part that comes out whole stays as it is.
int dotsUp(double dots) {
    return static_cast<int>(std::ceil(dots - 1e-6));
}

} // namespace

QString installedFamily(const QString& face) {
    if (const Face* f = findFace(face)) return QString::fromLatin1(f->families[0]);
    return face;
}

QFont qtFont(const SurfaceFont& wanted) {
    QFont font;
    if (const Face* f = findFace(wanted.name)) {
        QStringList families;
        for (const char* family : f->families)
            if (family) families << QString::fromLatin1(family);
        font.setFamilies(families);
    } else {
        font.setFamily(wanted.name);
    }
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

QFont windowFont(const QString& face, double points) {
    SurfaceFont f;
    f.name = face;
    f.size = points;
    return qtFont(f);
}

LineMetrics lineMetrics(const SurfaceFont& font, double dotsPerInch) {
    // Sizes are set in whole pixels per em, as the text is drawn.
    const double em = std::max(1.0, std::round(font.size * dotsPerInch / 72.0));
    double ascent = 0;
    double descent = 0;
    if (const Face* f = findFace(font.name)) {
        ascent = f->ascent;
        descent = f->descent;
    } else {
        std::tie(ascent, descent) = installedProportions(qtFont(font));
    }
    LineMetrics m;
    m.ascent = dotsUp(ascent * em);
    m.height = m.ascent + dotsUp(descent * em);
    return m;
}

char32_t wingdingsToUnicode(unsigned char code) {
    if (code < 0x20) return code;
    return kWingdings[code - 0x20];
}

bool isPictogramFace(const QString& face) {
    return face.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

QString drawableText(const QString& face, const QString& text) {
    if (!isPictogramFace(face)) return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // The face was addressed by one-byte codes; a character beyond them is shown as is.
        const int code = byteCode(c.unicode());
        if (code < 0) {
            out.append(c);
            continue;
        }
        const char32_t mapped = wingdingsToUnicode(static_cast<unsigned char>(code));
        out.append(QString::fromUcs4(&mapped, 1));
    }
    return out;
}

} // namespace zorv
