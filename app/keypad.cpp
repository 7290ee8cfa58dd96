// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad.h"

#include <Qt>
#include <iterator>

#include "app/calc_main.h"

namespace zentu::app {

namespace {

using enum Key;
using enum CalcControl;
using enum FontGroup;

// Where a typed key lies on the keyboard.
constexpr bool kNumericPad = true;
// Used as the keypad flag of the typed keys that lie outside the numeric pad: the full stop, the
// "C" key (Backspace) and the four arrows of the cross. The digits and operators use kNumericPad,
// and RunKey hands the flag stored in KeyDef::keypad on to SimulateKey.
constexpr bool kMainBlock = false;

// One maker per action, each taking first the key, its control name, caption, panel, place
// and font, then what its action uses, then the hint and glyph where the key has them.

constexpr KeyDef Row(Key id, const char* name, const char* caption, CalcControl parent, QRect place,
                     FontGroup font, KeyAction action, const char* hint, Glyph glyph) {
    // Starts from KeyDef's own defaults, so the fields this maker does not set (qt_key, keypad,
    // text, command) keep them until TypeKey, InsertText or RunCommand overwrites the ones its
    // action needs. CommandsAreGiven relies on this: a row that is not RunCommand passes only
    // while command's default compares equal to nullptr.
    KeyDef row;
    row.id = id;
    row.name = name;
    row.caption = caption;
    row.parent = parent;
    row.place = place;
    row.font = font;
    row.action = action;
    row.hint = hint;
    row.glyph = glyph;
    return row;
}

// A key that reaches the memo as a posted key event rather than as inserted text: qt_key and
// keypad say which key it is and where it lies, and text is the event's text. For example, Digit8
// posts Qt::Key_8 from the numeric pad with "8", the "C" key posts Qt::Key_Backspace from the main
// block with "\b", and the arrows post their Qt key with empty text.
constexpr KeyDef TypeKey(Key id, const char* name, const char* caption, CalcControl parent,
                         QRect place, FontGroup font, int qt_key, bool keypad, const char* text,
                         const char* hint = "", Glyph glyph = NoGlyph) {
    KeyDef row = Row(id, name, caption, parent, place, font, KeyAction::TypeKey, hint, glyph);
    row.qt_key = qt_key;
    row.keypad = keypad;
    row.text = text;
    return row;
}

// A key whose text replaces the memo's selection at once; the text is written as it stands. For
// example, SIN writes "sin(", SUM writes the pair "SUM()", and 000 writes three zeros in one step.
// This maker never sets a glyph, so every inserting key shows only its caption.
constexpr KeyDef InsertText(Key id, const char* name, const char* caption, CalcControl parent,
                            QRect place, FontGroup font, const char* text, const char* hint = "") {
    KeyDef row = Row(id, name, caption, parent, place, font, KeyAction::InsertText, hint, NoGlyph);
    row.text = text;
    return row;
}

// The command is a pointer to a public member of TCalcMain taking no arguments, which is why this
// file includes calc_main.h. For example, EXEC holds &TCalcMain::executeLine and the yellow ball
// holds &TCalcMain::openHelp. Only this maker sets command, and CommandsAreGiven checks that each
// such key has one.
constexpr KeyDef RunCommand(Key id, const char* name, const char* caption, CalcControl parent,
                            QRect place, FontGroup font, KeyCommand command, const char* hint = "",
                            Glyph glyph = NoGlyph) {
    KeyDef row = Row(id, name, caption, parent, place, font, KeyAction::RunCommand, hint, glyph);
    row.command = command;
    return row;
}

// clang-format off
constexpr KeyDef kKeypad[] = {
    // Function keys on the key panel.
    RunCommand(FocusMemo,        "BEdit",            "Edit",  KeyPanel,   {3, 4, 38, 25},      Function, &TCalcMain::focusMemo),
    InsertText(Asin,             "BASin",            "ASIN",  KeyPanel,   {41, 4, 38, 25},     Function, "asin("),
    InsertText(Power,            "BPow",             "POW",   KeyPanel,   {79, 4, 38, 25},     Function, "^"),
    InsertText(Pi,               "BPi",              "PI",    KeyPanel,   {117, 4, 38, 25},    Function, "Pi"),
    InsertText(Factorial,        "BFact",            "(!)",   KeyPanel,   {155, 4, 38, 25},    Function, "!"),
    InsertText(Integral,         "BInt",             "INT",   KeyPanel,   {193, 4, 38, 25},    Function, "int(", "integral[ f(x) ;  x  ;  a  ;  b  ;  n) ]"),
    InsertText(Derivative,       "BDif",             "DIF",   KeyPanel,   {231, 4, 38, 25},    Function, "dif(", "dif [ f(x) ;  x  ;  a  ;  n) ]"),
    InsertText(Atan,             "BAtan",            "ATAN",  KeyPanel,   {3, 28, 38, 25},     Function, "atan("),
    InsertText(Acos,             "BACos",            "ACOS",  KeyPanel,   {41, 28, 38, 25},    Function, "acos("),
    InsertText(Log,              "Blog",             "LOG",   KeyPanel,   {79, 28, 38, 25},    Function, "log("),
    InsertText(Exp,              "BExp",             "EXP",   KeyPanel,   {117, 28, 38, 25},   Function, "exp("),
    InsertText(Ln,               "BLn",              "LN",    KeyPanel,   {155, 28, 38, 25},   Function, "ln("),
    InsertText(Sinh,             "bSinh",            "SINH",  KeyPanel,   {193, 28, 38, 25},   Function, "sinh("),
    InsertText(Cosh,             "bCosh",            "COSH",  KeyPanel,   {231, 28, 38, 25},   Function, "cosh("),
    InsertText(Sin,              "BSin",             "SIN",   KeyPanel,   {3, 52, 38, 25},     Function, "sin("),
    InsertText(Cos,              "BCos",             "COS",   KeyPanel,   {41, 52, 38, 25},    Function, "cos("),
    InsertText(Tan,              "BTan",             "TAN",   KeyPanel,   {79, 52, 38, 25},    Function, "tan("),
    InsertText(Cot,              "BCot",             "COT",   KeyPanel,   {117, 52, 38, 25},   Function, "cot("),
    InsertText(Sqrt,             "BSqrt",            "SQRT",  KeyPanel,   {155, 52, 38, 25},   Function, "sqrt("),
    InsertText(Sech,             "bSech",            "SECH",  KeyPanel,   {193, 52, 38, 25},   Function, "sech("),
    InsertText(Csch,             "bCsch",            "CSCH",  KeyPanel,   {231, 52, 38, 25},   Function, "csch("),
    // Digit and operator keys on the digit panel: digits, operators and "." are typed as keys.
    InsertText(OpenParenthesis,  "BP1",              "(",     DigitPanel, {2, 4, 35, 25},      Digit,    "("),
    InsertText(CloseParenthesis, "BP2",              ")",     DigitPanel, {37, 4, 35, 25},     Digit,    ")"),
    InsertText(Semicolon,        "B00",              ";",     DigitPanel, {72, 4, 35, 25},     Digit,    ";"),
    InsertText(ThreeZeros,       "B000",             "000",   DigitPanel, {113, 4, 35, 25},    Digit,    "000"),
    TypeKey(Digit8,              "B8",               "8",     DigitPanel, {2, 29, 35, 25},     Digit,    Qt::Key_8, kNumericPad, "8"),
    TypeKey(Digit9,              "B9",               "9",     DigitPanel, {37, 29, 35, 25},    Digit,    Qt::Key_9, kNumericPad, "9"),
    TypeKey(Digit0,              "B0",               "0",     DigitPanel, {72, 29, 35, 25},    Digit,    Qt::Key_0, kNumericPad, "0"),
    TypeKey(Times,               "BMulti",           "*",     DigitPanel, {113, 29, 35, 25},   Digit,    Qt::Key_Asterisk, kNumericPad, "*"),
    TypeKey(Digit5,              "B5",               "5",     DigitPanel, {2, 54, 35, 25},     Digit,    Qt::Key_5, kNumericPad, "5"),
    TypeKey(Digit6,              "B6",               "6",     DigitPanel, {37, 54, 35, 25},    Digit,    Qt::Key_6, kNumericPad, "6"),
    TypeKey(Digit7,              "B7",               "7",     DigitPanel, {72, 54, 35, 25},    Digit,    Qt::Key_7, kNumericPad, "7"),
    TypeKey(Divide,              "BBolu",            "/",     DigitPanel, {113, 54, 35, 25},   Digit,    Qt::Key_Slash, kNumericPad, "/"),
    TypeKey(Digit2,              "B2",               "2",     DigitPanel, {2, 79, 35, 25},     Digit,    Qt::Key_2, kNumericPad, "2"),
    TypeKey(Digit3,              "B3",               "3",     DigitPanel, {37, 79, 35, 25},    Digit,    Qt::Key_3, kNumericPad, "3"),
    TypeKey(Digit4,              "B4",               "4",     DigitPanel, {72, 79, 35, 25},    Digit,    Qt::Key_4, kNumericPad, "4"),
    TypeKey(Minus,               "BEksi",            "-",     DigitPanel, {113, 79, 35, 25},   Digit,    Qt::Key_Minus, kNumericPad, "-"),
    TypeKey(Digit1,              "B1",               "1",     DigitPanel, {2, 104, 35, 25},    Digit,    Qt::Key_1, kNumericPad, "1"),
    TypeKey(FullStop,            "BComma",           ".",     DigitPanel, {37, 104, 35, 25},   Digit,    Qt::Key_Period, kMainBlock, "."),
    TypeKey(Backspace,           "BBackSpace",       "C",     DigitPanel, {72, 104, 35, 25},   Digit,    Qt::Key_Backspace, kMainBlock, "\b"),
    TypeKey(Plus,                "BArti",            "+",     DigitPanel, {113, 104, 35, 25},  Digit,    Qt::Key_Plus, kNumericPad, "+"),
    // Right-hand column of the key panel, under the decimals scroll bar (calc_main_table.cpp).
    RunCommand(ClearMemo,        "BClrEnterFormula", "CLR",   KeyPanel,   {165, 114, 103, 25}, Large,    &TCalcMain::clearMemo),
    RunCommand(ExecuteLine,      "Exec",             "EXEC",  KeyPanel,   {165, 139, 104, 78}, Large,    &TCalcMain::executeLine),
    // Text buttons on the case, between the memo and the key panel.
    InsertText(Floor,            "bFlor",            "FLOOR", Case,       {5, 195, 40, 25},    Window,   "flor(", "Aşağı yuvarla"),
    InsertText(Round,            "bRnd",             "RND",   Case,       {45, 195, 40, 25},   Window,   "rnd(", "Yuvarla"),
    InsertText(SeriesData,       "bDat",             "DAT",   Case,       {200, 195, 40, 25},  Window,   "DAT(", "Veri dizisi tanımla"),
    InsertText(SeriesSum,        "bSum",             "SUM",   Case,       {240, 195, 40, 25},  Window,   "SUM()", "Topla"),
    InsertText(Truncate,         "bTrunc",           "TRUNC", Case,       {5, 218, 40, 25},    Window,   "trnc(", "Ondalık kes"),
    InsertText(Ceiling,          "bCeil",            "CEIL",  Case,       {45, 218, 40, 25},   Window,   "ceil(", "Yukarı yuvarla"),
    InsertText(Permutation,      "bPerm",            "Perm",  Case,       {200, 218, 40, 25},  Window,   "Per(", "Permütasyon"),
    InsertText(Combination,      "bComb",            "Comb",  Case,       {240, 218, 40, 25},  Window,   "Com(", "Kombinasyon"),
    InsertText(Remainder,        "bMod",             "MOD",   Case,       {5, 241, 40, 25},    Window,   "mod(", "Bölmeden kalan"),
    InsertText(WholeDivision,    "bDiv",             "DIV",   Case,       {45, 241, 40, 25},   Window,   "div(", "Tam bölme"),
    InsertText(ShowSeries,       "bDSee",            "DSEE",  Case,       {200, 242, 40, 25},  Window,   "DSEE()", "Veri dizisi tanımla"),
    InsertText(Answer,           "bAnswer",          "ANS",   Case,       {240, 242, 40, 25},  Window,   "ANS()", "Önceki sonuç"),
    RunCommand(OpenGraph,        "BGraph",           "Graph", Case,       {5, 264, 40, 25},    Window,   &TCalcMain::openGraph, "Grafik ekran"),
    InsertText(Square,           "bSqr",             "SQR",   Case,       {45, 264, 40, 25},   Window,   "sqr(", "Kare al"),
    InsertText(SeriesMean,       "bSemiColon",       "DAVG",  Case,       {200, 266, 40, 25},  Window,   "DAVG()", "Aritmetik ortalama"),
    InsertText(Absolute,         "bAbs",             "ABS",   Case,       {240, 266, 40, 25},  Window,   "ABS(", "Mutlak değer"),
    // Arrow cross on the case. The control names of the horizontal pair read crosswise:
    // "bRight" stands on the left, shows the left chevron and sends Left; "bLeft" is its
    // mirror. "bUp", in the centre, opens the help window.
    TypeKey(CaretUp,             "BPoint",           "",      Case,       {125, 186, 34, 34},  Window,   Qt::Key_Up, kMainBlock, "", "Yukarı", GlyphUp),
    TypeKey(CaretLeft,           "bRight",           "",      Case,       {90, 222, 34, 34},   Window,   Qt::Key_Left, kMainBlock, "", "Sağ", GlyphLeft),
    RunCommand(OpenHelp,         "bUp",              "",      Case,       {125, 222, 34, 34},  Window,   &TCalcMain::openHelp, "Yardım", GlyphBall),
    TypeKey(CaretRight,          "bLeft",            "",      Case,       {160, 222, 34, 34},  Window,   Qt::Key_Right, kMainBlock, "", "Sol", GlyphRight),
    TypeKey(CaretDown,           "bDn",              "",      Case,       {125, 258, 34, 34},  Window,   Qt::Key_Down, kMainBlock, "", "Aşağı", GlyphDown),
};
// clang-format on

// Row i holds the key numbered i, so KeyOf is an index and every key has its row.
constexpr bool RowsFollowTheKeys() {
    // The count is checked first, so the loop below never reads past the end of a table shorter
    // than Key. A missing or extra row fails here.
    if (std::size(kKeypad) != kKeyCount) return false;
    // Each row must carry its own Key: kKeypad[0] is FocusMemo and kKeypad[1] is Asin. If two rows
    // are swapped, the check stops at the first one.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (kKeypad[i].id != static_cast<Key>(i)) return false;
    return true;
}
// Because the check runs at compile time, a table that drifts from Key does not build. This is
// what lets KeyOf and TCalcMain::button treat a Key as an index.
static_assert(RowsFollowTheKeys(), "the keypad table lists every Key once, in the order of Key");

// Keys stand on the three panels that hold them, not in the memo's panel.
constexpr bool KeysStandOnTheirPanels() {
    // Only the case, the key panel and the digit panel may hold keys. A key set on MemoPanel, on
    // the memo or on the decimals scroll bar fails, because those are not where BuildControls
    // places buttons.
    for (const KeyDef& key : kKeypad)
        if (key.parent != Case && key.parent != KeyPanel && key.parent != DigitPanel) return false;
    return true;
}
// The check also keeps the key rows' parents among the panels that calc_main_table.cpp lists
// before the keys are made.
static_assert(KeysStandOnTheirPanels(), "every key stands on the case, the key or the digit panel");

// A key that runs a command has one; the others type or insert their text.
constexpr bool CommandsAreGiven() {
    // The != between the two bools works as an exclusive test, so a row fails when exactly one
    // side holds. A RunCommand row with no command fails, and so does a TypeKey or InsertText row
    // that carries one.
    for (const KeyDef& key : kKeypad)
        if ((key.action == KeyAction::RunCommand) != (key.command != nullptr)) return false;
    // In the sanitized build this same function can still be called outside a constant expression,
    // where it gives the same answer at run time.
    return true;
}
// GCC's undefined-behaviour sanitizer makes a comparison of member pointers non-constant,
// so the sanitizer build leaves this check to the ordinary one.
#ifndef ZENTU_SANITIZED
static_assert(CommandsAreGiven(), "every command key has its command, and only those");
#endif

}  // namespace

// Returns a view of the whole static table in Key order, which is also the order of the keys in
// the tab chain after the memo and the scroll bar. Since the table lives as long as the program,
// the span stays valid for any caller that keeps it.
std::span<const KeyDef> KeypadTable() {
    return kKeypad;
}

// Takes no search and does no bounds check: RowsFollowTheKeys proves that row i holds key i, so
// each enumerator of Key finds its own row. The id must be one of Key's enumerators, and the
// reference returned points into the static table.
const KeyDef& KeyOf(Key id) {
    return kKeypad[static_cast<std::size_t>(id)];
}

}  // namespace zentu::app
