// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QShowEvent>
#include <QStringListModel>
#include <QSvgGenerator>
#include <cmath>

#include "engine/engine.h"
#include "engine/number_text.h"
#include "ui/application.h"
#include "ui/engine_progress.h"
#include "ui/look.h"

namespace zentu {

// The controls are named by their roles throughout.
using enum GraphControl;

namespace {

// A save dialog in the current directory. The default suffix is added by the dialog itself,
// before it asks whether to replace an existing file, so "veri" asks about "veri.txt".
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& suffix) {
    // Opens in the current directory and shows only the files that match the filter.
    QFileDialog dialog(parent, title, QDir::currentPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // A cancelled dialog gives an empty name, which every caller here takes as "nothing chosen".
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty QString when the list of selected files is empty.
    return dialog.selectedFiles().value(0);
}

}  // namespace

// Fills each member of Dialogs with the real Qt dialog. The commands call dialogs only through
// these members, so other callables can replace them without changing the commands.
GraphDialogs GraphDialogs::Standard() {
    GraphDialogs d;
    d.openSeriesFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QDir::currentPath(),
                                            QStringLiteral("Text dosyalar (*.txt)"));
    };
    d.saveSeriesFile = [](QWidget* parent) {
        return AskSaveFileName(parent, QStringLiteral("Serileri Dosyaya Kaydedin"),
                               QStringLiteral("Text dosya (*.txt)"), QStringLiteral("txt"));
    };
    // For format "png" the title reads "Grafiği PNG Olarak Kaydedin", the filter "PNG dosya
    // (*.png)", and the suffix added is "png".
    d.savePlotFile = [](QWidget* parent, const QString& format) {
        const QString name = format.toUpper();
        return AskSaveFileName(parent, "Grafiği " + name + " Olarak Kaydedin",
                               name + " dosya (*." + format + ")", format);
    };
    d.chooseColor = [](QWidget* parent, const QColor& current) {
        return QColorDialog::getColor(current, parent);
    };
    d.information = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QStringLiteral("Bilgi"), text);
    };
    d.error = ui::ShowErrorBox;
    return d;
}

namespace {

// Counts every character at or below U+0020 as blank, controls included, so an empty text is blank
// too.
bool IsBlankText(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > ' ') return false;
    return true;
}

}  // namespace

// errors_ calls Dialogs.error only when it is invoked, so it follows any later change to Dialogs.
TFGraphics::TFGraphics(Engine& engine, QWidget* parent)
    : QDialog(parent),
      Graph(engine),
      engine_(engine),
      errors_([this](QWidget* window, const QString& message) { Dialogs.error(window, message); }) {
    setWindowTitle(QStringLiteral("Grafik Kokpit"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(852, 582);
    setFont(ui::PointFont(ui::kTahoma, 8));
    BuildControls();
    ShowDefaultSampleCount();
}

void TFGraphics::setLocaleFormat(const QLocale& locale) {
    locale_ = locale;
}

// The locale's decimal point as UTF-8. This can be more than one byte (U+066B takes two), which is
// why separators are passed as strings.
std::string TFGraphics::DecimalSeparator() const {
    return locale_.decimalPoint().toStdString();
}

QString TFGraphics::NumberText(long double v) const {
    return QString::fromStdString(ResultText(v, DecimalSeparator()));
}

// The index of the first item whose text equals the current text. When no item matches, for
// instance after typing into an editable list, the result is -1, and a settings field read through
// this method then holds -1.
int TFGraphics::SelectedIndex(const QComboBox* list) {
    const QString text = list->currentText();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text) return i;
    return -1;
}

namespace {

// Which control holds which drawing setting.
template <class T>
struct SettingControl {
    GraphControl role;
    // A pointer to the PlotSettings member that the control's value is written into.
    T PlotSettings::*setting;
};

// clang-format off
constexpr SettingControl<QColor> kColorSettings[] = {
    {AreaColor, &PlotSettings::areaColor},     {BorderColor, &PlotSettings::borderColor},
    {CurveColor, &PlotSettings::curveColor},   {AxesColor, &PlotSettings::axesColor},
    {GridColor, &PlotSettings::gridColor},     {MarkerColor, &PlotSettings::markerColor},
    {SeriesColor, &PlotSettings::seriesColor}, {BezierColor, &PlotSettings::bezierColor},
};
// Scroll bars, by their positions.
constexpr SettingControl<int> kNumberSettings[] = {
    {BorderWidth, &PlotSettings::borderWidth}, {CurveWidth, &PlotSettings::curveWidth},
    {AxesWidth, &PlotSettings::axesWidth},     {GridCount, &PlotSettings::gridCount},
    {GridWidth, &PlotSettings::gridWidth},     {MarkerSize, &PlotSettings::markerSize},
};
// Lists, by the items selected.
constexpr SettingControl<int> kItemSettings[] = {
    {CurveStyle, &PlotSettings::curveStyle},     {AxesPenStyle, &PlotSettings::axesPenStyle},
    {OriginX, &PlotSettings::originX},           {OriginY, &PlotSettings::originY},
    {GridPenStyle, &PlotSettings::gridPenStyle}, {MarkerShape, &PlotSettings::markerShape},
};
// Check boxes, by their ticks.
constexpr SettingControl<bool> kSwitchSettings[] = {
    {GridOn, &PlotSettings::gridOn},           {SeriesOn, &PlotSettings::seriesOn},
    {BezierOn, &PlotSettings::bezierOn},
};
// clang-format on

}  // namespace

// Reads every control named in the four tables into a fresh PlotSettings, so each drawing uses the
// controls as they are at that moment.
PlotSettings TFGraphics::CurrentSettings() const {
    PlotSettings s;
    for (const auto& [role, setting] : kColorSettings) s.*setting = colorButton(role)->color();
    for (const auto& [role, setting] : kNumberSettings) s.*setting = bar(role)->value();
    for (const auto& [role, setting] : kItemSettings) s.*setting = SelectedIndex(list(role));
    for (const auto& [role, setting] : kSwitchSettings) s.*setting = check(role)->isChecked();
    return s;
}

// ---- Commands ---------------------------------------------------------------------------

void TFGraphics::Paint(PlotRecord::Step step, const PlotSettings& settings) {
    // The step is recorded before it is drawn, so the SVG export replays it even when the drawing
    // below throws.
    plotRecord_.Add(step, settings, Surface, Graph);
    // The paint box shows the kept image afresh, also when the drawing fails halfway.
    struct Show {
        // The destructor runs on every way out of Paint, including an exception, so the box is
        // always repainted.
        TPaintBox* box;
        ~Show() { box->update(); }
    } show{plotArea()};
    // The canvas works in the plot area's logical pixels; the painter maps them onto the
    // kept image's device pixels.
    const QSize area = GBitMap.deviceIndependentSize().toSize();
    QPainter painter(&GBitMap);
    TPlotCanvas canvas(painter, Surface, area.width(), area.height());
    PlotRecord::Run(step, canvas, Graph, settings);
}

// Spontaneous show events come from the window system, for example a restore after a minimise.
// Only a show made by the application marks the area as needing preparation again.
void TFGraphics::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing makes the next drawing start on a freshly prepared area.
    if (!event->spontaneous()) GraphCleared = false;
}

