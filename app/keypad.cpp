// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad.h"

#include <Qt>
#include <iterator>

namespace zentu::app {

namespace {

using enum CalcControl;

// clang-format off
constexpr KeyDef kKeypad[] = {
    // Function keys on the key panel.
    {Key::FocusMemo,        "BEdit",            "Edit",  KeyPanel,   3, 4, 38, 25,      FontGroup::Function, "", KeyAction::FocusMemo, 0, false, "", NoGlyph},
    {Key::Asin,             "BASin",            "ASIN",  KeyPanel,   41, 4, 38, 25,     FontGroup::Function, "", KeyAction::InsertText, 0, false, "asin(", NoGlyph},
    {Key::Power,            "BPow",             "POW",   KeyPanel,   79, 4, 38, 25,     FontGroup::Function, "", KeyAction::InsertText, 0, false, "^", NoGlyph},
    {Key::Pi,               "BPi",              "PI",    KeyPanel,   117, 4, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "Pi", NoGlyph},
    {Key::Factorial,        "BFact",            "(!)",   KeyPanel,   155, 4, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "!", NoGlyph},
    {Key::Integral,         "BInt",             "INT",   KeyPanel,   193, 4, 38, 25,    FontGroup::Function, "integral[ f(x) ;  x  ;  a  ;  b  ;  n) ]", KeyAction::InsertText, 0, false, "int(", NoGlyph},
    {Key::Derivative,       "BDif",             "DIF",   KeyPanel,   231, 4, 38, 25,    FontGroup::Function, "dif [ f(x) ;  x  ;  a  ;  n) ]", KeyAction::InsertText, 0, false, "dif(", NoGlyph},
    {Key::Atan,             "BAtan",            "ATAN",  KeyPanel,   3, 28, 38, 25,     FontGroup::Function, "", KeyAction::InsertText, 0, false, "atan(", NoGlyph},
    {Key::Acos,             "BACos",            "ACOS",  KeyPanel,   41, 28, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "acos(", NoGlyph},
    {Key::Log,              "Blog",             "LOG",   KeyPanel,   79, 28, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "log(", NoGlyph},
    {Key::Exp,              "BExp",             "EXP",   KeyPanel,   117, 28, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "exp(", NoGlyph},
    {Key::Ln,               "BLn",              "LN",    KeyPanel,   155, 28, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "ln(", NoGlyph},
    {Key::Sinh,             "bSinh",            "SINH",  KeyPanel,   193, 28, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "sinh(", NoGlyph},
    {Key::Cosh,             "bCosh",            "COSH",  KeyPanel,   231, 28, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "cosh(", NoGlyph},
    {Key::Sin,              "BSin",             "SIN",   KeyPanel,   3, 52, 38, 25,     FontGroup::Function, "", KeyAction::InsertText, 0, false, "sin(", NoGlyph},
    {Key::Cos,              "BCos",             "COS",   KeyPanel,   41, 52, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "cos(", NoGlyph},
    {Key::Tan,              "BTan",             "TAN",   KeyPanel,   79, 52, 38, 25,    FontGroup::Function, "", KeyAction::InsertText, 0, false, "tan(", NoGlyph},
    {Key::Cot,              "BCot",             "COT",   KeyPanel,   117, 52, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "cot(", NoGlyph},
    {Key::Sqrt,             "BSqrt",            "SQRT",  KeyPanel,   155, 52, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "sqrt(", NoGlyph},
    {Key::Sech,             "bSech",            "SECH",  KeyPanel,   193, 52, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "sech(", NoGlyph},
    {Key::Csch,             "bCsch",            "CSCH",  KeyPanel,   231, 52, 38, 25,   FontGroup::Function, "", KeyAction::InsertText, 0, false, "csch(", NoGlyph},
    // Digit and operator keys on the digit panel: digits, operators and "." are typed as keys.
    {Key::OpenParenthesis,  "BP1",              "(",     DigitPanel, 2, 4, 35, 25,      FontGroup::Digit, "", KeyAction::InsertText, 0, false, "(", NoGlyph},
    {Key::CloseParenthesis, "BP2",              ")",     DigitPanel, 37, 4, 35, 25,     FontGroup::Digit, "", KeyAction::InsertText, 0, false, ")", NoGlyph},
    {Key::Semicolon,        "B00",              ";",     DigitPanel, 72, 4, 35, 25,     FontGroup::Digit, "", KeyAction::InsertText, 0, false, ";", NoGlyph},
    {Key::ThreeZeros,       "B000",             "000",   DigitPanel, 113, 4, 35, 25,    FontGroup::Digit, "", KeyAction::InsertText, 0, false, "000", NoGlyph},
    {Key::Digit8,           "B8",               "8",     DigitPanel, 2, 29, 35, 25,     FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_8, true, "8", NoGlyph},
    {Key::Digit9,           "B9",               "9",     DigitPanel, 37, 29, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_9, true, "9", NoGlyph},
    {Key::Digit0,           "B0",               "0",     DigitPanel, 72, 29, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_0, true, "0", NoGlyph},
    {Key::Times,            "BMulti",           "*",     DigitPanel, 113, 29, 35, 25,   FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Asterisk, true, "*", NoGlyph},
    {Key::Digit5,           "B5",               "5",     DigitPanel, 2, 54, 35, 25,     FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_5, true, "5", NoGlyph},
    {Key::Digit6,           "B6",               "6",     DigitPanel, 37, 54, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_6, true, "6", NoGlyph},
    {Key::Digit7,           "B7",               "7",     DigitPanel, 72, 54, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_7, true, "7", NoGlyph},
    {Key::Divide,           "BBolu",            "/",     DigitPanel, 113, 54, 35, 25,   FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Slash, true, "/", NoGlyph},
    {Key::Digit2,           "B2",               "2",     DigitPanel, 2, 79, 35, 25,     FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_2, true, "2", NoGlyph},
    {Key::Digit3,           "B3",               "3",     DigitPanel, 37, 79, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_3, true, "3", NoGlyph},
    {Key::Digit4,           "B4",               "4",     DigitPanel, 72, 79, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_4, true, "4", NoGlyph},
    {Key::Minus,            "BEksi",            "-",     DigitPanel, 113, 79, 35, 25,   FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Minus, true, "-", NoGlyph},
    {Key::Digit1,           "B1",               "1",     DigitPanel, 2, 104, 35, 25,    FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_1, true, "1", NoGlyph},
    {Key::FullStop,         "BComma",           ".",     DigitPanel, 37, 104, 35, 25,   FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Period, false, ".", NoGlyph},
    {Key::Backspace,        "BBackSpace",       "C",     DigitPanel, 72, 104, 35, 25,   FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Backspace, false, "\b", NoGlyph},
    {Key::Plus,             "BArti",            "+",     DigitPanel, 113, 104, 35, 25,  FontGroup::Digit, "", KeyAction::TypeKey, Qt::Key_Plus, true, "+", NoGlyph},
    // Right-hand column of the key panel, under the decimals scroll bar (calc_main_table.cpp).
    {Key::ClearMemo,        "BClrEnterFormula", "CLR",   KeyPanel,   165, 114, 103, 25, FontGroup::Large, "", KeyAction::ClearMemo, 0, false, "", NoGlyph},
    {Key::ExecuteLine,      "Exec",             "EXEC",  KeyPanel,   165, 139, 104, 78, FontGroup::Large, "", KeyAction::ExecuteLine, 0, false, "", NoGlyph},
    // Text buttons on the case, between the memo and the key panel.
    {Key::Floor,            "bFlor",            "FLOOR", Case,       5, 195, 40, 25,    FontGroup::Window, "Aşağı yuvarla", KeyAction::InsertText, 0, false, "flor(", NoGlyph},
    {Key::Round,            "bRnd",             "RND",   Case,       45, 195, 40, 25,   FontGroup::Window, "Yuvarla", KeyAction::InsertText, 0, false, "rnd(", NoGlyph},
    {Key::SeriesData,       "bDat",             "DAT",   Case,       200, 195, 40, 25,  FontGroup::Window, "Veri dizisi tanımla", KeyAction::InsertText, 0, false, "DAT(", NoGlyph},
    {Key::SeriesSum,        "bSum",             "SUM",   Case,       240, 195, 40, 25,  FontGroup::Window, "Topla", KeyAction::InsertText, 0, false, "SUM()", NoGlyph},
    {Key::Truncate,         "bTrunc",           "TRUNC", Case,       5, 218, 40, 25,    FontGroup::Window, "Ondalık kes", KeyAction::InsertText, 0, false, "trnc(", NoGlyph},
    {Key::Ceiling,          "bCeil",            "CEIL",  Case,       45, 218, 40, 25,   FontGroup::Window, "Yukarı yuvarla", KeyAction::InsertText, 0, false, "ceil(", NoGlyph},
    {Key::Permutation,      "bPerm",            "Perm",  Case,       200, 218, 40, 25,  FontGroup::Window, "Permütasyon", KeyAction::InsertText, 0, false, "Per(", NoGlyph},
    {Key::Combination,      "bComb",            "Comb",  Case,       240, 218, 40, 25,  FontGroup::Window, "Kombinasyon", KeyAction::InsertText, 0, false, "Com(", NoGlyph},
    {Key::Remainder,        "bMod",             "MOD",   Case,       5, 241, 40, 25,    FontGroup::Window, "Bölmeden kalan", KeyAction::InsertText, 0, false, "mod(", NoGlyph},
    {Key::WholeDivision,    "bDiv",             "DIV",   Case,       45, 241, 40, 25,   FontGroup::Window, "Tam bölme", KeyAction::InsertText, 0, false, "div(", NoGlyph},
    {Key::ShowSeries,       "bDSee",            "DSEE",  Case,       200, 242, 40, 25,  FontGroup::Window, "Veri dizisi tanımla", KeyAction::InsertText, 0, false, "DSEE()", NoGlyph},
    {Key::Answer,           "bAnswer",          "ANS",   Case,       240, 242, 40, 25,  FontGroup::Window, "Önceki sonuç", KeyAction::InsertText, 0, false, "ANS()", NoGlyph},
    {Key::OpenGraph,        "BGraph",           "Graph", Case,       5, 264, 40, 25,    FontGroup::Window, "Grafik ekran", KeyAction::OpenGraph, 0, false, "", NoGlyph},
    {Key::Square,           "bSqr",             "SQR",   Case,       45, 264, 40, 25,   FontGroup::Window, "Kare al", KeyAction::InsertText, 0, false, "sqr(", NoGlyph},
    {Key::SeriesMean,       "bSemiColon",       "DAVG",  Case,       200, 266, 40, 25,  FontGroup::Window, "Aritmetik ortalama", KeyAction::InsertText, 0, false, "DAVG()", NoGlyph},
    {Key::Absolute,         "bAbs",             "ABS",   Case,       240, 266, 40, 25,  FontGroup::Window, "Mutlak değer", KeyAction::InsertText, 0, false, "ABS(", NoGlyph},
    // Arrow cross on the case. The control names of the horizontal pair read crosswise:
    // "bRight" stands on the left, shows the left chevron and sends Left; "bLeft" is its
    // mirror. "bUp", in the centre, opens the help window.
    {Key::CaretUp,          "BPoint",           "",      Case,       125, 186, 34, 34,  FontGroup::Window, "Yukarı", KeyAction::TypeKey, Qt::Key_Up, false, "", GlyphUp},
    {Key::CaretLeft,        "bRight",           "",      Case,       90, 222, 34, 34,   FontGroup::Window, "Sağ", KeyAction::TypeKey, Qt::Key_Left, false, "", GlyphLeft},
    {Key::OpenHelp,         "bUp",              "",      Case,       125, 222, 34, 34,  FontGroup::Window, "Yardım", KeyAction::OpenHelp, 0, false, "", GlyphBall},
    {Key::CaretRight,       "bLeft",            "",      Case,       160, 222, 34, 34,  FontGroup::Window, "Sol", KeyAction::TypeKey, Qt::Key_Right, false, "", GlyphRight},
    {Key::CaretDown,        "bDn",              "",      Case,       125, 258, 34, 34,  FontGroup::Window, "Aşağı", KeyAction::TypeKey, Qt::Key_Down, false, "", GlyphDown},
};
// clang-format on

// Row i holds the key numbered i, so KeyOf is an index and every key has its row.
constexpr bool RowsFollowTheKeys() {
    if (std::size(kKeypad) != kKeyCount) return false;
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (kKeypad[i].id != static_cast<Key>(i)) return false;
    return true;
}
static_assert(RowsFollowTheKeys(), "the keypad table lists every Key once, in the order of Key");

// Keys stand on the three panels that hold them, not in the memo's panel.
constexpr bool KeysStandOnTheirPanels() {
    for (const KeyDef& key : kKeypad)
        if (key.parent != Case && key.parent != KeyPanel && key.parent != DigitPanel) return false;
    return true;
}
static_assert(KeysStandOnTheirPanels(), "every key stands on the case, the key or the digit panel");

}  // namespace

std::span<const KeyDef> KeypadTable() {
    return kKeypad;
}

const KeyDef& KeyOf(Key id) {
    return kKeypad[static_cast<std::size_t>(id)];
}

}  // namespace zentu::app
