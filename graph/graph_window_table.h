// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the graph window "Grafik Kokpit" as data: one row per control with its
// role, its control name (the widget's objectName), kind, container, place, caption, hint,
// accessible name, range and initial value, behaviour flags and command; the captions
// beside the fields in a table of their own, each tied to the field it names; the items of
// the plot area's context menu. A draw travels like this:
//
//   kControls (graph_window_table.cpp)  the row DrawButton: "bGrafDraw", a Button captioned
//                                        "Grafik Çiz" whose command is TFGraphics::draw
//   TFGraphics::BuildControls           makes the control of each row in table order and
//                                        connects the button's click, guarded, to draw
//   TFGraphics::draw                    prepares the plot area when the window has not yet,
//                                        auto scales when asked, shows the grid read-outs
//                                        and paints the model on the kept image
//
// Code reaches a control by its role, so a role that is renamed or dropped is a compile
// error; the control names stay for the tests and the design's tables, which use them.
#pragma once

#include <QColor>
#include <QFlags>
#include <QRect>
#include <cstddef>
#include <optional>
#include <span>

namespace zentu {

class TFGraphics;

// Every control, in the order the window builds them: a container before what stands in
// it, and the order of the rows is the order Tab goes through the fields.
// clang-format off
enum class GraphControl {
    // The page control, its one page and the panel that fills it.
    Pages, GraphPage, PagePanel,
    // The function definition.
    FunctionGroup, InputsGroup,
    Constant1Name, Constant1Value, Constant2Name, Constant2Value, ComputeButton,
    SampleCount, IntervalStartName, IntervalStart, IntervalEndName, IntervalEnd,
    FunctionName, Variable, DefinitionSign, Formula, SeriesText, SampleDecimals,
    LoadSeriesButton, SaveSeriesButton, TakeSeriesButton,
    // The drawing settings.
    SettingsGroup, SettingsPanel,
    AreaGroup, AreaColor, BorderWidth, BorderColor,
    CurveGroup, CurveStyle, CurveColor, CurveWidth,
    AxesGroup, AxesPenStyle, OriginX, OriginY, AxesColor, AxesWidth,
    GridGroup, GridOn, GridCount, GridPenStyle, GridColor, GridWidth,
    // The plot area.
    PlotPanel, PlotArea,
    // The series' markers and the list of samples.
    MarkersGroup, SeriesOn, SeriesColor, MarkerShape, MarkerSize, MarkerColor,
    BezierOn, BezierColor, SampleList,
    // The scale: the factors and the grid read-outs, under their headings.
    ScaleGroup, AutoScale, ScaleStyle, FunctionFactorsHeading, SeriesFactorsHeading,
    FunctionScaleX, FunctionScaleY, SeriesScaleX, SeriesScaleY,
    XReadOutsHeading, YReadOutsHeading, FunctionReadOutsHeading, SeriesReadOutsHeading,
    FunctionReadOutX, FunctionReadOutY, SeriesReadOutX, SeriesReadOutY,
    // The commands under the plot area.
    ClearButton, DrawButton, CopyButton,
};
// clang-format on
inline constexpr std::size_t kGraphControlCount =
    static_cast<std::size_t>(GraphControl::CopyButton) + 1;
// A control's number: its row in the table, its place in lists by role.
constexpr std::size_t IndexOf(GraphControl role) {
    return static_cast<std::size_t>(role);
}

enum class ControlKind {
    Pages,        // QTabWidget
    Page,         // a page of the Pages above it, its caption the tab's text
    Panel,        // QFrame, raised, filled with its colour
    Group,        // TGroupBox filled with its colour, its caption the title
    Edit,         // QLineEdit, its caption the initial text
    Memo,         // QPlainTextEdit; Tab moves on
    ScrollBar,    // ui::TScrollBar from minimum to maximum at value, shows its position once moved
    Button,       // QPushButton
    WrapButton,   // TWrapButton: a push button whose caption breaks into lines
    ColorButton,  // TColorButton showing its colour; a click chooses another
    List,         // QComboBox with its items, the text editable, value the item selected
    Check,        // QCheckBox, ticked when value is 1
    PlotArea,     // TPaintBox showing the kept plot image, at first filled with its colour
};

enum class Behaviour : unsigned {
    RightAligned = 1 << 0,   // the text stands at the right
    ReadOnly = 1 << 1,       // text to read, not to fill in
    NoTabStop = 1 << 2,      // Tab passes it by; a click still focuses it
    Disabled = 1 << 3,       // greyed out: shows its text, takes nothing
    BoldText = 1 << 4,       // the window's font, bold
    SmallBoldText = 1 << 5,  // the window's font at 7 points, bold
    // Through the window's event filter:
    PositionHintOnEnter = 1 << 6,      // the pointer entering a scroll bar shows its position
    RelabelsIntervalOnLeave = 1 << 7,  // leaving it names the interval ends by the variable
    KeyUnticksAutoScale = 1 << 8,      // a key typed in it unticks "Otomatik Ölçeklendir"
    DigitsOnly = 1 << 9,               // printable keys other than the digits are not typed
    EnterKeepsLine = 1 << 10,          // Enter does not break the line; Ctrl+Enter does
};
Q_DECLARE_FLAGS(Behaviours, Behaviour)
Q_DECLARE_OPERATORS_FOR_FLAGS(Behaviours)
// The behaviours that the window's event filter carries out.
inline constexpr Behaviours kFilteredBehaviours =
    Behaviour::PositionHintOnEnter | Behaviour::RelabelsIntervalOnLeave |
    Behaviour::KeyUnticksAutoScale | Behaviour::DigitsOnly | Behaviour::EnterKeepsLine;

// A command of the window.
using GraphCommand = void (TFGraphics::*)();

struct ControlRow {
    GraphControl role{};
    const char* name = "";  // the control name, set as the widget's objectName
    ControlKind kind{};
    std::optional<GraphControl> parent{};  // the container; none: the window itself
    QRect place{};                         // left, top, width, height in the container
    const char* caption = "";              // see ControlKind
    const char* hint = "";                 // the tooltip
    // The name announced by assistive technology. "" names a field by the caption tied
    // to it, else by its hint, else an edit or a group by its own caption; buttons and
    // check boxes are announced by their captions.
    const char* accessibleName = "";
    Behaviours behaviours{};
    GraphCommand command = nullptr;  // run by a button's click, a memo's every change of text
    int minimum = 0, maximum = 0;    // a scroll bar's range
    int value = 0;                   // a scroll bar's position, a check box's tick, a list's item
    QColor colour{};  // the fill of a panel, group or plot area; a colour button's colour
    std::span<const char* const> items{};  // a list's items
};

// A caption drawn beside a field, in the window text of the design.
struct LabelRow {
    GraphControl parent;  // the container it stands in, made right after the container
    const char* caption;
    int left, top;                      // of the text
    std::optional<GraphControl> field;  // the field it names (its buddy), in the same container
};

// An item of the plot area's context menu.
struct MenuRow {
    const char* name;  // the action's objectName
    const char* caption;
    GraphCommand command;
};

inline constexpr const char* kPlotMenuName = "pmGBox2";

std::span<const ControlRow> GraphWindowControls();
// The row of one control.
const ControlRow& RowOf(GraphControl role);
std::span<const LabelRow> GraphWindowLabels();
std::span<const MenuRow> PlotMenuItems();

}  // namespace zentu
