// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window's controls other than its keys (those are keypad.h) as data: the
// panels, the memo and the decimals scroll bar, one row each with its role, control name
// (the widget's objectName), kind, container, place, fill and accessible name. The window
// makes them in table order, then the keys, which stand on the panels:
//
//   kCalcControls (calc_main_table.cpp)  the row Memo: "EnterFormula", a Memo on MemoPanel
//   TCalcMain::BuildControls             makes the control of each row, then the keys
//   TCalcMain::memo()                    reaches it by its role
//
// The order of the rows is the order of the tab chain: the memo first, then the decimals
// scroll bar, then the keys in the order of their table.
#pragma once

#include <QColor>
#include <QRect>
#include <cstddef>
#include <optional>
#include <span>

namespace zentu::app {

// Every control, in the order the window makes them: a container before what stands in it.
enum class CalcControl {
    Case,        // the black panel that holds everything, inside the lime frame
    MemoPanel,   // holds the memo
    Memo,        // where the lines are written and executed
    KeyPanel,    // the money-green panel of the function keys, the decimals, CLR and EXEC
    DigitPanel,  // the bordered panel of the digit and operator keys, inside KeyPanel
    Decimals,    // the scroll bar of EXEC's decimals, -1 (not rounded) to 12
};
inline constexpr std::size_t kCalcControlCount =
    static_cast<std::size_t>(CalcControl::Decimals) + 1;
constexpr std::size_t IndexOf(CalcControl role) {
    return static_cast<std::size_t>(role);
}

enum class CalcControlKind {
    Panel,          // a frame that paints its fill; an invalid fill paints nothing
    BorderedPanel,  // the same inside a one-pixel black line
    Memo,           // the memo: no wrapping, a horizontal scroll bar only, Tab moves on
    ScrollBar,      // ui::TScrollBar from minimum to maximum at value, stepping by 1
};

struct CalcControlRow {
    CalcControl role{};
    const char* name = "";  // the control name, set as the widget's objectName
    CalcControlKind kind{};
    std::optional<CalcControl> parent{};      // the container; none: the window itself
    QRect place{};                            // left, top, width, height in the container
    QColor fill{};                            // a panel's
    const char* accessibleName = "";          // "" for the panels, which announce nothing
    int minimum = 0, maximum = 0, value = 0;  // a scroll bar's range and start
};

std::span<const CalcControlRow> CalcMainControls();

}  // namespace zentu::app