// Texts go to Compute unevaluated. A GraphError from Compute leaves this method before the list is
// touched.
void TFGraphics::computeSamples() {
    const auto text = [this](GraphControl role) { return edit(role)->text().toStdString(); };
    ComputeRequest request;
    request.formula = memo(Formula)->toPlainText().toStdString();
    request.const1Name = text(Constant1Name);
    request.const1Value = text(Constant1Value);
    request.const2Name = text(Constant2Name);
    request.const2Value = text(Constant2Value);
    request.start = text(IntervalStart);
    request.end = text(IntervalEnd);
    request.sampleCount = text(SampleCount);
    request.variable = text(Variable);
    request.decimals = bar(SampleDecimals)->value();
    request.decimalSeparator = DecimalSeparator();
    request.startLabel = text(IntervalStartName);
    request.endLabel = text(IntervalEndName);

    // The bar counts the samples; a long evaluation inside one sample (INT, DIF) is
    // cancelled from the same dialog through the engine's poll.
    ui::EngineProgress progress(engine_, this, QStringLiteral("Fonksiyon hesaplanıyor..."),
                                windowTitle(), ui::EngineProgress::Bar::Caller);

    std::vector<std::string> lines;
    const ComputeResult result =
        Graph.Compute(request, lines, [&progress](std::size_t done, std::size_t total) {
            // Returning false from progress.Continue cancels the compute, and the previous samples
            // stay in place.
            return progress.Continue(done, total);
        });
    // Skipped and Cancelled both keep the list shown before.
    if (result != ComputeResult::Done) return;
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list.append(QString::fromStdString(line));
    samplesList_->setStringList(list);
}

// An empty memo returns at once. A memo holding text but no pair leaves DataXY as it was. A bad
// pair raises GraphError from GetDataXY.
void TFGraphics::takeSeries() {
    const QString text = memo(SeriesText)->toPlainText();
    if (text.isEmpty()) return;
    Graph.GetDataXY(text.toStdString(), DecimalSeparator());
}

void TFGraphics::clearPlot() {
    const PlotSettings settings = CurrentSettings();
    Paint(PlotRecord::Step::PrepareArea, settings);
    GraphCleared = true;
}

