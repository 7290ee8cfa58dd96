// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window "Grafik Kokpit": the formula and its interval, the point series, the
// drawing settings, the plot area and the scale read-outs.
//
// Its controls are data (graph_window_table.h): BuildControls makes one control per row
// and connects each button to its command; code reaches a control by its role,
// control(GraphControl::Formula). Commands: "F(x) HESAPLA" samples the formula
// (TGraph::Compute) and lists the samples; "SERİ AL" reads the series memo into the model;
// "Grafik Çiz" scales automatically when asked, shows the grid read-outs and draws;
// "Grafik Temizle" prepares the plot area afresh; "Grafiği Panoya Kopyala" puts the plot on
// the clipboard; "<<" and ">>" load and save the series memo. The plot is drawn into the
// kept image GBitMap, which the plot area only shows, so the picture survives being covered
// or hidden. Each drawing since the last preparation of the area is also kept in a
// PlotRecord, as what it was drawn from, so the plot area's context menu can save the same
// plot as SVG with its lines as vectors, besides copying it and saving the kept image as PNG.
//
// The window is created once, hidden, and shown modally by the calculator window; closing it
// only hides it, so everything typed, computed and chosen stays for the next showing.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>
#include <functional>
#include <vector>

#include "graph/graph_controls.h"
#include "graph/graph_model.h"
#include "graph/graph_window_table.h"
#include "graph/plot_canvas.h"
#include "graph/plot_record.h"
#include "graph/series_file.h"
#include "ui/application.h"

class QLabel;
class QMenu;
class QStringListModel;

namespace zentu {

class Engine;

// The dialogs the window opens. Standard() gives the platform's and the program's general
// error box (ui::ShowErrorBox); tests put in their own.
struct GraphDialogs {
    std::function<QString(QWidget*)> openSeriesFile;  // empty when cancelled
    std::function<QString(QWidget*)> saveSeriesFile;  // empty when cancelled
    // The plot as "png" or "svg"; empty when cancelled.
    std::function<QString(QWidget*, const QString& format)> savePlotFile;
    std::function<QColor(QWidget*, const QColor&)> chooseColor;  // invalid when cancelled
    std::function<void(QWidget*, const QString&)> information;
    std::function<void(QWidget*, const QString&)> error;

    static GraphDialogs Standard();
};

class TFGraphics : public QDialog {
    Q_OBJECT
  public:
    explicit TFGraphics(Engine& engine, QWidget* parent = nullptr);

    // The number format of every number shown in the window and of the series numbers;
    // the system's by default.
    void setLocaleFormat(const QLocale& locale);

    // A control by its role, as the class it is made of (nullptr for another class).
    template <class W = QWidget>
    W* control(GraphControl role) const {
        return qobject_cast<W*>(controls_[IndexOf(role)]);
    }

    // ---- Commands: the buttons, the plot area's menu and the series memo run them ----
    void computeSamples();  // "F(x) HESAPLA": samples the formula, lists the samples
    void takeSeries();      // "SERİ AL": the series memo's pairs into the model
    void draw();            // "Grafik Çiz"
    void clearPlot();       // "Grafik Temizle": prepares the plot area afresh
    void copyPlot();        // "Grafiği Panoya Kopyala", "Panoya Kopyala"
    void savePlotAsPng();
    void savePlotAsSvg();
    void loadSeriesFile();  // "<<": a text file into the series memo
    void saveSeriesFile();  // ">>": the series memo into a text file
    // Ticks "Serileri Çiz" when the series memo holds more than blanks, unticks it otherwise.
    void tickDrawSeriesByText();
    // Names the interval ends by the variable: "x1" and "x2" for the variable "x".
    void relabelIntervalEnds();
    // Lets the user choose the colour of a colour button.
    void chooseColorOf(TColorButton* button);

    // The settings of the drawing controls as they stand.
    PlotSettings CurrentSettings() const;
    // The drawings kept for the SVG export.
    const PlotRecord& Recording() const { return plotRecord_; }
    // Item index of a list, or -1 when its text is not one of its items.
    static int SelectedIndex(const QComboBox* list);

    TGraph Graph;
    bool GraphCleared = false;
    QImage GBitMap;        // the plot, as drawn; the plot area shows it
    SurfaceState Surface;  // pen, brush and position carried between commands
    SeriesEncoding SeriesFileEncoding = SeriesEncoding::Plain;  // of the last file loaded
    GraphDialogs Dialogs = GraphDialogs::Standard();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Builds the controls of the table, ties the captions to their fields, names the
    // controls for assistive technology and connects the commands.
    void BuildControls();
    QWidget* MakeControl(const ControlRow& row, QWidget* parent);
    void NameControls(const std::vector<QLabel*>& labels);
    void ConnectControl(const ControlRow& row);
    void BuildPlotMenu();
    void ShowDefaultSampleCount();
    // A scroll bar's hint, once it is moved or the pointer enters it: its position.
    static void ShowPosition(QScrollBar* bar);

    // The controls of one kind by their roles.
    QLineEdit* edit(GraphControl role) const { return control<QLineEdit>(role); }
    QPlainTextEdit* memo(GraphControl role) const { return control<QPlainTextEdit>(role); }
    QComboBox* list(GraphControl role) const { return control<QComboBox>(role); }
    QCheckBox* check(GraphControl role) const { return control<QCheckBox>(role); }
    QScrollBar* bar(GraphControl role) const { return control<QScrollBar>(role); }
    TColorButton* colorButton(GraphControl role) const { return control<TColorButton>(role); }
    TPaintBox* plotArea() const { return control<TPaintBox>(GraphControl::PlotArea); }

    // Inside the draw command: the scale factors that fit the samples and the series.
    void autoScale();
    // Draws a step on the kept image and shows the result, also when the drawing fails
    // halfway, and keeps the step in the record.
    void Paint(PlotRecord::Step step, const PlotSettings& settings);
    void ShowReadOuts();
    void ShowFactor(QLineEdit* box, double factor);
    QString NumberText(long double v) const;
    std::string DecimalSeparator() const;

    Engine& engine_;
    QLocale locale_ = QLocale::system();
    // Where the errors of the commands go: Dialogs.error, read when an error comes.
    ui::ErrorSink errors_;
    std::array<QWidget*, kGraphControlCount> controls_{};  // by role
    // What the event filter does for each control it watches.
    QHash<const QObject*, Behaviours> filtered_;
    QMenu* plotMenu_ = nullptr;  // the plot area's context menu
    QStringListModel* samplesList_ = nullptr;
    PlotRecord plotRecord_;  // the drawings on GBitMap since its last preparation
};

}  // namespace zentu
