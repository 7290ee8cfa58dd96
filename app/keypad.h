// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad of the calculator window as data: one row per button with its role, control
// name, caption, place, font, hint and action. A click travels like this:
//
//   kKeypad (keypad.cpp)  the button's row, e.g. Key::Digit7: the control "B7", captioned
//                         "7", which types Qt::Key_7 of the numeric keypad
//   TCalcMain::BuildKey   makes the button of each row and connects its click to RunKey
//   TCalcMain::RunKey     does what the row's KeyAction says; for "7" the focus step into
//                         the memo, then SimulateKey posts the key, which the memo types
//                         after the click's handler has returned; for CLR, the row's
//                         command TCalcMain::clearMemo
//
// Behaviour is chosen by the action, never by the caption or the control name. Code that
// needs one key reaches it by its Key, so a key that is renamed or dropped is a compile
// error. The keys are named by what they do; the control names, which the design's tables
// use and some of which read otherwise ("B00" inserts ";", "bRight" moves the caret left,
// "bUp" opens the help window), are the buttons' objectNames.
#pragma once

#include <QRect>
#include <cstddef>
#include <span>

#include "app/calc_main_table.h"
#include "app/glyphs.h"

namespace zentu::app {

class TCalcMain;

// Every key, in the order of the table, named by what it types, inserts or does.
// clang-format off
enum class Key {
    // Function keys on the key panel.
    FocusMemo, Asin, Power, Pi, Factorial, Integral, Derivative,
    Atan, Acos, Log, Exp, Ln, Sinh, Cosh,
    Sin, Cos, Tan, Cot, Sqrt, Sech, Csch,
    // Digit and operator keys on the digit panel.
    OpenParenthesis, CloseParenthesis, Semicolon, ThreeZeros,
    Digit8, Digit9, Digit0, Times,
    Digit5, Digit6, Digit7, Divide,
    Digit2, Digit3, Digit4, Minus,
    Digit1, FullStop, Backspace, Plus,
    // Right-hand column of the key panel.
    ClearMemo, ExecuteLine,
    // Text buttons on the case, between the memo and the key panel.
    Floor, Round, SeriesData, SeriesSum,
    Truncate, Ceiling, Permutation, Combination,
    Remainder, WholeDivision, ShowSeries, Answer,
    OpenGraph, Square, SeriesMean, Absolute,
    // Arrow cross on the case.
    CaretUp, CaretLeft, OpenHelp, CaretRight, CaretDown,
};
// clang-format on
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::CaretDown) + 1;

// The font groups of the window.
enum class FontGroup {
    Window,    // "Tahoma", 11 pixels: the window's own font
    Digit,     // "Tahoma" 11 pixels bold, blue text: the digit and operator keys
    Function,  // "Verdana" 9 pixels bold italic: the function keys
    Large,     // "Arial Rounded MT Bold", 19 pixels high: CLR and EXEC
};

// A command of the calculator window.
using KeyCommand = void (TCalcMain::*)();

// What a click on the button does (TCalcMain::RunKey).
enum class KeyAction {
    TypeKey,     // focus step, then post the key `qt_key` with `text` to the focused control
    InsertText,  // focus step, then replace the selection by `text`
    RunCommand,  // run the window's `command` (focusMemo, clearMemo, openGraph, ...)
};

struct KeyDef {
    Key id{};
    const char* name = "";     // control name, set as the button's objectName
    const char* caption = "";  // "" for the glyph buttons of the arrow cross
    CalcControl parent{};      // the panel it stands on
    QRect place{};             // in the panel, counted from inside its border
    FontGroup font{};
    KeyAction action{};
    int qt_key = 0;                // TypeKey: the Qt key code
    bool keypad = false;           // TypeKey: the key comes from the numeric keypad
    const char* text = "";         // TypeKey: the key's text; InsertText: the inserted text
    KeyCommand command = nullptr;  // RunCommand
    const char* hint = "";         // "" when the button shows none
    Glyph glyph = NoGlyph;         // image of `icons` shown centred
};

std::span<const KeyDef> KeypadTable();
// The row of one key.
const KeyDef& KeyOf(Key id);

}  // namespace zentu::app