// The area is prepared first when needed, so an empty plot is shown even when there is nothing to
// draw.
void TFGraphics::draw() {
    if (!GraphCleared) clearPlot();
    if (Graph.FXY.empty() && Graph.DataXY.empty()) {
        Dialogs.information(
            this, QStringLiteral("Hesaplanan bir fonksiyon ya da bir seri bulunmuyor..."));
        return;
    }
    if (check(AutoScale)->isChecked()) autoScale();
    ShowReadOuts();
    const PlotSettings settings = CurrentSettings();
    Paint(PlotRecord::Step::DrawGraph, settings);
}

namespace {

// A factor of auto scaling: pixels / units, or 10 when there is no range to fit (zero,
// or a quotient that leaves the double range).
double ScaleFactor(long double pixels, double units) {
    // Example: 200 pixels over 4 units gives 50. Units of 1E-320 overflow the quotient to
    // infinity, and NaN units give NaN; both fall back to 10.
    if (units == 0) return 10.0;
    const auto q = static_cast<double>(pixels / units);
    return std::isfinite(q) && q != 0 ? q : 10.0;
}

}  // namespace

void TFGraphics::ShowFactor(QLineEdit* box, double factor) {
    box->setText(NumberText(factor));
    box->setCursorPosition(0);  // a long factor shows its leading digits
}

void TFGraphics::autoScale() {
    if (!GraphCleared) clearPlot();
    // All four factors start at 10, so a part with nothing to draw keeps the factor 10.
    Graph.ScX = Graph.DScX = Graph.ScY = Graph.DScY = 10.0;
    // Style 0 fits the largest absolute y and style 1 the mean one. Any other index, -1 included,
    // leaves the y factors at 10.
    const int style = SelectedIndex(list(ScaleStyle));
    if (!Graph.FXY.empty()) {
        if (style == 0) Graph.ScY = ScaleFactor(Graph.oy, Graph.GetFXYMaxY());
        if (style == 1) Graph.ScY = ScaleFactor(Graph.oy, Graph.GetFXYOrtY());
        // The x range runs from the first sample to the last. An interval with x2 below x1 gives a
        // negative factor.
        Graph.ScX = ScaleFactor(Graph.ox, Graph.FXY.back().x - Graph.FXY.front().x);
        ShowFactor(edit(FunctionScaleX), Graph.ScX);
        ShowFactor(edit(FunctionScaleY), Graph.ScY);
    }
    if (!Graph.DataXY.empty()) {
        if (style == 0) Graph.DScY = ScaleFactor(Graph.oy, Graph.GetSeriMaxY());
        if (style == 1) Graph.DScY = ScaleFactor(Graph.oy, Graph.GetSeriOrtY());
        // A single point has no x range, so the range is taken as 1 unit and the factor becomes
        // DeltaX pixels per unit.
        const double range =
            Graph.DataXY.size() == 1 ? 1.0 : Graph.DataXY.back().x - Graph.DataXY.front().x;
        Graph.DScX = ScaleFactor(Graph.DeltaX, range);
        ShowFactor(edit(SeriesScaleX), Graph.DScX);
        ShowFactor(edit(SeriesScaleY), Graph.DScY);
    }
}

// Shows how many units the whole area spans, rounded to two decimals. For example, DeltaX 400 with
// factor 50 reads "400px/8".
void TFGraphics::ShowReadOuts() {
    const auto readOut = [this](std::uint16_t pixels, double factor) {
        bool overflow = false;
        const long double units =
            RoundToDecimals(pixels / static_cast<long double>(factor), 2, overflow);
        return QString::number(pixels) + QStringLiteral("px/") + NumberText(units);
    };
    edit(FunctionReadOutX)->setText(readOut(Graph.DeltaX, Graph.ScX));
    edit(FunctionReadOutY)->setText(readOut(Graph.DeltaY, Graph.ScY));
    edit(SeriesReadOutX)->setText(readOut(Graph.DeltaX, Graph.DScX));
    edit(SeriesReadOutY)->setText(readOut(Graph.DeltaY, Graph.DScY));
}

void TFGraphics::copyPlot() {
    QGuiApplication::clipboard()->setImage(GBitMap);
}

namespace {

// Never returns. It raises UnwritableFileError with the path and QSaveFile's own error text.
[[noreturn]] void FailedSave(const QString& path, const QSaveFile& file) {
    throw UnwritableFileError(path, file.errorString());
}

}  // namespace

void TFGraphics::savePlotAsPng() {
    const QString path = Dialogs.savePlotFile(this, QStringLiteral("png"));
    if (path.isEmpty()) return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any of the three steps leaves an existing file unchanged.
    if (!file.open(QIODevice::WriteOnly) || !GBitMap.save(&file, "PNG") || !file.commit())
        FailedSave(path, file);
}

