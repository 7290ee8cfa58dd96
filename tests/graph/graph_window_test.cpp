// SPDX-License-Identifier: GPL-3.0-or-later
// The "Grafik Kokpit" window: creation, the commands, auto scaling and its read-outs, the
// kept plot image, series files, and the small handlers. Dialogs go through the window's
// hooks; a watchdog closes any modal window that still opens and fails the test, unless
// the test works that window itself (the standard save dialogs).
#include "graph/graph_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStringEncoder>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdlib>
#include <new>

#include "engine/engine.h"
#include "ui/application.h"

using namespace zentu;

namespace {

// One modal window the watchdog closed by itself. The text and icon are filled only when the
// window is a QMessageBox; otherwise text stays empty and icon stays -1.
struct SeenBox {
    QString className;
    QString title;
    QString text;
    int icon = -1;
};

// The process's resident memory in kB (VmRSS of /proc/self/status), -1 when unknown.
long ResidentKilobytes() {
    // Reads the Linux proc file; on a system without it, the open fails and the caller gets -1.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

#ifdef ZENTU_SANITIZED
// Redraws in the memory test; each one replays 65,536 samples, so the slower sanitizer build does
// fewer.
constexpr int kDrawings = 20;  // the unoptimised sanitizer build
#else
constexpr int kDrawings = 100;
#endif

// The UTF-16 bytes of a text, without a mark, by Qt's own encoder.
QByteArray Utf16(const QString& text, bool little) {
    // The encoder is made without the byte-order-mark flag, so tests prepend the mark bytes
    // themselves where a row needs one.
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return encoder.encode(text);
}

}  // namespace

// Each test slot gets a fresh engine and window from init(). Dialogs are answered through the
// window's Dialogs hooks. A 50 ms watchdog timer keeps firing inside nested modal event loops, so
// any real modal window is recorded and closed instead of blocking the run.
class GraphWindowTest : public QObject {
    Q_OBJECT

  private:
    // Created before the window in init(), because the window is built on a reference to it.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<TFGraphics> w;
    QStringList infos;
    QStringList errors;
    // openPath, savePath and chosenColour are what the hooks return. init() does not reset them,
    // so each test that relies on one sets it first. An empty openPath stands for a cancelled open
    // dialog, and an invalid colour for a cancelled colour dialog.
    QString openPath;
    QString savePath;
    QColor chosenColour;
    QTimer watchdog;
    // A test that works a real dialog answers it here; true when it has done so.
    std::function<bool(QWidget*)> answer;
    // Filled by the watchdog. cleanup() fails the test when it is not empty, unless boxExpected
    // was set.
    QList<SeenBox> seen;
    bool boxExpected = false;
    QTemporaryDir dir;

    // A control of the window by its control name; a missing one stops the test program.
    template <class W>
    W* Find(const QString& name) const {
        // Finds by object name anywhere under the window. The first match of type W is returned,
        // so uniqueness is checked separately in controlsCarryTheirNames.
        W* found = w->findChild<W*>(name);
        // qFatal ends the whole test program, not just this slot, so a renamed control shows at
        // once rather than as a null dereference later.
        if (found == nullptr)
            qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
        return found;
    }
    QLineEdit* lineEdit(const QString& name) const { return Find<QLineEdit>(name); }
    QPlainTextEdit* textEdit(const QString& name) const { return Find<QPlainTextEdit>(name); }
    QPushButton* button(const QString& name) const { return Find<QPushButton>(name); }
    TColorButton* colorButton(const QString& name) const { return Find<TColorButton>(name); }
    QScrollBar* scrollBar(const QString& name) const { return Find<QScrollBar>(name); }
    QComboBox* comboBox(const QString& name) const { return Find<QComboBox>(name); }
    QCheckBox* checkBox(const QString& name) const { return Find<QCheckBox>(name); }
    QWidget* widget(const QString& name) const { return Find<QWidget>(name); }
    QMenu* menu(const QString& name) const { return Find<QMenu>(name); }
    QAction* action(const QString& name) const { return Find<QAction>(name); }

