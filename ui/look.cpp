// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.h"

#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <cstring>
#include <iterator>

namespace zentu::ui {

namespace {

// The faces a substitute must have, with the file of each face in Debian's packages. A
// face the font database does not know yet is registered from its file.
struct Face {
    const char* family;
    const char* style;
    const char* file;
};

constexpr Face kSubstituteFaces[] = {
    {"Liberation Sans", "Regular",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"Liberation Sans", "Bold", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
};

// The designed families and their substitutes, first choice first. Tahoma: Liberation
// Sans, whose regular and bold faces are drawn as a pair and which is narrow enough for
// the designed captions at the designed sizes ("Fonksiyon Serisi [i: x ; y]" inside its
// group box, "Otomatik Ölçeklendir" inside its check box at 8 points). Wine's Tahoma files
// do not serve: their bold face repeats the regular outlines with wider spacing, so bold
// keys looked regular, and the regular face runs those two captions past their room.
// Verdana was drawn for the screen with wide letters and open forms; DejaVu Sans, grown
// from Bitstream Vera, has the same build and a bold oblique face for the function keys.
// Arial Rounded MT Bold is a heavy rounded sans: Comfortaa where installed, else a bold
// Arial-metric sans.
struct Family {
    const char* designed;
    std::array<const char*, 3> substitutes;  // ends early at a null
};

constexpr Family kFamilies[] = {
    {kTahoma, {"Liberation Sans", "DejaVu Sans", nullptr}},
    {kVerdana, {"DejaVu Sans", "Liberation Sans", nullptr}},
    {kArialRounded, {"Comfortaa", "Liberation Sans", "DejaVu Sans"}},
    {kEstrangelo, {"DejaVu Sans", "Liberation Sans", nullptr}},
};

// The family each designed family is drawn in on this machine, found once by
// InstallFonts. A font asks for it by name: asking for a family that is not installed
// costs Qt a failed search and a query of fontconfig's fallbacks for every size and
// weight, a good part of the start-up's font work.
QString g_drawn_in[std::size(kFamilies)];

QString DrawnIn(const char* family) {
    for (std::size_t i = 0; i < std::size(kFamilies); ++i)
        if (std::strcmp(kFamilies[i].designed, family) == 0)
            return g_drawn_in[i].isEmpty() ? QString::fromLatin1(family)  // before InstallFonts
                                           : g_drawn_in[i];
    return QString::fromLatin1(family);
}

}  // namespace

void ReadFontConfiguration() {
    // Whichever thread comes first loads the configuration; fontconfig installs it
    // atomically, so a later call, Qt's own included, finds it ready.
    FcInit();
}

void InstallFonts() {
    for (const Face& face : kSubstituteFaces) {
        const QString file = QString::fromLatin1(face.file);
        if (!QFontDatabase::styles(QString::fromLatin1(face.family))
                 .contains(QString::fromLatin1(face.style)) &&
            QFileInfo::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
    // The first installed family of each list stands in for a missing designed family,
    // for a font made by its designed name too (the substitution). The list of families
    // is read once: asking the database for a missing family by name costs a fontconfig
    // match each time.
    const QStringList installed_families = QFontDatabase::families();
    const auto is_installed = [&installed_families](const QString& name) {
        return installed_families.contains(name, Qt::CaseInsensitive);
    };
    for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
        const Family& family = kFamilies[i];
        QStringList substitutes;
        // The designed name stays where nothing of the list is installed: Qt's own
        // fallback then chooses.
        g_drawn_in[i] = QString::fromLatin1(family.designed);
        bool installed = is_installed(g_drawn_in[i]);
        for (const char* substitute : family.substitutes) {
            if (substitute == nullptr) break;
            substitutes << QString::fromLatin1(substitute);
            if (!installed && is_installed(substitutes.back())) {
                g_drawn_in[i] = substitutes.back();
                installed = true;
            }
        }
        QFont::insertSubstitutions(QString::fromLatin1(family.designed), substitutes);
    }
}

QFont PixelFont(const char* family, int pixel_height, bool bold, bool italic) {
    QFont font(DrawnIn(family));
    font.setPixelSize(pixel_height);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont PointFont(const char* family, int points) {
    return QFont(DrawnIn(family), points);
}

int PixelMetricStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (metric == metric_) return value_;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace zentu::ui
