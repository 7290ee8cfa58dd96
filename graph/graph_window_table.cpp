// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_window_table.h"

#include <iterator>
#include <string_view>

#include "graph/graph_window.h"
#include "ui/look.h"

namespace zentu {

namespace {

using enum GraphControl;
using enum Behaviour;
using Parent = std::optional<GraphControl>;

// The parent of the controls that stand on the window itself.
constexpr Parent kWindow = std::nullopt;

// What the drawing controls show when the window is created.
constexpr PlotSettings kInitial{};

// The order of each item array matters: a List row's selected column is an index into its items,
// and MakeList passes it to setCurrentIndex, so kInitial.curveStyle 1 selects "Çizgi" and
// reordering these items changes what the initial settings select.
constexpr const char* kCurveStyles[] = {"Nokta", "Çizgi", "Seri Biçimi"};
// One array serves both the axes and the grid pen-style lists, so their items and their indexes
// always match.
constexpr const char* kPenStyles[] = {"Normal", "Noktalı", "Kesikli", "Kesikli/Noktalı",
                                      "Kesikli/Noktalı Noktalı"};
// Shared by the X and the Y origin lists, which select from it by kInitial.originX and
// kInitial.originY.
constexpr const char* kOrigins[] = {"1/2", "1/4", "3/4"};
// Items of the marker shape list, selected at first by kInitial.markerShape.
constexpr const char* kMarkerShapes[] = {"Daire", "Kare"};
// Items of the scale style list; its row selects index 0 directly rather than taking a value from
// kInitial.
constexpr const char* kScaleStyles[] = {"Max", "Ort"};

// One maker per kind of row, each taking what its kind uses: first the control, its name,
// its container and its place, then the columns of its kind.

constexpr ControlRow Row(ControlKind kind, GraphControl role, const char* name, Parent parent,
                         QRect place, ControlRow columns = {}) {
    // The common columns are written over whatever the kind's columns hold, so a maker's
    // designated initializer only needs the columns of its kind. Those initializers must name
    // fields in ControlRow's declaration order, or the makers stop compiling.
    columns.role = role;
    columns.name = name;
    columns.kind = kind;
    columns.parent = parent;
    columns.place = place;
    return columns;
}

// A page control has no caption and no hint, so its accessible name column is what AccessibleName
// returns for it.
constexpr ControlRow Tabs(GraphControl role, const char* name, Parent parent, QRect place,
                          const char* accessibleName) {
    return Row(ControlKind::Pages, role, name, parent, place, {.accessibleName = accessibleName});
}

// The place stays empty because BuildControls skips setGeometry for pages. The tab text goes in
// the caption column, which MakeContainer passes to addTab on the parent QTabWidget.
constexpr ControlRow Page(GraphControl role, const char* name, Parent parent, const char* tab) {
    return Row(ControlKind::Page, role, name, parent, {}, {.caption = tab});
}

// The fill colour is applied by Fill as the panel's Window palette colour, with auto-filled
// background.
constexpr ControlRow Panel(GraphControl role, const char* name, Parent parent, QRect place,
                           QColor fill) {
    return Row(ControlKind::Panel, role, name, parent, place, {.colour = fill});
}

// The title becomes the TGroupBox caption, and the fill colour is used as it is for a panel.
constexpr ControlRow Group(GraphControl role, const char* name, Parent parent, QRect place,
                           const char* title, QColor fill) {
    return Row(ControlKind::Group, role, name, parent, place, {.caption = title, .colour = fill});
}

// The caption column holds the edit's initial text. An empty accessible name lets AccessibleName
// fall back to the tied caption, then the hint, then this text.
constexpr ControlRow Edit(GraphControl role, const char* name, Parent parent, QRect place,
                          const char* text, Behaviours behaviours = {},
                          const char* accessibleName = "") {
    return Row(ControlKind::Edit, role, name, parent, place,
               {.caption = text, .accessibleName = accessibleName, .behaviours = behaviours});
}

// A read-only edit used as a caption: it names itself, and Tab passes it by.
constexpr ControlRow Heading(GraphControl role, const char* name, Parent parent, QRect place,
                             const char* text, Behaviours behaviours = {},
                             const char* accessibleName = "") {
    // The row's own behaviours are kept and ReadOnly and NoTabStop are added to them. For example,
    // the interval-end headings end up with RelabelsIntervalOnLeave, ReadOnly and NoTabStop.
    return Edit(role, name, parent, place, text, behaviours | ReadOnly | NoTabStop, accessibleName);
}

// A null onChange leaves the memo unconnected, since ConnectControl only connects textChanged when
// the command is set. The formula memo passes nullptr, and the series memo passes
// tickDrawSeriesByText.
constexpr ControlRow Memo(GraphControl role, const char* name, Parent parent, QRect place,
                          Behaviours behaviours, GraphCommand onChange,
                          const char* accessibleName = "") {
    // No caption column is set, so a memo's text starts empty. MakeControl creates it with Tab
    // moving focus instead of inserting a tab.
    return Row(ControlKind::Memo, role, name, parent, place,
               {.accessibleName = accessibleName, .behaviours = behaviours, .command = onChange});
}

// MakeBar passes minimum and maximum to setRange and position to setValue, with a page step of 1.
// For example, SampleDecimals runs from 0 to 6 and starts at 3. The hint becomes the tooltip until
// ShowPosition replaces it.
constexpr ControlRow Bar(GraphControl role, const char* name, Parent parent, QRect place,
                         int minimum, int maximum, int position, const char* hint,
                         Behaviours behaviours = {}) {
    return Row(ControlKind::ScrollBar, role, name, parent, place,
               {.hint = hint,
                .behaviours = behaviours,
                .minimum = minimum,
                .maximum = maximum,
                .value = position});
}

// The kind parameter exists so WrapButton can reuse this maker; an ordinary button keeps
// ControlKind::Button and an empty hint unless one is given.
constexpr ControlRow Button(GraphControl role, const char* name, Parent parent, QRect place,
                            const char* caption, GraphCommand onClick, const char* hint = "",
                            ControlKind kind = ControlKind::Button) {
    return Row(kind, role, name, parent, place,
               {.caption = caption, .hint = hint, .command = onClick});
}

// Only the kind differs: MakeControl builds a TWrapButton, while ConnectControl connects its
// clicked signal exactly as for a QPushButton.
constexpr ControlRow WrapButton(GraphControl role, const char* name, Parent parent, QRect place,
                                const char* caption, GraphCommand onClick) {
    return Button(role, name, parent, place, caption, onClick, "", ControlKind::WrapButton);
}

// The colour is passed to TColorButton::setColor when the control is made. Clicking the button
// later runs chooseColorOf rather than a table command.
constexpr ControlRow ColorButton(GraphControl role, const char* name, Parent parent, QRect place,
                                 QColor colour, const char* accessibleName = "") {
    return Row(ControlKind::ColorButton, role, name, parent, place,
               {.accessibleName = accessibleName, .colour = colour});
}

// An empty items span with -1, as the sample list uses, makes MakeList skip setCurrentIndex; that
// list later takes its model from BuildControls.
constexpr ControlRow List(GraphControl role, const char* name, Parent parent, QRect place,
                          std::span<const char* const> items, int selected) {
    return Row(ControlKind::List, role, name, parent, place, {.value = selected, .items = items});
}

// The tick is stored as 1 or 0 in the value column, and MakeCheck ticks the box when the value is
// nonzero.
constexpr ControlRow Check(GraphControl role, const char* name, Parent parent, QRect place,
                           const char* caption, bool ticked) {
    return Row(ControlKind::Check, role, name, parent, place,
               {.caption = caption, .value = ticked ? 1 : 0});
}

// The fill colour is also the colour MakeControl fills GBitMap with, and the place's size is the
// image's logical size.
constexpr ControlRow Plot(GraphControl role, const char* name, Parent parent, QRect place,
                          QColor fill) {
    return Row(ControlKind::PlotArea, role, name, parent, place, {.colour = fill});
}

// clang-format off
constexpr ControlRow kControls[] = {
    Tabs(Pages, "pgGraph", kWindow, {5, 5, 844, 572}, "Grafik Kokpit"),
    Page(GraphPage, "GraphXY", Pages, "Graph (X,Y)"),
    Panel(PagePanel, "Panel1", GraphPage, {3, -1, 830, 553}, ui::kOlive),

    // The function definition.
    Group(FunctionGroup, "GroupBox2", PagePanel, {8, 8, 297, 246}, "[ Fonksiyon Tanımı ]", ui::kMoneyGreen),
    Group(InputsGroup, "GroupBox3", FunctionGroup, {8, 18, 286, 220}, "[ Girişler ]", ui::kMoneyGreen),
    Edit(Constant1Name, "ca", InputsGroup, {97, 21, 40, 21}, "_a"),
    Edit(Constant1Value, "eca", InputsGroup, {162, 21, 40, 21}, "0", RightAligned, "Sabit1/Değer :="),
    Edit(Constant2Name, "cb", InputsGroup, {97, 48, 40, 21}, "_b"),
    Edit(Constant2Value, "ecb", InputsGroup, {162, 48, 40, 21}, "0", RightAligned, "Sabit2/Değer :="),
    WrapButton(ComputeButton, "bCalculate", InputsGroup, {208, 21, 65, 48}, "F(x) HESAPLA", &TFGraphics::computeSamples),
    // "100" until the window is made: then the plot area's width to the nearest thousand.
    Edit(SampleCount, "eSample", InputsGroup, {96, 75, 35, 21}, "100", RightAligned | DigitsOnly),
    Heading(IntervalStartName, "xa", InputsGroup, {136, 75, 25, 21}, "t1=", RelabelsIntervalOnLeave),
    Edit(IntervalStart, "eex1", InputsGroup, {162, 75, 40, 21}, "0", RightAligned, "t1="),
    Heading(IntervalEndName, "xb", InputsGroup, {208, 75, 25, 21}, "t2=", RelabelsIntervalOnLeave),
    Edit(IntervalEnd, "eex2", InputsGroup, {234, 75, 40, 21}, "10", RightAligned, "t2="),
    Edit(FunctionName, "FName", InputsGroup, {13, 120, 28, 21}, "F"),
    Edit(Variable, "FVar", InputsGroup, {43, 120, 26, 21}, "t", RelabelsIntervalOnLeave),
    Edit(DefinitionSign, "Edit3", InputsGroup, {70, 120, 21, 21}, ":=", Disabled | RelabelsIntervalOnLeave),
    Memo(Formula, "mFormula", InputsGroup, {96, 98, 177, 43}, EnterKeepsLine, nullptr, "Fonksiyon Tanımı"),
    Memo(SeriesText, "mData", InputsGroup, {96, 143, 177, 50}, EnterKeepsLine, &TFGraphics::tickDrawSeriesByText),
    Bar(SampleDecimals, "scDecimal", InputsGroup, {13, 145, 77, 17}, 0, 6, 3, "Ondalık Gösterim", PositionHintOnEnter),
    Button(LoadSeriesButton, "SLoadFile", InputsGroup, {96, 195, 40, 22}, "<<", &TFGraphics::loadSeriesFile, "Dosyadan al"),
    Button(SaveSeriesButton, "SSaveFile", InputsGroup, {136, 195, 40, 22}, ">>", &TFGraphics::saveSeriesFile, "Dosyaya kaydet"),
    Button(TakeSeriesButton, "bGetData", InputsGroup, {208, 195, 65, 22}, "SERİ AL", &TFGraphics::takeSeries),

    // The drawing settings.
    Group(SettingsGroup, "GroupBox4", PagePanel, {311, 8, 370, 246}, "[ Grafik ]", ui::kSkyBlue),
    Panel(SettingsPanel, "Panel2", SettingsGroup, {10, 13, 351, 225}, ui::kSkyBlue),
    Group(AreaGroup, "GroupBox5", SettingsPanel, {9, 5, 336, 91}, "[ Alan ]", ui::kSkyBlue),
    ColorButton(AreaColor, "bcAlanRenk", AreaGroup, {87, 13, 25, 21}, kInitial.areaColor),
    Bar(BorderWidth, "scDKalinlik", AreaGroup, {90, 40, 75, 17}, 1, 6, kInitial.borderWidth, "Dikdörtgen Kalınlığı", PositionHintOnEnter),
    ColorButton(BorderColor, "bDRenk", AreaGroup, {87, 63, 25, 21}, kInitial.borderColor),
    Group(CurveGroup, "GroupBox6", AreaGroup, {171, 13, 155, 75}, "[ Grafik ]", ui::kSkyBlue),
    List(CurveStyle, "GrafBicim", CurveGroup, {39, 20, 107, 21}, kCurveStyles, kInitial.curveStyle),
    ColorButton(CurveColor, "GrafRenk", CurveGroup, {39, 45, 25, 21}, kInitial.curveColor),
    Bar(CurveWidth, "GrafKalinlik", CurveGroup, {70, 45, 75, 17}, 1, 4, kInitial.curveWidth, "Çizgi Kalınlığı", PositionHintOnEnter),
    Group(AxesGroup, "GroupBox7", SettingsPanel, {9, 102, 336, 115}, "[ Koordinat Sistem ]", ui::kMoneyGreen),
    List(AxesPenStyle, "XYBicim", AxesGroup, {45, 24, 118, 21}, kPenStyles, kInitial.axesPenStyle),
    List(OriginX, "xorj", AxesGroup, {45, 51, 41, 21}, kOrigins, kInitial.originX),
    List(OriginY, "yorj", AxesGroup, {122, 51, 41, 21}, kOrigins, kInitial.originY),
    ColorButton(AxesColor, "XYRenk", AxesGroup, {45, 78, 25, 21}, kInitial.axesColor),
    Bar(AxesWidth, "XYKalinlik", AxesGroup, {88, 78, 75, 17}, 1, 5, kInitial.axesWidth, "XY Kalınlığı", PositionHintOnEnter),
    Group(GridGroup, "GroupBox8", AxesGroup, {170, 13, 161, 92}, "[ Grid ]", ui::kMoneyGreen),
    Check(GridOn, "cGridCiz", GridGroup, {10, 17, 63, 17}, "Grid Çiz", kInitial.gridOn),
    // The grid count shows its position once moved, not when the pointer enters it.
    Bar(GridCount, "GridSayisi", GridGroup, {73, 17, 75, 17}, 1, 12, kInitial.gridCount, "Grid Sayısı"),
    List(GridPenStyle, "cGridBicim", GridGroup, {40, 40, 110, 21}, kPenStyles, kInitial.gridPenStyle),
    ColorButton(GridColor, "GridRenk", GridGroup, {40, 67, 25, 21}, kInitial.gridColor),
    Bar(GridWidth, "GridKalinlik", GridGroup, {73, 67, 75, 17}, 0, 3, kInitial.gridWidth, "Grid Kalınlık", PositionHintOnEnter),

    // The plot area.
    Panel(PlotPanel, "Panel3", PagePanel, {8, 260, 673, 249}, ui::kMoneyGreen),
    Plot(PlotArea, "GBox2", PlotPanel, {8, 8, 657, 233}, ui::kMoneyGreen),

    // The markers and the samples.
    Group(MarkersGroup, "GroupBox11", PagePanel, {688, 8, 137, 192}, "[ İşaretler ]", ui::kOlive),
    Check(SeriesOn, "cSeriDraw", MarkersGroup, {16, 18, 97, 17}, "Serileri Çiz", kInitial.seriesOn),
    ColorButton(SeriesColor, "SeriColor", MarkersGroup, {104, 16, 25, 21}, kInitial.seriesColor, "Seri Rengi"),
    List(MarkerShape, "cSeriStil", MarkersGroup, {45, 41, 84, 21}, kMarkerShapes, kInitial.markerShape),
    Bar(MarkerSize, "SeriMark", MarkersGroup, {64, 68, 64, 17}, 2, 5, kInitial.markerSize, "İşaret Büyüklüğü", PositionHintOnEnter),
    ColorButton(MarkerColor, "SeriMarkColor", MarkersGroup, {104, 93, 25, 21}, kInitial.markerColor),
    Check(BezierOn, "cBezierDraw", MarkersGroup, {16, 115, 105, 17}, "Bezier Çiz", kInitial.bezierOn),
    ColorButton(BezierColor, "BezierColor", MarkersGroup, {104, 114, 25, 21}, kInitial.bezierColor, "Bezier Rengi"),
    // The lines of the samples, one a sample, written by each compute.
    List(SampleList, "FuncSeries", MarkersGroup, {16, 163, 113, 21}, {}, -1),

    // The scale, on the page itself.
    Group(ScaleGroup, "GroupBox9", GraphPage, {690, 205, 139, 303}, "[ Ölçek ]", ui::kOlive),
    Check(AutoScale, "ScaleOk", ScaleGroup, {10, 16, 120, 17}, "Otomatik Ölçeklendir", true),
    List(ScaleStyle, "cScaleStil", ScaleGroup, {70, 39, 60, 21}, kScaleStyles, 0),
    Heading(FunctionFactorsHeading, "Edit4", ScaleGroup, {9, 67, 40, 21}, "F(x)"),
    Heading(SeriesFactorsHeading, "Edit5", ScaleGroup, {90, 67, 40, 21}, "Seri"),
    // The factors that auto scaling found; typing in them unticks auto scaling.
    Edit(FunctionScaleX, "xX", ScaleGroup, {9, 94, 40, 21}, "1.0", RightAligned | KeyUnticksAutoScale | DigitsOnly, "F(x) *[X]:="),
    Edit(FunctionScaleY, "xY", ScaleGroup, {9, 121, 40, 21}, "1.0", RightAligned | KeyUnticksAutoScale | DigitsOnly, "F(x) *[Y]:="),
    Edit(SeriesScaleX, "SxX", ScaleGroup, {90, 94, 40, 21}, "1.0", RightAligned | KeyUnticksAutoScale | DigitsOnly, "Seri *[X]:="),
    Edit(SeriesScaleY, "SxY", ScaleGroup, {90, 121, 40, 21}, "1.0", RightAligned | KeyUnticksAutoScale | DigitsOnly, "Seri *[Y]:="),
    Heading(XReadOutsHeading, "Edit2", ScaleGroup, {9, 168, 60, 18}, "X", BoldText),
    Heading(YReadOutsHeading, "Edit6", ScaleGroup, {70, 168, 60, 18}, "Y", BoldText),
    Heading(FunctionReadOutsHeading, "Edit1", ScaleGroup, {9, 190, 121, 18}, "F(X) Grid Pixel/Değer"),
    Heading(SeriesReadOutsHeading, "Edit7", ScaleGroup, {9, 242, 121, 18}, "Seri Grid Pixel/Değer"),
    // The grid read-outs: how many units a grid cell spans.
    Heading(FunctionReadOutX, "eGridValX", ScaleGroup, {9, 213, 60, 18}, "", SmallBoldText, "F(X) Grid Pixel/Değer X"),
    Heading(FunctionReadOutY, "eGridValY", ScaleGroup, {70, 213, 60, 18}, "", SmallBoldText, "F(X) Grid Pixel/Değer Y"),
    Heading(SeriesReadOutX, "eGridSValX", ScaleGroup, {9, 265, 60, 18}, "", SmallBoldText, "Seri Grid Pixel/Değer X"),
    Heading(SeriesReadOutY, "eGridSValY", ScaleGroup, {71, 265, 60, 18}, "", SmallBoldText, "Seri Grid Pixel/Değer Y"),

    // The commands under the plot area.
    Button(ClearButton, "bGrafClear", GraphPage, {19, 514, 325, 27}, "Grafik Temizle", &TFGraphics::clearPlot),
    Button(DrawButton, "bGrafDraw", GraphPage, {350, 514, 325, 27}, "Grafik Çiz", &TFGraphics::draw),
    Button(CopyButton, "bCopyBitMap", GraphPage, {699, 514, 122, 27}, "Grafiği Panoya Kopyala", &TFGraphics::copyPlot),
};

// Columns: container, caption, left, top, tied field. BuildControls makes each caption inside its
// container right after that container's control. It keeps the captions in this order so
// NameControls can pair entry i with its tied field. A std::nullopt field means the caption gets
// no buddy and names nothing.
constexpr LabelRow kLabels[] = {
    {InputsGroup, "Sabit1/Değer", 13, 21, Constant1Name},
    {InputsGroup, "Sabit2/Değer", 13, 48, Constant2Name},
    // The signs between the constants' names and values are tied to the definition sign,
    // the field that shows the same ":=".
    {InputsGroup, ":=", 143, 24, DefinitionSign},
    {InputsGroup, ":=", 143, 48, DefinitionSign},
    {InputsGroup, "Örnekleme", 13, 75, SampleCount},
    {InputsGroup, "FX", 13, 101, FunctionName},
    {InputsGroup, "Değişken", 47, 101, Variable},
    {InputsGroup, "Seriler (x1,y1) ...", 13, 166, SeriesText},
    {AreaGroup, "Alan Renk", 9, 16, AreaColor},
    {AreaGroup, "Kenar Kalınlık", 9, 40, BorderWidth},
    {AreaGroup, "Kenarlık Rengi", 9, 65, BorderColor},
    {CurveGroup, "Biçim", 10, 20, CurveStyle},
    {CurveGroup, "Renk", 10, 43, CurveColor},
    {AxesGroup, "Biçim", 16, 24, AxesPenStyle},
    {AxesGroup, "X Orj", 15, 51, OriginX},
    {AxesGroup, "Y Orj", 92, 51, OriginY},
    {AxesGroup, "Renk", 15, 78, AxesColor},
    {GridGroup, "Biçim", 10, 40, GridPenStyle},
    {GridGroup, "Renk", 10, 67, GridColor},
    {MarkersGroup, "Biçim", 16, 41, MarkerShape},
    {MarkersGroup, "Büyüklük", 16, 68, MarkerSize},
    {MarkersGroup, "İşaretçi Rengi", 16, 96, MarkerColor},
    {MarkersGroup, "Fonksiyon Serisi [i: x ; y]", 16, 144, SampleList},
    {ScaleGroup, "Ölçek Stili", 10, 39, ScaleStyle},
    {ScaleGroup, "*[X]:=", 55, 94, std::nullopt},
    {ScaleGroup, "*[Y]:=", 55, 121, std::nullopt},
};

// Columns: object name, caption, command. BuildPlotMenu adds the actions in this order, and each
// one runs its command guarded, like the buttons.
constexpr MenuRow kPlotMenu[] = {
    {"miKopyala", "Panoya Kopyala", &TFGraphics::copyPlot},
    {"miPngKaydet", "PNG Olarak Kaydet...", &TFGraphics::savePlotAsPng},
    {"miSvgKaydet", "SVG Olarak Kaydet...", &TFGraphics::savePlotAsSvg},
};
// clang-format on

// ---- The rules of the tables, checked as the program is compiled ----

constexpr bool IsContainer(ControlKind kind) {
    // These four kinds are the only ones MakeContainer builds, and the only ones that may parent
    // other rows or captions.
    return kind == ControlKind::Pages || kind == ControlKind::Page || kind == ControlKind::Panel ||
           kind == ControlKind::Group;
}

// Row i holds the control numbered i, so RowOf is an index and every control has its row.
constexpr bool RowsFollowTheRoles() {
    // The count is checked first, so the loop below never indexes past the end of kControls.
    if (std::size(kControls) != kGraphControlCount) return false;
    // If two rows were swapped, row i's role would no longer have index i, and RowOf and every
    // control(role) lookup through controls_ would find the wrong row.
    for (std::size_t i = 0; i < kGraphControlCount; ++i)
        if (IndexOf(kControls[i].role) != i) return false;
    return true;
}
static_assert(RowsFollowTheRoles(), "the table lists every GraphControl once, in its order");

// A control stands in a container made before it; a page only in the page control, and
// the page control on the window.
constexpr bool ContainersComeFirst() {
    // BuildControls walks the rows in order, so each parent must already be in controls_ when its
    // children are made.
    for (const ControlRow& row : kControls) {
        // Only the Pages row may have no parent, since BuildControls puts a parentless control
        // straight on the window.
        if (!row.parent) {
            if (row.kind != ControlKind::Pages) return false;
            continue;
        }
        // A parent numbered at or after its child would still be null in controls_ when the child
        // is created.
        if (IndexOf(*row.parent) >= IndexOf(row.role)) return false;
        // Finding the parent's row by its index depends on RowsFollowTheRoles holding.
        const ControlKind container = kControls[IndexOf(*row.parent)].kind;
        if (!IsContainer(container)) return false;
        // A page must be parented by the Pages control and nothing else may be, because
        // MakeContainer static_casts a page's parent to QTabWidget.
        if ((row.kind == ControlKind::Page) != (container == ControlKind::Pages)) return false;
    }
    return true;
}
static_assert(ContainersComeFirst(), "every control stands in a container listed before it");

// Each control name is given once: tests and the design's tables find a control by it.
constexpr bool NamesAreUnique() {
    // Names are compared by content through string_view, so two different pointers to equal text
    // still count as a duplicate.
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        // An empty name is rejected too, since setObjectName would give the control no name to be
        // found by.
        if (std::string_view(kControls[i].name).empty()) return false;
        for (std::size_t j = i + 1; j < std::size(kControls); ++j)
            if (std::string_view(kControls[i].name) == kControls[j].name) return false;
    }
    return true;
}
static_assert(NamesAreUnique(), "every control has a name of its own");

// Every button runs a command.
constexpr bool ButtonsHaveCommands() {
    // ConnectControl calls (this->*command)() on every click of a button or wrap button, so a null
    // member pointer there would be called.
    for (const ControlRow& row : kControls)
        if ((row.kind == ControlKind::Button || row.kind == ControlKind::WrapButton) &&
            row.command == nullptr)
            return false;
    return true;
}
// GCC's undefined-behaviour sanitizer makes a comparison of member pointers non-constant,
// so the sanitizer build leaves this check to the ordinary one.
#ifndef ZENTU_SANITIZED
static_assert(ButtonsHaveCommands(), "every button has its command");
#endif

// A caption stands in a container and names a field beside it, in the same container.
constexpr bool LabelsStandBesideTheirFields() {
    // The caption's parent must be a container because MakeLabel is called with that container's
    // widget as the parent.
    for (const LabelRow& label : kLabels) {
        if (!IsContainer(kControls[IndexOf(label.parent)].kind)) return false;
        // A caption with no field only needs a container; it still gets no buddy and no accessible
        // name.
        if (!label.field) continue;
        const ControlRow& field = kControls[IndexOf(*label.field)];
        // For example, the ":=" captions in InputsGroup are tied to DefinitionSign, which also
        // stands in InputsGroup, so setBuddy ties it to a field beside it.
        if (IsContainer(field.kind) || field.parent != label.parent) return false;
    }
    return true;
}
static_assert(LabelsStandBesideTheirFields(), "a caption names a field in its own container");

}  // namespace

// The span views a constexpr array with static storage, so callers may keep it for as long as the
// program runs.
std::span<const ControlRow> GraphWindowControls() {
    return kControls;
}

// Indexing by role is only valid because the static_assert on RowsFollowTheRoles holds.
const ControlRow& RowOf(GraphControl role) {
    return kControls[IndexOf(role)];
}

// The entries are in kLabels order, which is the order BuildControls and NameControls index by.
std::span<const LabelRow> GraphWindowLabels() {
    return kLabels;
}

// The entries are in menu order, one action per entry.
std::span<const MenuRow> PlotMenuItems() {
    return kPlotMenu;
}

}  // namespace zentu
