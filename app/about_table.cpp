// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_table.h"

#include <string_view>

#include "app/about.h"

namespace zentu::app {

namespace {

// clang-format off
constexpr HelpRow kGenel[] = {
    {"POW", "Üs Alma (taban > 0)", "2^3=8 (Negatif taban için PWR)"},
    {"PI", "Pi Sayısı", "pi"},
    {"!", "Faktöriyel", "4!"},
    {"EXP", "Üstel Fonksiyon e^x", "exp(3)"},
    {";", "Parametre ayracı", "Fonksiyonlarda parametre ayracı"},
    {"ANS", "Sonuç Hafızası", "Önceki işlemin sonucu"},
    {"ABS", "Mutlak değer", "ABS(-3)=3"},
    {"GRAPH", "Grafik Çizme", ""},
    {"SQRT", "Kare Kök", "sqrt(5)"},
    {"SQR", "Kare Alma", "sqr(5)"},
    {"DIV", "Tam Bölme", "div(5;3)"},
    {"MOD", "Bölme Kalanı", "mod(15;4)"},
    {"SIGN", "İşaret", "sign(-5)"},
    {"TRNC", "Tam Kısım", "trnc(2.67)=2"},
    {"FLOR", "Aşağı yuvarla", "flor(2.67)=2"},
    {"CEIL", "Yukarı yuvarla", "ceil(2.67)=3"},
    {"PWR", "Üs alma", "pwr(2;3)=8"},
    {"RND", "Yuvarlama", "rnd(2.3)=2"},
    {"INT", "İntegral alma", "int(sin(x);x;0;pi;100)"},
    {"DIF", "Diferansiyel alma", "dif(sin(x);x;1;100)"},
};

// Thirteen trigonometric rows; their page adds one empty row under them and, like the general
// page, is one row shorter for the angle note.
constexpr HelpRow kTrigo[] = {
    {"SIN", "Sinüs", "sin(pi/2)"},
    {"COS", "Kosinüs", "cos(pi/2)"},
    {"TAN", "Tanjant", "tan(1)"},
    {"COT", "Kotanjant", "cot(1)"},
    {"ASIN", "Ters Sinüs", "asin(0.3875)"},
    {"ACOS", "Ters Kosinüs", "acos(0.3875)"},
    {"ATAN", "Ters Tanjant", "atan(0.3875)"},
    {"SINH", "Hiperbolik Sinüs", "sinh(pi/6)"},
    {"COSH", "Hiperbolik Kosinüs", "cosh(pi/6)"},
    {"TANH", "Hiperbolik Tanjant", "tanh(pi/6)"},
    {"SINC", "=sin(x)/x", "sinc(pi/6)"},
    {"SECH", "SEC Hiperbolik", "sech(pi/6)"},
    {"CSCH", "COSEC Hiperbolik", "csch(pi/6)"},
};

// Two rows only: with the heading and the page's one empty row, RowCount gives 1 + 2 + 1 = 4 rows
// for this table.
constexpr HelpRow kLogar[] = {
    {"LN", "Doğal Logaritma", "LN(5)"},
    {"LOG", "10 Tabanlı logaritma", "LOG(5)"},
};

// The examples run as one series: SUM, the means and the other D functions work on the data that
// the DAT example stores (5, 1, -1, 3), so SUM gives 8.
constexpr HelpRow kStat[] = {
    {"DAT", "Veri Serisi", "DAT(5;1;-1;3)=4 (Sonuç veri sayısıdır.)"},
    {"SUM", "Verilerin Toplamı", "SUM()=5+1-1+3=8"},
    {"PER", "Permütasyon", "Per(5;2)=20"},
    {"COM", "Kombinasyon", "Com(5;2)=10"},
    {"DSEE", "Verilere bak", "DSee()"},
    {"DSRT", "Verileri sırala", "DSrt()"},
    {"DSTD", "Standart sapma", "DStd()"},
    {"DVAR", "Varyans", "DVar()"},
    {"DAVG", "Aritmetik ortalama", "DAvg()"},
    {"DGEO", "Geometrik ortalama", "DGeo() (Veriler > 0 olmalı)"},
    {"DHAR", "Harmonik ortalama", "DHar()"},
    {"DQUA", "Karesel ortalama", "DQua()"},
};

// The constants: what the user types, the description and the unit; the value between
// them comes from the engine.
constexpr HelpRow kSabit[] = {
    {"_Pi", "Pi Sayısı", ""},
    {"_e", "e Sayısı", ""},
    {"_Aur", "Altın oran", ""},
    {"_Eul", "Euler sabiti", ""},
    {"_Avgd", "Avogadro sayısı", "g/mol"},
    {"_Clmb", "Coulomb Sabiti", "Nm2/c2"},
    {"_ME", "Elektron kütlesi", "g"},
    {"_MN", "Nötron kütlesi", "g"},
    {"_MP", "Proton kütlesi", "g"},
    {"_Plnc", "Planck sabiti", "Js"},
    {"_Rydb", "Rydberg sabiti", "m^-1"},
    {"_g", "Yerçekimi ivmesi", "m/s2"},
    {"_c", "Vakumda ışık hızı", "m/s"},
    {"_Frdy", "Faraday sabiti", "C/mol"},
    {"_ec", "Elektron yükü", "C"},
    {"_R", "Dünyanın ort yarıçapı", "m"},
    {"_M", "Dünyanın kütlesi", "kg"},
    {"_amu", "Atomik kütle birimi", "kg"},
};

// One heading for each of a function row's three texts: name, description, example.
constexpr const char* kFunctionHeadings[] = {"Fonksiyon", "Açıklama", "Örnek"};
// Four headings: Fill puts the engine's text for each constant in the third column, and the row's
// third text, its unit, moves to the fourth.
constexpr const char* kConstantHeadings[] = {"Sabit Adı", "Sembol", "Değer", "Birim"};

// ZENTU_VERSION is joined to the literals beside it at compile time, so it must be a string
// literal; MakeCredits centres each line that the newlines make.
constexpr const char* kCredits =
    "\nZentu\nBilimsel Hesap Makinesi\nSürüm " ZENTU_VERSION "\n\n"
    "Her satıra bir ifade yazın,\nEXEC ya da Enter ile hesaplayın.\n\n"
    "Fonksiyonlar, sabitler ve örnekler\nbu penceredeki sayfalarda.";

// The general and the trigonometric page say under their tables, one row shorter, that
// angles are in radians.
constexpr const char* kAngleNote = "Açılar radyan cinsindendir.";

// The credits memo's place in its page.
constexpr QRect kCreditsPlace{16, 3, 321, 182};
// A table with no note under it takes the page's full height.
constexpr QRect kTablePlace{8, 8, 345, 177};
// One grid row shorter: 177 - 16 = 161, so MakeTable's note starts at 8 + 161 + 2 = 171 and fits
// in the same 16-pixel row.
constexpr QRect kTableAboveNote{8, 8, 345, 177 - kGridRowHeight};

using enum HelpPageKind;

// clang-format off
constexpr HelpPage kPages[] = {
    {"TabSheet1",  "Hakkında",      Credits,   "Memo1",   kCreditsPlace,   kCredits, {},                {},     0, ""},
    {"TabSheet2",  "Genel",         Functions, "sgGenel", kTableAboveNote, "",       kFunctionHeadings, kGenel, 0, kAngleNote},
    {"TabSheet3",  "Trigonometrik", Functions, "sgTrigo", kTableAboveNote, "",       kFunctionHeadings, kTrigo, 1, kAngleNote},
    {"Logaritmik", "Logaritmik",    Functions, "sgLogar", kTablePlace,     "",       kFunctionHeadings, kLogar, 1, ""},
    {"Statistik",  "İstatistik",    Functions, "sgStat",  kTablePlace,     "",       kFunctionHeadings, kStat,  0, ""},
    {"TabSheet4",  "Sabitler",      Constants, "sgSabit", kTablePlace,     "",       kConstantHeadings, kSabit, 1, ""},
};
// clang-format on

// A function table's columns are its rows' three texts; the constants' table has the value
// between the description and the unit. Only the credits page has no rows.
constexpr bool HeadingsNameTheColumns() {
    for (const HelpPage& page : kPages) {
        // The heading count each kind needs: 3 for functions, 4 for constants, none for the
        // credits.
        const std::size_t columns = page.kind == Functions ? 3 : page.kind == Constants ? 4 : 0;
        if (page.headings.size() != columns) return false;
        // Only the credits page may have no rows, and the credits page must have none.
        if (page.rows.empty() != (page.kind == Credits)) return false;
    }
    return true;
}
// Evaluated at compile time, so a page row that breaks either rule stops the build.
static_assert(HeadingsNameTheColumns(), "every table has rows and a heading for each column");

// A note stands under a table, the table one row shorter for it.
constexpr bool NotesFitUnderTheirTables() {
    for (const HelpPage& page : kPages) {
        // Every row of kPages gives a note, either "" or kAngleNote, so the view is never built
        // from a null pointer.
        const bool noted = !std::string_view(page.note).empty();
        if (noted && page.kind == Credits) return false;
        // Each table must sit in exactly one of the two places: the shorter one when it has a
        // note, the full one when it has none.
        if (page.kind != Credits && page.place != (noted ? kTableAboveNote : kTablePlace))
            return false;
    }
    return true;
}
static_assert(NotesFitUnderTheirTables(), "a table with a note under it is one row shorter");

}  // namespace

// The span refers to the static kPages array, so it stays valid for the whole run of the program.
std::span<const HelpPage> HelpPages() {
    return kPages;
}

}  // namespace zentu::app