void TFGraphics::savePlotAsSvg() {
    const QString path = Dialogs.savePlotFile(this, QStringLiteral("svg"));
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FailedSave(path, file);
    {
        const QRect area(QPoint(0, 0), plotArea()->size());
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(area.size());
        svg.setViewBox(area);
        svg.setResolution(96);  // so that viewers show it at the plot area's size
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        // The kept image draws a line of x = 5 in the pixel column from 5 to 6; half a
        // pixel across, the vector lines lie where the image's lines do.
        painter.translate(0.5, 0.5);
        // Before its first preparation the area is one colour.
        if (plotRecord_.Drawings() == 0) painter.fillRect(area, GBitMap.pixelColor(0, 0));
        // The record is replayed at the kept image's logical size, the same size the canvas used
        // when drawing.
        const QSize drawn = GBitMap.deviceIndependentSize().toSize();
        plotRecord_.Replay(painter, drawn.width(), drawn.height());
    }
    if (!file.commit()) FailedSave(path, file);
}

void TFGraphics::loadSeriesFile() {
    const QString path = Dialogs.openSeriesFile(this);
    if (path.isEmpty()) return;
    // A ReadSeriesFile failure throws before the memo or the encoding change.
    SeriesFileText file = ReadSeriesFile(path);
    memo(SeriesText)->setPlainText(file.text);
    // The encoding is kept, so the next save writes the file back in the encoding it was read in.
    SeriesFileEncoding = file.encoding;
}

void TFGraphics::saveSeriesFile() {
    QString path = Dialogs.saveSeriesFile(this);
    if (path.isEmpty()) return;
    // Any callable can supply saveSeriesFile, so a name that comes back without a suffix gets
    // ".txt" here as well.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
    WriteSeriesFile(path, memo(SeriesText)->toPlainText(), SeriesFileEncoding);
}

void TFGraphics::tickDrawSeriesByText() {
    // A memo holding only blanks or control characters unticks the series.
    const bool given = !IsBlankText(memo(SeriesText)->toPlainText());
    check(SeriesOn)->setChecked(given);
}

void TFGraphics::relabelIntervalEnds() {
    // For variable "t" the labels become "t1" and "t2". Compute quotes these labels in its error
    // messages.
    edit(IntervalStartName)->setText(edit(Variable)->text() + QLatin1Char('1'));
    edit(IntervalEndName)->setText(edit(Variable)->text() + QLatin1Char('2'));
    // The interval ends are announced by the names in front of them.
    for (GraphControl e : {IntervalStartName, IntervalStart})
        edit(e)->setAccessibleName(edit(IntervalStartName)->text());
    for (GraphControl e : {IntervalEndName, IntervalEnd})
        edit(e)->setAccessibleName(edit(IntervalEndName)->text());
}

void TFGraphics::chooseColorOf(TColorButton* button) {
    const QColor chosen = Dialogs.chooseColor(this, button->color());
    // An invalid colour means the dialog was cancelled. An unchanged colour skips setColor.
    if (chosen.isValid() && chosen != button->color()) button->setColor(chosen);
}

void TFGraphics::ShowPosition(QScrollBar* bar) {
    bar->setToolTip(QString::number(bar->value()));
}

namespace {

// Whether a key would type a character other than a digit.
bool TypesANonDigit(const QKeyEvent* key) {
    // Empty texts, control characters, DEL and Ctrl combinations pass, and so do digits. For
    // example, "a" or "-" counts as a non-digit, while Backspace, whose text is below space, does
    // not.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).unicode() >= ' ' && text.at(0) != QChar(127) &&
           !(key->modifiers() & Qt::ControlModifier) &&
           !(text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'));
}

}  // namespace

// Carries out the behaviours of the watched control's row.
bool TFGraphics::eventFilter(QObject* watched, QEvent* event) {
    const Behaviours behaviours = filtered_.value(watched);
    switch (event->type()) {
        case QEvent::Enter:
            if (behaviours & Behaviour::PositionHintOnEnter)
                ShowPosition(static_cast<QScrollBar*>(watched));
            break;
        case QEvent::FocusOut:
            if (behaviours & Behaviour::RelabelsIntervalOnLeave) relabelIntervalEnds();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // In a memo, plain Enter is swallowed and Ctrl+Enter inserts a line break. Returning
            // true in both cases stops the key from reaching the dialog, such as its default
            // button.
            if (behaviours & Behaviour::EnterKeepsLine) {
                if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) break;
                if (key->modifiers() & Qt::ControlModifier)
                    static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            // Any key pressed in such a control unticks auto scaling, keys that type nothing
            // included, and this happens before the digit filter.
            if (behaviours & Behaviour::KeyUnticksAutoScale) check(AutoScale)->setChecked(false);
            // Returning true drops the key, so the control never receives the non-digit.
            if ((behaviours & Behaviour::DigitsOnly) && TypesANonDigit(key)) return true;
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zentu
