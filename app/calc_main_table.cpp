// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calc_main_table.h"

#include <iterator>

#include "ui/look.h"

namespace zentu::app {

namespace {

using enum CalcControl;
using Kind = CalcControlKind;

// The parent of the controls that stand on the window itself.
constexpr std::optional<CalcControl> kWindow = std::nullopt;
// A panel without a fill of its own: the case's black shows through.
constexpr QColor kNoFill{};

// clang-format off
constexpr CalcControlRow kCalcControls[] = {
    {Case,       "Main",         Kind::Panel,         kWindow,   {2, 3, 284, 526},   ui::kBlack},
    {MemoPanel,  "Screen",       Kind::Panel,         Case,      {5, 3, 275, 180},   kNoFill},
    {Memo,       "EnterFormula", Kind::Memo,          MemoPanel, {4, 2, 269, 175},   kNoFill, "Hesap satırları"},
    {KeyPanel,   "Body",         Kind::Panel,         Case,      {6, 301, 272, 219}, ui::kMoneyGreen},
    {DigitPanel, "Numeric",      Kind::BorderedPanel, KeyPanel,  {4, 79, 155, 138},  ui::kInactiveCaptionGradient},
    {Decimals,   "DecNum",       Kind::ScrollBar,     KeyPanel,  {165, 83, 103, 25}, kNoFill, "Ondalık Sayısı", -1, 12, -1},
};
// clang-format on

// Row i holds the control numbered i, so a control's role is its row.
constexpr bool RowsFollowTheRoles() {
    if (std::size(kCalcControls) != kCalcControlCount) return false;
    for (std::size_t i = 0; i < kCalcControlCount; ++i)
        if (IndexOf(kCalcControls[i].role) != i) return false;
    return true;
}
static_assert(RowsFollowTheRoles(), "the table lists every CalcControl once, in its order");

// A control stands in a panel made before it; only the case stands on the window.
constexpr bool PanelsComeFirst() {
    for (const CalcControlRow& row : kCalcControls) {
        if (!row.parent) {
            if (row.role != Case) return false;
            continue;
        }
        if (IndexOf(*row.parent) >= IndexOf(row.role)) return false;
        const Kind container = kCalcControls[IndexOf(*row.parent)].kind;
        if (container != Kind::Panel && container != Kind::BorderedPanel) return false;
    }
    return true;
}
static_assert(PanelsComeFirst(), "every control stands in a panel listed before it");

}  // namespace

std::span<const CalcControlRow> CalcMainControls() {
    return kCalcControls;
}

}  // namespace zentu::app