    // Fills the formula, both interval ends and the sample count, then presses compute. The count
    // is the number of steps, so "10" gives 11 samples. A refused compute reports through the
    // error hook into errors rather than failing here.
    void SetUpFunction(const char* formula, const char* from, const char* to,
                       const char* samples = "10") {
        textEdit("mFormula")->setPlainText(QString::fromUtf8(formula));
        lineEdit("eex1")->setText(QString::fromUtf8(from));
        lineEdit("eex2")->setText(QString::fromUtf8(to));
        lineEdit("eSample")->setText(QString::fromUtf8(samples));
        button("bCalculate")->click();
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        // An empty path signals a failed write; callers check it with QVERIFY before use.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return path;
    }
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        // A marker instead of empty bytes, so a missing file cannot compare equal to an expected
        // empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The stroke colours of the lines in an SVG: the curves, grid and axes (the area's
    // rectangles are paths).
    static QStringList LineStrokes(const QByteArray& svg) {
        // Stroke colours are inherited in SVG. The stack holds the stroke in force at each open
        // element, with "none" at the root.
        QStringList strokes;
        QXmlStreamReader xml(svg);
        QStringList groupStroke{"none"};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto stroke = xml.attributes().value("stroke");
                // An element without its own stroke pushes its parent's, so every start has a
                // matching entry to pop at its end. For example, <g
                // stroke="#0000ff"><polyline/></g> records "#0000ff" for the polyline.
                groupStroke << (stroke.isEmpty() ? groupStroke.back() : stroke.toString());
                if (xml.name() == u"polyline") strokes << groupStroke.back();
            } else if (xml.isEndElement()) {
                groupStroke.removeLast();
            }
        }
        // On a parse error, the result is one entry naming the error. No expected colour can match
        // it, and it shows up in the failure message.
        return xml.hasError() ? QStringList{"<" + xml.errorString() + ">"} : strokes;
    }
    // Whether a pixel within 2 of `at` is close to `colour`.
    static bool Near(const QImage& image, QPoint at, const QColor& colour) {
        // Searches the 5×5 block around the point. Antialiasing and rounding can shift a rendered
        // line by a pixel or two.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = image.pixelColor(at + QPoint(dx, dy));
                // Each channel must be within 80 of the wanted colour. For example, a rendered
                // (20, 30, 230) counts as near blue (0, 0, 255).
                if (std::abs(c.red() - colour.red()) < 80 &&
                    std::abs(c.green() - colour.green()) < 80 &&
                    std::abs(c.blue() - colour.blue()) < 80)
                    return true;
            }
        return false;
    }
    int CountColour(const QColor& c) const {
        int n = 0;
        for (int y = 0; y < w->GBitMap.height(); ++y)
            for (int x = 0; x < w->GBitMap.width(); ++x) n += w->GBitMap.pixelColor(x, y) == c;
        return n;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Connected once for the whole run. init() starts the timer and cleanup() stops it, so the
        // check covers each test body, including nested loops of modal dialogs opened by clicks.
        connect(&watchdog, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            // A hook that answers, such as a progress dialog left to finish, leaves the window
            // open and unrecorded.
            if (answer && answer(modal)) return;
            SeenBox box{modal->metaObject()->className(), modal->windowTitle(), {}, -1};
            if (auto* m = qobject_cast<QMessageBox*>(modal)) {
                box.text = m->text();
                box.icon = m->icon();
            }
            seen.append(box);
            // done(0) ends a dialog's exec() loop with a rejected result, so the code that opened
            // it returns as if cancelled. Other modal widgets are only closed.
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(0);
            else
                modal->close();
        });
    }

    void init() {
        answer = nullptr;
        // A new engine and window per slot, so settings, samples, series and the kept image never
        // carry over between tests.
        engine = std::make_unique<Engine>();
        w = std::make_unique<TFGraphics>(*engine);
        // The C locale fixes "." as the decimal separator for every read-out the tests compare.
        // Tests switch to German where they check the comma.
        w->setLocaleFormat(QLocale::c());
        infos.clear();
        errors.clear();
        seen.clear();
        boxExpected = false;
        // The hooks replace the real dialogs. Messages land in infos and errors, and file and
        // colour choices come from the members.
        w->Dialogs.information = [this](QWidget*, const QString& t) { infos << t; };
        w->Dialogs.error = [this](QWidget*, const QString& t) { errors << t; };
        w->Dialogs.openSeriesFile = [this](QWidget*) { return openPath; };
        w->Dialogs.saveSeriesFile = [this](QWidget*) { return savePath; };
        w->Dialogs.chooseColor = [this](QWidget*, const QColor&) { return chosenColour; };
        watchdog.start(50);
    }

    void cleanup() {
        // Stopped before the window is destroyed, so no tick runs against a half-destroyed window.
        watchdog.stop();
        w.reset();
        if (!boxExpected) {
            QStringList names;
            for (const SeenBox& b : seen) names << b.className + " \"" + b.title + "\"";
            // Names each unexpected modal window by its class and title in the failure message.
            QVERIFY2(seen.isEmpty(), qPrintable("modal window opened: " + names.join(", ")));
        }
    }

    void creation() {
        QCOMPARE(w->windowTitle(), QString("Grafik Kokpit"));
        // 657×233 is the plot area's size (checked below). The auto scale rows and pixel positions
        // in later tests are worked from it.
        QCOMPARE(w->size(), QSize(852, 582));
        QVERIFY(w->isHidden());
        QCOMPARE(lineEdit("eSample")->text(), QString("1000"));
        QCOMPARE(comboBox("cGridBicim")->currentText(), QString("Noktalı"));
        QCOMPARE(comboBox("cSeriStil")->currentText(), QString("Daire"));
        QCOMPARE(comboBox("GrafBicim")->currentText(), QString("Nokta"));
        QCOMPARE(comboBox("XYBicim")->count(), 5);
        QCOMPARE(comboBox("XYBicim")->itemText(4), QString("Kesikli/Noktalı Noktalı"));
        QCOMPARE(comboBox("cScaleStil")->currentText(), QString("Max"));
        for (QLineEdit* e : {lineEdit("xX"), lineEdit("xY"), lineEdit("SxX"), lineEdit("SxY")})
            QCOMPARE(e->text(), QString("1.0"));
        QCOMPARE(lineEdit("xa")->text(), QString("t1="));
        QCOMPARE(lineEdit("xb")->text(), QString("t2="));
        QCOMPARE(colorButton("bcAlanRenk")->color(), QColor(192, 220, 192));
        QCOMPARE(colorButton("bDRenk")->color(), QColor(255, 255, 0));
        QCOMPARE(colorButton("GridRenk")->color(), QColor(128, 128, 128));
        QCOMPARE(colorButton("SeriColor")->color(), QColor(128, 0, 0));
        QCOMPARE(colorButton("SeriMarkColor")->color(), QColor(255, 0, 0));
        QCOMPARE(colorButton("BezierColor")->color(), QColor(0, 128, 0));
        QCOMPARE(colorButton("GrafRenk")->color(), QColor(0, 0, 0));
        QCOMPARE(scrollBar("scDecimal")->value(), 3);
        QCOMPARE(scrollBar("scDecimal")->toolTip(), QString("Ondalık Gösterim"));
        QCOMPARE(button("SLoadFile")->toolTip(), QString("Dosyadan al"));
        QVERIFY(checkBox("ScaleOk")->isChecked());
        QVERIFY(checkBox("cGridCiz")->isChecked());
        QVERIFY(!checkBox("cSeriDraw")->isChecked());
        QCOMPARE(comboBox("FuncSeries")->count(), 0);
        // Before any drawing the x factor is 1, which is also why the scale boxes read "1.0".
        QCOMPARE(w->Graph.ScX, 1.0);
        // With four grid steps, this area gives the 164 px (657/4, rounded down) and 58 px (233/4,
        // rounded down) per step that appear in the grid read-outs.
        QCOMPARE(widget("GBox2")->size(), QSize(657, 233));
        const PlotSettings s = w->CurrentSettings();
        QCOMPARE(s.gridPenStyle, 1);
        QCOMPARE(s.gridCount, 4);
        QCOMPARE(s.markerShape, 0);
    }

    // Each control carries its control name, on a control of its kind, and no other does.
    void controlsCarryTheirNames_data() {
        // kind is a class name, checked with QObject::inherits, so classes inside the namespace
        // carry the "zentu::" prefix.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("page") << "QTabWidget" << QStringList{"pgGraph"};
        QTest::newRow("panels") << "QFrame" << QStringList{"Panel1", "Panel2", "Panel3"};
        QTest::newRow("groups") << "QGroupBox"
                                << QStringList{"GroupBox2", "GroupBox3", "GroupBox4",
                                               "GroupBox5", "GroupBox6", "GroupBox7",
                                               "GroupBox8", "GroupBox9", "GroupBox11"};
        QTest::newRow("edits") << "QLineEdit"
                               << QStringList{"ca",         "eca",       "cb",        "ecb",
                                              "eSample",    "xa",        "eex1",      "xb",
                                              "eex2",       "FName",     "FVar",      "Edit3",
                                              "xX",         "xY",        "SxX",       "SxY",
                                              "Edit1",      "Edit2",     "Edit4",     "Edit5",
                                              "Edit6",      "Edit7",     "eGridValX", "eGridValY",
                                              "eGridSValX", "eGridSValY"};
        QTest::newRow("memos") << "QPlainTextEdit" << QStringList{"mFormula", "mData"};
        QTest::newRow("buttons") << "QPushButton"
                                 << QStringList{"bCalculate", "SLoadFile", "SSaveFile",  "bGetData",
                                                "bGrafClear", "bGrafDraw", "bCopyBitMap"};
        QTest::newRow("colour buttons")
            << "zentu::TColorButton"
            << QStringList{"bcAlanRenk", "bDRenk",    "GrafRenk",      "XYRenk",
                           "GridRenk",   "SeriColor", "SeriMarkColor", "BezierColor"};
        QTest::newRow("scroll bars")
            << "QScrollBar"
            << QStringList{"scDecimal",  "scDKalinlik",  "GrafKalinlik", "XYKalinlik",
                           "GridSayisi", "GridKalinlik", "SeriMark"};
        QTest::newRow("lists") << "QComboBox"
                               << QStringList{"GrafBicim",  "XYBicim",    "xorj",
                                              "yorj",       "cGridBicim", "cSeriStil",
                                              "cScaleStil", "FuncSeries"};
        QTest::newRow("check boxes")
            << "QCheckBox" << QStringList{"cGridCiz", "ScaleOk", "cSeriDraw", "cBezierDraw"};
        QTest::newRow("plot area") << "zentu::TPaintBox" << QStringList{"GBox2"};
        QTest::newRow("plot menu") << "QMenu" << QStringList{"pmGBox2"};
    }

    void controlsCarryTheirNames() {
        QFETCH(QString, kind);
        QFETCH(QStringList, names);
        for (const QString& name : names) {
            // findChildren over QWidget counts a name on any widget kind, so a second control
            // carrying the same name fails the size check.
            const QList<QWidget*> found = w->findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, qPrintable(name));
            QVERIFY2(found[0]->inherits(qPrintable(kind)), qPrintable(name));
        }
    }

    void computeListsTheSamples() {
        // From 0 to 10 in 4 steps there are 5 samples, 2.5 apart. Entry 1 is t = 2.5 with t*t =
        // 6.25, shown as "[index: t ; value]".
        SetUpFunction("t*t", "0", "10", "4");
        QVERIFY(errors.isEmpty());
        QCOMPARE(comboBox("FuncSeries")->count(), 5);
        QCOMPARE(comboBox("FuncSeries")->itemText(1), QString("[1: 2.5 ; 6.25]"));
        scrollBar("scDecimal")->setValue(1);  // 6.25 goes to the even 6.2
        button("bCalculate")->click();
        QCOMPARE(comboBox("FuncSeries")->itemText(1), QString("[1: 2.5 ; 6.2]"));
        w->setLocaleFormat(QLocale(QLocale::German));
        // The list is rebuilt on compute with the current locale, so the comma appears only after
        // a new compute.
        button("bCalculate")->click();
        QCOMPARE(comboBox("FuncSeries")->itemText(1), QString("[1: 2,5 ; 6,2]"));
    }

    // A refused compute leaves the list and the samples as they were.
    void refusedComputeChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("count not a number") << "eSample" << ""      << "'' geçerli bir tam sayı değil";
        QTest::newRow("count too large")    << "eSample" << "70000" << "Örnekleme 0 ile 65535 arasında olmalı.";
        QTest::newRow("interval start")     << "eex1"    << "abc"   << "Geçersiz değer (t1=): Yazım Hatası...";
        QTest::newRow("interval end")       << "eex2"    << "2,5"   << "Geçersiz değer (t2=): Yazım hatası...";
        QTest::newRow("first constant")     << "eca"     << "LN(0)" << "Geçersiz değer (_a): Yazım Hatası...";
        QTest::newRow("second constant")    << "ecb"     << "(1"    << "Geçersiz değer (_b): Geçersiz parantez...";
        // clang-format on
    }

    void refusedComputeChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The kept state: 5 samples of "t", whose entry 1 is 2.5. A compute of "t*2" that went
        // through would make it 5.
        SetUpFunction("t", "0", "10", "4");
        lineEdit(field)->setText(text);
        textEdit("mFormula")->setPlainText("t*2");
        // Each row breaks one input. The compute must refuse before sampling, report exactly one
        // message, and keep the old list and samples.
        button("bCalculate")->click();
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(comboBox("FuncSeries")->count(), 5);
        QCOMPARE(comboBox("FuncSeries")->itemText(1), QString("[1: 2.5 ; 2.5]"));
        QCOMPARE(w->Graph.FXY.size(), size_t(5));
        QCOMPARE(w->Graph.FXY[1].y, 2.5);
    }

    // The interval ends are named by their labels, which follow the variable.
    void intervalErrorNamesTheLabel() {
        // The labels update on focus-out, so the test sends that event rather than just setting
        // the text.
        lineEdit("FVar")->setText("x");
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(lineEdit("FVar"), &out);
        // The end "1/0" fails, and the message names the end by its current label "x2" rather than
        // "t2=".
        SetUpFunction("x", "0", "1/0");
        QCOMPARE(errors, QStringList{"Geçersiz değer (x2): Yazım Hatası..."});
    }

    // Failed samples are listed with the engine's message and not drawn.
    // Every handler of the window runs guarded: what escapes one, a colour dialog's failure
    // as much as a command's, reaches the window's error dialog and nothing changes.
    void errorsOfEveryHandlerReachTheErrorDialog() {
        // A throw of a non-standard type gives the generic message, and the colour button keeps
        // its colour.
        w->Dialogs.chooseColor = [](QWidget*, const QColor&) -> QColor { throw 42; };
        colorButton("GrafRenk")->click();
        QCOMPARE(errors, QStringList{"Beklenmeyen hata"});
        QCOMPARE(colorButton("GrafRenk")->color(), QColor(0, 0, 0));
        // A std::bad_alloc gives a separate out-of-memory message. Errors accumulate across both
        // clicks.
        w->Dialogs.openSeriesFile = [](QWidget*) -> QString { throw std::bad_alloc(); };
        button("SLoadFile")->click();
        QCOMPARE(errors, (QStringList{"Beklenmeyen hata", "Yetersiz bellek"}));
    }

    void failedSamplesAreListedAndLeftOut() {
        // Blue curve in the line style, so its pixels can be told apart from the black axes and
        // grid when counted below.
        chosenColour = QColor(0, 0, 255);
        colorButton("GrafRenk")->click();
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        // From -1 to 1 in 100 steps, each step is 0.02. Entry 49 is -1 + 49 × 0.02 = -0.02, where
        // SQRT fails; entry 100 is t = 1.
        SetUpFunction("SQRT(t)", "-1", "1", "100");
        QCOMPARE(comboBox("FuncSeries")->itemText(0), QString("[0: -1 ; Yazım Hatası...]"));
        QCOMPARE(comboBox("FuncSeries")->itemText(49), QString("[49: -0.02 ; Yazım Hatası...]"));
        QCOMPARE(comboBox("FuncSeries")->itemText(100), QString("[100: 1 ; 1]"));
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        // Origin (328, 116), 164 pixels per unit in x: nothing left of the y axis.
        int left = 0, right = 0;
        // The x factor is 328 / (1 - (-1)) = 164 px per unit. Failed samples from -1 up to -0.02
        // must leave no blue left of column 327.
        for (int y = 0; y < 233; ++y)
            for (int x = 0; x < 657; ++x)
                (x < 327 ? left : right) += w->GBitMap.pixelColor(x, y) == QColor(0, 0, 255);
        QCOMPARE(left, 0);
        QVERIFY(right > 160);
    }

    void autoScale_data() {
        // Rows pair a formula, interval and scale style with the factors and grid read-outs they
        // give on a 657×233 area, with the origin at (328, 116).
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("scX");
        QTest::addColumn<double>("scY");
        QTest::addColumn<QString>("readX");
        QTest::addColumn<QString>("readY");
        // clang-format off
        QTest::newRow("t, Max")                  << "t"  << "0"  << "10"   << "Max" << 32.8  << 11.6  << "164px/5"    << "58px/5";
        QTest::newRow("-t, Max: below the axis") << "-t" << "0"  << "10"   << "Max" << 32.8  << 11.6  << "164px/5"    << "58px/5";
        // With Ort, the y factor uses the mean instead: the mean of t over 0..10 is 5, so 116 / 5
        // = 23.2, and 58 / 23.2 = 2.5.
        QTest::newRow("t, Ort")                  << "t"  << "0"  << "10"   << "Ort" << 32.8  << 23.2  << "164px/5"    << "58px/2.5";
        QTest::newRow("0..1000 spreads")         << "t"  << "0"  << "1000" << "Max" << 0.328 << 0.116 << "164px/500"  << "58px/500";
        // A zero range or zero mean would divide by zero, so the factor falls back to 10. The y
        // read-out becomes 58 / 10 = 5.8.
        QTest::newRow("zero y keeps 10")         << "0"  << "0"  << "10"   << "Max" << 32.8  << 10.0  << "164px/5"    << "58px/5.8";
        QTest::newRow("zero mean keeps 10")      << "0"  << "0"  << "10"   << "Ort" << 32.8  << 10.0  << "164px/5"    << "58px/5.8";
        QTest::newRow("zero x range keeps 10")   << "t"  << "5"  << "5"    << "Max" << 10.0  << 23.2  << "164px/16.4" << "58px/2.5";
        // A reversed interval gives a negative span, so the x factor is -32.8 and the read-out -5.
        QTest::newRow("reversed interval")       << "t"  << "10" << "0"    << "Max" << -32.8 << 11.6  << "164px/-5"   << "58px/5";
        QTest::newRow("no style keeps 10")       << "t"  << "0"  << "10"   << "Mx"  << 32.8  << 10.0  << "164px/5"    << "58px/5.8";
        // Samples at t < 0 fail, so only the y values of 2 count: Ort gives 116 / 2 = 58. The x
        // factor is still from the interval: 328 / 2 = 164.
        QTest::newRow("gaps left out")           << "2+SQRT(t)*0" << "-1" << "1" << "Ort" << 164.0 << 58.0 << "164px/1" << "58px/1";
        // clang-format on
    }

    void autoScale() {
        QFETCH(QString, formula);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, style);
        QFETCH(double, scX);
        QFETCH(double, scY);
        QFETCH(QString, readX);
        QFETCH(QString, readY);
        SetUpFunction(formula.toUtf8(), from.toUtf8(), to.toUtf8());
        comboBox("cScaleStil")->setCurrentText(style);
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        QCOMPARE(w->Graph.ScX, scX);
        QCOMPARE(w->Graph.ScY, scY);
        QCOMPARE(lineEdit("eGridValX")->text(), readX);
        QCOMPARE(lineEdit("eGridValY")->text(), readY);
        // The scale boxes show the factors at up to 15 significant digits, so they match the data
        // exactly.
        QCOMPARE(lineEdit("xX")->text(), QString::number(scX, 'g', 15));
        QCOMPARE(lineEdit("xY")->text(), QString::number(scY, 'g', 15));
    }

    void curveBelowTheAxisIsDrawn() {
        SetUpFunction("-t", "0", "10");
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        // Negative values go below the axis. At t = 1, x = 328 + 32.8 ≈ 361 and y = 116 + 11.6 ≈
        // 128. At t = 5, x = 328 + 164 = 492 and y = 116 + 58 = 174.
        QCOMPARE(w->GBitMap.pixelColor(361, 128), QColor(0, 0, 0));  // t = 1
        QCOMPARE(w->GBitMap.pixelColor(492, 174), QColor(0, 0, 0));  // t = 5
    }

    void readOutsUseTheUsersSeparator() {
        w->setLocaleFormat(QLocale(QLocale::German));
        SetUpFunction("t", "0", "10");
        button("bGrafDraw")->click();
        QCOMPARE(lineEdit("xX")->text(), QString("32,8"));
        QCOMPARE(lineEdit("xY")->text(), QString("11,6"));
        comboBox("cScaleStil")->setCurrentText("Ort");
        button("bGrafDraw")->click();
        QCOMPARE(lineEdit("eGridValY")->text(), QString("58px/2,5"));
    }

    void autoScaleOffKeepsTheFactors() {
        SetUpFunction("t", "0", "10");
        // With auto scale off, the factors stay at 1. The read-outs then give 164 and 58 units per
        // grid step, and the scale box keeps its "1.0".
        checkBox("ScaleOk")->setChecked(false);
        button("bGrafDraw")->click();
        QCOMPARE(lineEdit("eGridValX")->text(), QString("164px/164"));
        QCOMPARE(lineEdit("eGridValY")->text(), QString("58px/58"));
        QCOMPARE(lineEdit("eGridSValX")->text(), QString("164px/164"));
        QCOMPARE(lineEdit("xX")->text(), QString("1.0"));
    }

    void singleSeriesPoint() {
        textEdit("mData")->setPlainText("(3,4)");
        button("bGetData")->click();
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        // Series factors are kept apart from the function's (DScX/DScY against ScX/ScY). 58 / 29 =
        // 2 gives the y read-out.
        QCOMPARE(w->Graph.DScX, 164.0);
        QCOMPARE(w->Graph.DScY, 29.0);
        QCOMPARE(lineEdit("SxX")->text(), QString("164"));
        QCOMPARE(lineEdit("SxY")->text(), QString("29"));
        QCOMPARE(lineEdit("eGridSValX")->text(), QString("164px/1"));
        QCOMPARE(lineEdit("eGridSValY")->text(), QString("58px/2"));
        QCOMPARE(lineEdit("xX")->text(), QString("1.0"));  // no samples: the function's boxes stay
    }

    void emptyPlotShowsTheInformationBox() {
        button("bGrafDraw")->click();
        QCOMPARE(infos, QStringList{"Hesaplanan bir fonksiyon ya da bir seri bulunmuyor..."});
        QCOMPARE(errors, QStringList());
        // The area is prepared even when there is nothing to draw, so the flag is set although
        // only the information box is shown.
        QVERIFY(w->GraphCleared);  // the area was prepared before the check
        QCOMPARE(lineEdit("eGridValX")->text(), QString());
    }

    void drawingsAddUpUntilCleared() {
        // The second curve is drawn over the first without clearing, so both colours must be
        // present in the kept image.
        SetUpFunction("t", "0", "10", "100");
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        button("bGrafDraw")->click();
        w->Dialogs.chooseColor = [](QWidget*, const QColor&) { return QColor(0, 0, 255); };
        colorButton("GrafRenk")->click();
        SetUpFunction("10-t", "0", "10", "100");
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        QVERIFY(CountColour(QColor(0, 0, 255)) > 100);
        // The black threshold is more than a line across the area's width and one down its height
        // together. The first black curve must add to it.
        QVERIFY(CountColour(QColor(0, 0, 0)) > 657 + 233 + 100);  // the first curve stays
        button("bGrafClear")->click();
        // Clearing replaces the kept image, so no pixel of the blue curve remains.
        QCOMPARE(CountColour(QColor(0, 0, 255)), 0);
    }

    void plotSurvivesHidingAndGoesToTheClipboard() {
        SetUpFunction("t*t", "-5", "5", "100");
        button("bGrafDraw")->click();
        // A deep copy, so later changes to GBitMap cannot change the reference.
        const QImage drawn = w->GBitMap.copy();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->GraphCleared);  // showing the window makes the next drawing start afresh
        w->hide();
        w->show();
        // Hiding and showing again keeps the kept image unchanged. What the area paints on screen
        // and what the copy button puts on the clipboard are both that same image.
        QCOMPARE(w->GBitMap, drawn);
        QCOMPARE(widget("GBox2")->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
        button("bCopyBitMap")->click();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 drawn);
        w->hide();
    }

    // A range that a double cannot hold scales as no range at all: by 10. Whatever the
    // factors, a drawing with a point to draw ends without an error box.
    void rangesBeyondTheDoublesDraw() {
        chosenColour = QColor(0, 0, 255);
        colorButton("GrafRenk")->click();
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        // A span of 2E308 overflows a double to infinity. The x scale then falls back to 10, the
        // same as for no range at all.
        SetUpFunction("t", "-1E308", "1E308");
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        QCOMPARE(w->Graph.ScX, 10.0);
        QCOMPARE(lineEdit("xX")->text(), QString("10"));
        // At that scale the curve is the x axis itself, across the whole area.
        QVERIFY(CountColour(QColor(0, 0, 255)) > 600);

        button("bGrafClear")->click();
        // t × 1E300 passes the double's range for the last samples, so the y range cannot be held
        // and the y factor falls back to 10.
        SetUpFunction("t*1E300", "0", "1E10");  // the last samples are beyond the doubles
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
        QCOMPARE(w->Graph.ScY, 10.0);
        QVERIFY(CountColour(QColor(0, 0, 255)) > 100);

        checkBox("ScaleOk")->setChecked(false);
        SetUpFunction("t", "0", "10");
        // Auto scale is off here, so this huge factor is used as set. The drawing must still end
        // without an error box.
        w->Graph.ScY = 1e300;
        button("bGrafDraw")->click();
        QCOMPARE(errors, QStringList());
    }

    void seriesMemo() {
        textEdit("mData")->setPlainText("(1,2)");
        // Setting the memo's text ticks the draw box when the text has something other than
        // blanks, and unticks it when it does not.
        QVERIFY(checkBox("cSeriDraw")->isChecked());
        button("bGetData")->click();
        QCOMPARE(w->Graph.DataXY.size(), size_t(1));
        textEdit("mData")->setPlainText(" \n\t ");
        QVERIFY(!checkBox("cSeriDraw")->isChecked());
        textEdit("mData")->setPlainText("");
        button("bGetData")->click();
        // "Take data" with an empty memo keeps the earlier series. An invalid pair reports the
        // offending part and also keeps it.
        QCOMPARE(w->Graph.DataXY.size(), size_t(1));  // an empty memo keeps the series
        textEdit("mData")->setPlainText("(1,2)(5)");
        button("bGetData")->click();
        QCOMPARE(errors, QStringList{"Geçersiz seri verisi: (5)"});
        QCOMPARE(w->Graph.DataXY.size(), size_t(1));
        w->setLocaleFormat(QLocale(QLocale::German));
        textEdit("mData")->setPlainText("(1,2,5)");
        // Under the German locale, the comma is the decimal separator, so "(1,2,5)" reads as the
        // point (1, 2.5).
        button("bGetData")->click();
        QCOMPARE(w->Graph.DataXY[0].y, 2.5);
    }

    void seriesFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QByteArray>("saved");
        // Line breaks are read as LF in the memo whatever they were in the file. Saving writes
        // CRLF with the same encoding and mark the file was loaded in.
        const QString text = QString::fromUtf8("(1,2)\n(3,4) ç");
        const QString crlf = QString::fromUtf8("(1,2)\r\n(3,4) ç");
        QTest::newRow("UTF-8 with mark")
            << "\xEF\xBB\xBF" + crlf.toUtf8() << text << "\xEF\xBB\xBF" + crlf.toUtf8();
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + Utf16(crlf, true) << text
                                   << QByteArray("\xFF\xFE") + Utf16(crlf, true);
        // An LF-only file comes back from the save with CRLF breaks.
        QTest::newRow("UTF-16 BE, LF breaks") << QByteArray("\xFE\xFF") + Utf16(text, false) << text
                                              << QByteArray("\xFE\xFF") + Utf16(crlf, false);
        QTest::newRow("no mark, UTF-8") << crlf.toUtf8() << text << crlf.toUtf8();
        // Without a mark and with bytes that are not valid UTF-8, the file is read as
        // Windows-1254. A lone CR also counts as a line break.
        QTest::newRow("no mark, Windows-1254")
            << QByteArray("(1,2)\r(3,4) \xE7") << text << QByteArray("(1,2)\r\n(3,4) \xE7");
        QTest::newRow("Windows-1254, Turkish letters")
            << QByteArray("(1,2) \xFE \xF0 \xFD \xDD \xDE \xD0\r\n")
            << QString::fromUtf8("(1,2) ş ğ ı İ Ş Ğ\n")
            << QByteArray("(1,2) \xFE \xF0 \xFD \xDD \xDE \xD0\r\n");
        QTest::newRow("UTF-16 LE, Turkish letters and a second mark")
            << QByteArray("\xFF\xFE") + Utf16(QString::fromUtf8("ş\uFEFFĞ\r\n"), true)
            << QString::fromUtf8("ş\uFEFFĞ\n")
            << QByteArray("\xFF\xFE") + Utf16(QString::fromUtf8("ş\uFEFFĞ\r\n"), true);
        // Only the first UTF-8 mark is taken as the mark. The other two remain as U+FEFF
        // characters in the memo, and all the bytes are saved back unchanged.
        const QByteArray marks = QByteArray("\xEF\xBB\xBF").repeated(3) + QByteArray(110, '\x1B');
        QTest::newRow("three UTF-8 marks")
            << marks << QString(2, QChar(0xFEFF)) + QString(110, QChar(0x1B)) << marks;
        QTest::newRow("ends in a break")
            << QByteArray("(1,2)\n") << QString("(1,2)\n") << QByteArray("(1,2)\r\n");
        // An empty file loads an empty memo and saves as an empty file, with no mark added.
        QTest::newRow("empty") << QByteArray() << QString() << QByteArray();
    }

    void seriesFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, memo);
        QFETCH(QByteArray, saved);
        openPath = WriteFile("in.txt", bytes);
        QVERIFY(!openPath.isEmpty());
        button("SLoadFile")->click();
        QCOMPARE(errors, QStringList());
        QCOMPARE(textEdit("mData")->toPlainText(), memo);
        // The load goes through the same memo change, so the draw box follows whether the loaded
        // text is blank.
        QCOMPARE(checkBox("cSeriDraw")->isChecked(), !memo.trimmed().isEmpty());
        savePath = dir.filePath("out.txt");
        button("SSaveFile")->click();
        QCOMPARE(errors, QStringList());
        QCOMPARE(ReadFile(savePath), saved);
    }

    void saveKeepsTheEncodingOfTheLastLoad() {
        // With no load before it, the save is plain UTF-8, and the path without a suffix gets
        // ".txt".
        savePath = dir.filePath("plain");
        textEdit("mData")->setPlainText(QString::fromUtf8("(1,ş)"));
        button("SSaveFile")->click();
        QCOMPARE(ReadFile(dir.filePath("plain.txt")), QString::fromUtf8("(1,ş)").toUtf8());

        openPath = WriteFile("le.txt", QByteArray("\xFF\xFE") + Utf16("(1,2)", true));
        button("SLoadFile")->click();
        textEdit("mData")->setPlainText("(7,8)\n(9,0)");
        savePath = dir.filePath("le-out.txt");
        button("SSaveFile")->click();
        // After a UTF-16 LE load, a save writes its mark and encoding again, with CRLF breaks.
        QCOMPARE(ReadFile(savePath), QByteArray("\xFF\xFE") + Utf16("(7,8)\r\n(9,0)", true));

        openPath = WriteFile("plain-in.txt", "(1,2)");
        button("SLoadFile")->click();
        button("SSaveFile")->click();
        // A later load without a mark replaces the kept encoding, so this save is plain again.
        QCOMPARE(ReadFile(savePath), QByteArray("(1,2)"));

        // After a Windows-1254 load: what the code page holds is saved in it, a typed "π"
        // makes that save UTF-8, and the next save is Windows-1254 again.
        openPath = WriteFile("1254.txt", "(1,2) \xFE");
        button("SLoadFile")->click();
        QCOMPARE(textEdit("mData")->toPlainText(), QString::fromUtf8("(1,2) ş"));
        textEdit("mData")->setPlainText(QString::fromUtf8("(1,π) ş"));
        button("SSaveFile")->click();
        QCOMPARE(ReadFile(savePath), QString::fromUtf8("(1,π) ş").toUtf8());
        textEdit("mData")->setPlainText(QString::fromUtf8("(1,2) ğ"));
        button("SSaveFile")->click();
        QCOMPARE(ReadFile(savePath), QByteArray("(1,2) \xF0"));
        QCOMPARE(errors, QStringList());
    }

    void seriesFileErrorsKeepTheMemo_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // One byte over the limit must be refused before any reading, with the memo left alone.
        QTest::newRow("too large") << QByteArray(kMaxSeriesFileBytes + 1, '1') << "çok büyük";
    }

    // Damaged files load without losing their readable part.
    void damagedSeriesFilesLoadTheirReadablePart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<SeriesEncoding>("encoding");
        const QString bad(QChar::ReplacementCharacter);
        // 13 bytes: the mark plus an odd count of UTF-16 bytes. The incomplete final unit is
        // dropped, and "(1,2)" survives.
        QTest::newRow("UTF-16 LE missing its last byte")
            << QByteArray("\xFF\xFE(\0001\0,\0002\0)\0\n", 13) << "(1,2)"
            << SeriesEncoding::Utf16LE;
        // The code unit after the BE mark is a high surrogate with no low one after it, so it
        // becomes one replacement character followed by "(5,6)".
        QTest::newRow("UTF-16 BE lone surrogate") << QByteArray(
                                                         "\xFE\xFF\xD8\x00\x00(\x00"
                                                         "5\x00,\x00"
                                                         "6\x00)",
                                                         14)
                                                  << bad + "(5,6)" << SeriesEncoding::Utf16BE;
        QTest::newRow("broken UTF-8 after a mark")
            << QByteArray("\xEF\xBB\xBF(1,2)\xFF(3,4)") << "(1,2)" + bad + "(3,4)"
            << SeriesEncoding::Utf8Mark;
    }

    void damagedSeriesFilesLoadTheirReadablePart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(SeriesEncoding, encoding);
        openPath = WriteFile("damaged.txt", bytes);
        button("SLoadFile")->click();
        QVERIFY(errors.isEmpty());
        QCOMPARE(textEdit("mData")->toPlainText(), text);
        // The encoding is still recognised from the mark, so a later save writes that encoding
        // again.
        QCOMPARE(w->SeriesFileEncoding, encoding);
        button("bGetData")->click();
        QVERIFY(errors.isEmpty());
        // The readable pairs still parse, with the replacement characters around them.
        QVERIFY(w->Graph.DataXY.size() >= 1);
    }

    void seriesFileErrorsKeepTheMemo() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        textEdit("mData")->setPlainText("(1,2)");
        openPath = WriteFile("bad.txt", bytes);
        button("SLoadFile")->click();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(message), qPrintable(errors[0]));
        QCOMPARE(textEdit("mData")->toPlainText(), QString("(1,2)"));
        // A refused file also resets nothing into the kept encoding: it stays Plain, the encoding
        // of a window that has loaded no file.
        QCOMPARE(w->SeriesFileEncoding, SeriesEncoding::Plain);
    }

    void missingFilesAndFailedSaves() {
        textEdit("mData")->setPlainText("(1,2)");
        openPath = dir.filePath("none.txt");
        // A missing file and a path in a directory that does not exist each add one error message,
        // and neither touches the memo.
        button("SLoadFile")->click();
        savePath = dir.filePath("no-such-dir/out.txt");
        button("SSaveFile")->click();
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors[0].contains("açılamıyor"));
        QVERIFY(errors[1].contains("yazılamıyor"));
        QCOMPARE(textEdit("mData")->toPlainText(), QString("(1,2)"));
        // An empty path from the open hook is a cancel: no read and no message.
        openPath.clear();  // a cancelled dialog does nothing
        button("SLoadFile")->click();
        QCOMPARE(errors.size(), 2);
    }

    void variableLabelsFollowTheVariable() {
        lineEdit("FVar")->setText("x");
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(lineEdit("FVar"), &out);
        QCOMPARE(lineEdit("xa")->text(), QString("x1"));
        QCOMPARE(lineEdit("xb")->text(), QString("x2"));
    }

    void scaleBoxesTakeDigitsAndUntickAutoScale() {
        // A digit typed into a scale box is accepted and unticks auto scale, so the typed factor
        // takes effect.
        QTest::keyClick(lineEdit("xX"), Qt::Key_5);
        QVERIFY(!checkBox("ScaleOk")->isChecked());
        QCOMPARE(lineEdit("xX")->text(), QString("1.05"));
        // The sample count box drops letters and signs and keeps digits: "1000" plus '7' gives
        // "10007".
        QTest::keyClick(lineEdit("eSample"), Qt::Key_A);
        QTest::keyClick(lineEdit("eSample"), Qt::Key_Minus);
        QTest::keyClick(lineEdit("eSample"), Qt::Key_7);
        QCOMPARE(lineEdit("eSample")->text(), QString("10007"));
    }

    void enterDoesNotBreakTheFormula() {
        textEdit("mFormula")->setPlainText("t");
        textEdit("mFormula")->moveCursor(QTextCursor::End);
        // Plain Return does not add a line to the formula. Ctrl+Return does.
        QTest::keyClick(textEdit("mFormula"), Qt::Key_Return);
        QCOMPARE(textEdit("mFormula")->toPlainText(), QString("t"));
        QTest::keyClick(textEdit("mFormula"), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(textEdit("mFormula")->toPlainText(), QString("t\n"));
    }

    void colourButtons() {
        chosenColour = QColor(1, 2, 3);
        colorButton("XYRenk")->click();
        QCOMPARE(colorButton("XYRenk")->color(), QColor(1, 2, 3));
        QCOMPARE(w->CurrentSettings().axesColor, QColor(1, 2, 3));
        // An invalid QColor from the hook stands for a cancelled dialog, and the button keeps its
        // colour.
        chosenColour = QColor();  // cancelled
        colorButton("XYRenk")->click();
        QCOMPARE(colorButton("XYRenk")->color(), QColor(1, 2, 3));
    }

    void listTextEditedByHandSelectsNothing() {
        // Text typed by hand that matches no item, or only part of one, selects nothing. The
        // settings then report -1 for that list.
        comboBox("GrafBicim")->setEditText("Nokt");
        comboBox("xorj")->setEditText("1/3");
        const PlotSettings s = w->CurrentSettings();
        QCOMPARE(s.curveStyle, -1);
        QCOMPARE(s.originX, -1);
        QCOMPARE(s.originY, 0);
    }

    void scrollBarHints() {
        // Moving a bar changes its hint to the value.
        scrollBar("scDecimal")->setValue(5);
        QCOMPARE(scrollBar("scDecimal")->toolTip(), QString("5"));
        QEvent enter(QEvent::Enter);
        // The Enter event affects only the bar it is sent to. The neighbour bar keeps its own hint
        // text.
        QCoreApplication::sendEvent(scrollBar("GrafKalinlik"), &enter);
        QCOMPARE(scrollBar("GrafKalinlik")->toolTip(), QString("1"));
        QCOMPARE(scrollBar("XYKalinlik")->toolTip(), QString("XY Kalınlığı"));  // only its own
        QCoreApplication::sendEvent(scrollBar("GridSayisi"), &enter);
        QCOMPARE(scrollBar("GridSayisi")->toolTip(), QString("Grid Sayısı"));
        scrollBar("GridSayisi")->setValue(6);
        QCOMPARE(scrollBar("GridSayisi")->toolTip(), QString("6"));
    }

    // A compute running past half a second shows the progress dialog. Cancelling it (the
    // watchdog rejects it) stops the integral inside the first sample through the engine's
    // poll, and the loop at its next step: the samples and their list stay as they were.
    void cancellingALongComputeKeepsThePreviousSamples() {
        // On a slow, loaded machine the quick compute before may take long enough to show
        // its progress dialog; it is left to finish, as the samples to keep come from it.
        answer = [](QWidget* modal) { return qobject_cast<QProgressDialog*>(modal) != nullptr; };
        SetUpFunction("t", "0", "10", "100");
        answer = nullptr;
        // Clears anything the quick compute's dialog may have left in seen, so exactly one window
        // is counted below.
        seen.clear();
        boxExpected = true;
        // The watchdog takes the progress dialog of this compute and closes it with done(0), which
        // cancels the compute.
        SetUpFunction("INT(u;u;0;1;2000000000)", "0", "10", "100");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].className, QString("QProgressDialog"));
        QCOMPARE(seen[0].title, QString("Grafik Kokpit"));
        QVERIFY(errors.isEmpty());
        // Still the 101 samples of "t" from 0 to 10. Sample 100 has y = 10, not a value from the
        // cancelled formula.
        QCOMPARE(w->Graph.FXY.size(), size_t(101));
        QCOMPARE(w->Graph.FXY[100].y, 10.0);
        QCOMPARE(comboBox("FuncSeries")->count(), 101);
    }

    // ---- The plot area's context menu ----

    void rightClickOpensThePlotMenu() {
        // The event carries the point within the area and the same point in screen coordinates.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                                widget("GBox2")->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(widget("GBox2"), &click);
        QVERIFY(menu("pmGBox2")->isVisible());
        QStringList items;
        for (QAction* a : menu("pmGBox2")->actions()) items << a->text();
        QCOMPARE(items,
                 (QStringList{"Panoya Kopyala", "PNG Olarak Kaydet...", "SVG Olarak Kaydet..."}));
        // Hidden so the open popup does not stay up into cleanup.
        menu("pmGBox2")->hide();
    }

    // Two curves drawn over each other: t in blue, then 10 - t in red.
    void plotMenuCopiesAndSavesThePlot() {
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        chosenColour = QColor(0, 0, 255);
        colorButton("GrafRenk")->click();
        SetUpFunction("t", "0", "10", "100");
        button("bGrafDraw")->click();
        chosenColour = QColor(255, 0, 0);
        colorButton("GrafRenk")->click();
        SetUpFunction("10-t", "0", "10", "100");
        button("bGrafDraw")->click();
        QString plotPath;
        // Records the path it hands out, so the test can read back the file written in the format
        // asked for.
        w->Dialogs.savePlotFile = [&](QWidget*, const QString& format) {
            return plotPath = dir.filePath("plot." + format);
        };

        action("miKopyala")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 w->GBitMap);

        action("miPngKaydet")->trigger();
        QCOMPARE(plotPath, dir.filePath("plot.png"));
        const QImage png(plotPath, "PNG");
        QCOMPARE(png.size(), w->GBitMap.size());
        // The PNG holds exactly the kept image, at the same size and pixel for pixel.
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), w->GBitMap);

        action("miSvgKaydet")->trigger();
        QCOMPARE(errors, QStringList());
        QSvgRenderer svg(plotPath);
        QVERIFY(svg.isValid());
        // The SVG's view box is the 657×233 plot area.
        QCOMPARE(svg.viewBox(), QRect(0, 0, 657, 233));
        // Both curves, as vectors: at t = 2.5 the blue one is at (410, 87), the red one at
        // (410, 29).
        const QStringList strokes = LineStrokes(ReadFile(plotPath));
        QVERIFY2(strokes.contains("#0000ff") && strokes.contains("#ff0000"),
                 qPrintable(strokes.join(' ')));
        QImage shown(657, 233, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        svg.render(&painter);
        painter.end();
        QVERIFY(Near(shown, {410, 87}, QColor(0, 0, 255)));
        QVERIFY(Near(shown, {410, 29}, QColor(255, 0, 0)));
        // A point with no curve, axis or grid line shows the default area colour from creation().
        QCOMPARE(shown.pixelColor(100, 150), QColor(192, 220, 192));  // the area

        // A cleared area is saved without the curves.
        button("bGrafClear")->click();
        action("miSvgKaydet")->trigger();
        const QStringList cleared = LineStrokes(ReadFile(plotPath));
        QVERIFY(!cleared.contains("#0000ff") && !cleared.contains("#ff0000"));
        // #808080 is the grid's default colour, 128,128,128, so the prepared area is still in the
        // file.
        QVERIFY(cleared.contains("#808080"));  // the grid

        w->Dialogs.savePlotFile = [&](QWidget*, const QString& format) {
            return dir.filePath("no-such-dir/plot." + format);
        };
        action("miPngKaydet")->trigger();
        action("miSvgKaydet")->trigger();
        QCOMPARE(errors.size(), 2);
        // Each failed write, PNG and SVG, reports its own error rather than stopping at the first.
        QVERIFY(errors[0].contains("yazılamıyor") && errors[1].contains("yazılamıyor"));
    }

    // Drawings of the same samples share them in the record, and the SVG still holds each
    // drawing: the same curve in three colours gives three curves.
    void svgHoldsEveryDrawingOfTheSameSamples() {
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        SetUpFunction("t", "0", "10", "100");
        for (const QColor& colour : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)}) {
            chosenColour = colour;
            colorButton("GrafRenk")->click();
            button("bGrafDraw")->click();
        }
        // The first draw also prepares the area, and that counts as a drawing of its own.
        QCOMPARE(w->Recording().Drawings(), std::size_t(4));  // the preparation and three
        QString plotPath;
        w->Dialogs.savePlotFile = [&](QWidget*, const QString& format) {
            return plotPath = dir.filePath("same." + format);
        };
        action("miSvgKaydet")->trigger();
        QCOMPARE(errors, QStringList());
        const QStringList strokes = LineStrokes(ReadFile(plotPath));
        // Every colour must still be in the SVG, although all three drawings come from the same
        // samples.
        for (const char* colour : {"#0000ff", "#ff0000", "#00ff00"})
            QVERIFY2(strokes.contains(colour), qPrintable(strokes.join(' ')));
    }

    // The same plot of 65,536 samples drawn again and again without clearing: the SVG
    // export keeps what it needs to draw each drawing again, not a copy of each drawing,
    // so the process's resident memory stays bounded.
    void drawingOftenKeepsMemoryBounded() {
        SetUpFunction("SIN(t)*t", "0", "10", "65535");
        // 65,535 steps give 65,536 samples, the count plus one.
        QCOMPARE(w->Graph.FXY.size(), std::size_t(65536));
        button("bGrafDraw")->click();  // the first drawing prepares the area as well
        // Measured after the first draw, so the area's preparation is not counted in the growth.
        const long before = ResidentKilobytes();
        for (int i = 1; i < kDrawings; ++i) button("bGrafDraw")->click();
        const long after = ResidentKilobytes();
        QCOMPARE(errors, QStringList());
        QVERIFY2(w->Recording().Drawings() == std::size_t(kDrawings) + 1,  // and the preparation
                 qPrintable(QString::number(w->Recording().Drawings())));
        // One copy of the samples, and a small record of each drawing.
        QVERIFY2(w->Recording().Footprint() < 2 * 65536 * sizeof(PointXY),
                 qPrintable(QString::number(w->Recording().Footprint())));
#ifndef ZENTU_SANITIZED  // the sanitizers hold freed memory back for their checks
        // Limits of 120 MB overall and 16 MB of growth over the redraws, in kB as
        // ResidentKilobytes reports them.
        QVERIFY2(after < 120 * 1024, qPrintable(QString::number(after) + " kB"));
        QVERIFY2(after - before < 16 * 1024,
                 qPrintable(QString::number(after - before) + " kB more after the drawings"));
#else
        Q_UNUSED(before);
        Q_UNUSED(after);
#endif
    }

    // The kept image is exactly what the renderer draws straight onto an image.
    void keptImageIsTheRenderersDrawing() {
        // Three drawings in a row: the area, then the curve in the series style, then in the line
        // style. Series, Bezier and dash settings are changed so that each shows in the image.
        comboBox("GrafBicim")->setCurrentText("Seri Biçimi");
        scrollBar("GrafKalinlik")->setValue(3);
        comboBox("XYBicim")->setCurrentText("Kesikli/Noktalı");
        scrollBar("scDKalinlik")->setValue(4);
        textEdit("mData")->setPlainText("(0,0)(1,2)(2,-1)(3,3)(4,-2)");
        button("bGetData")->click();
        checkBox("cBezierDraw")->setChecked(true);
        SetUpFunction("SIN(t)*t", "-10", "10", "200");
        button("bGrafDraw")->click();
        comboBox("GrafBicim")->setCurrentText("Çizgi");
        button("bGrafDraw")->click();

        // A copy of the graph, so drawing it here cannot change the window's own state.
        TGraph graph = w->Graph;
        QImage direct(w->GBitMap.size(), QImage::Format_RGB32);
        // Filled with the default area colour the window's image starts with, before the
        // preparation.
        direct.fill(QColor(192, 220, 192));
        SurfaceState surface;
        QPainter painter(&direct);
        TPlotCanvas canvas(painter, surface, direct.width(), direct.height());
        PlotSettings settings = w->CurrentSettings();
        canvas.PrepareArea(graph, settings);
        // Styles 2 and 1 stand for the two drawings above, in the same order, so both images go
        // through the same steps.
        settings.curveStyle = 2;
        canvas.DrawGraphXY(graph, settings);
        settings.curveStyle = 1;
        canvas.DrawGraphXY(graph, settings);
        painter.end();
        QCOMPARE(w->GBitMap, direct);
    }

    // The standard save dialogs add the suffix first and ask before replacing a file.
    void saveDialogsAskBeforeReplacing_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("series") << "txt";
        QTest::newRow("PNG") << "png";
        QTest::newRow("SVG") << "svg";
    }

    void saveDialogsAskBeforeReplacing() {
        QFETCH(QString, format);
        const QString existing = WriteFile("out." + format, "old");
        const QString before = QDir::currentPath();
        // The test relies on the typed name "out" landing in the temporary directory, so that
        // directory is made the current one for the run.
        QDir::setCurrent(dir.path());
        const GraphDialogs standard = GraphDialogs::Standard();
        for (bool replace : {false, true}) {
            QStringList questions;
            bool typed = false;
            // Each round goes: type "out" and accept; the dialog adds the suffix, finds the file
            // and asks. The question is answered Yes or No, and on No the still-open file dialog
            // is rejected at the next tick.
            answer = [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    questions << box->text();
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                    return true;
                }
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog == nullptr) return false;
                if (typed) {  // the question was answered No: the dialog is still open
                    dialog->reject();
                    return true;
                }
                // typed is declared inside the loop, so each round starts again by typing.
                typed = true;
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText("out");
                // From the dialog's own loop, so that this watchdog sees the question.
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
                return true;
            };
            const QString chosen = format == "txt" ? standard.saveSeriesFile(w.get())
                                                   : standard.savePlotFile(w.get(), format);
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions[0].contains("out." + format), qPrintable(questions[0]));
            // No gives an empty result, as a cancel does. Yes gives the existing file's absolute
            // path.
            QCOMPARE(chosen, replace ? QFileInfo(existing).absoluteFilePath() : QString());
        }
        answer = nullptr;
        QDir::setCurrent(before);
        // The dialogs only choose a path, so the existing file keeps its content.
        QCOMPARE(ReadFile(existing), QByteArray("old"));
    }

    void generalErrorBox() {
        boxExpected = true;
        // Each call blocks in its message box until the watchdog closes it, so the three boxes are
        // seen one after another.
        ui::ShowErrorBox(w.get(), "Dosya bulunamadı");
        ui::ShowErrorBox(w.get(), "Geçersiz seri verisi: (5)");
        ui::ShowErrorBox(w.get(), "Bitti.");
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].title, QString("Zentu Scientific Calculator"));
        QCOMPARE(seen[0].icon, int(QMessageBox::Critical));
        // A message without a final full stop gets one. One that ends in ")" or already ends in
        // "." is shown as it is.
        QCOMPARE(seen[0].text, QString("Dosya bulunamadı."));
        QCOMPARE(seen[1].text, QString("Geçersiz seri verisi: (5)"));
        QCOMPARE(seen[2].text, QString("Bitti."));
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in order, with init() before and
// cleanup() after each test slot.
QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
