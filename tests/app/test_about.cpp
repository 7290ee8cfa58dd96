// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its pages, the texts of its five tables and their fixed headings, every
// name and example of the card as the engine reads it, and columns that show their texts.
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <string>

#include "app/about.h"
#include "app/calc_main.h"
#include "app/keypad.h"
#include "engine/engine.h"
#include "ui/look.h"

using zentu::app::TFAbout;
using zentu::app::TStringGrid;

class AboutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TFAbout> about;

    TStringGrid* grid(const QString& name) { return about->findChild<TStringGrid*>(name); }

    // The tables in page order.
    QList<TStringGrid*> grids() {
        QList<TStringGrid*> out;
        auto* pages = about->findChild<QTabWidget*>(QStringLiteral("PC"));
        for (int i = 0; i < pages->count(); ++i)
            if (auto* g = pages->widget(i)->findChild<TStringGrid*>()) out << g;
        return out;
    }

  private slots:
    void initTestCase() { zentu::ui::InstallFonts(); }
    void init() { about = std::make_unique<TFAbout>(); }
    void cleanup() { about.reset(); }

    void windowAndPages() {
        QCOMPARE(about->windowTitle(), QStringLiteral("Hakkında"));
        QCOMPARE(about->size(), QSize(386, 242));
        QVERIFY(about->windowFlags() & Qt::Tool);
        auto* pages = about->findChild<QTabWidget*>(QStringLiteral("PC"));
        const QStringList captions{"Hakkında",   "Genel",      "Trigonometrik",
                                   "Logaritmik", "İstatistik", "Sabitler"};
        QCOMPARE(pages->count(), 6);  // the credits page and five tables
        for (int i = 0; i < pages->count(); ++i) QCOMPARE(pages->tabText(i), captions[i]);
        QCOMPARE(pages->currentIndex(), 0);
        auto* memo = about->findChild<QTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo->isReadOnly());
        QVERIFY(memo->toPlainText().contains(QStringLiteral("Zentu")));
    }

    void gridsHoldTheListedTexts_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* g, int c, int r, const char* t) {
            QTest::newRow(name) << g << c << r << QString::fromUtf8(t);
        };
        row("Genel heading 0", "sgGenel", 0, 0, "Fonksiyon");
        row("Genel heading 1", "sgGenel", 1, 0, "Açıklama");
        row("Genel heading 2", "sgGenel", 2, 0, "Örnek");
        row("POW", "sgGenel", 0, 1, "POW");
        row("POW base above 0", "sgGenel", 1, 1, "Üs Alma (taban > 0)");
        row("POW names PWR", "sgGenel", 2, 1, "2^3=8 (Negatif taban için PWR)");
        row("separator example", "sgGenel", 2, 5, "Fonksiyonlarda parametre ayracı");
        row("GRAPH example is empty", "sgGenel", 2, 8, "");
        row("SIGN", "sgGenel", 1, 13, "İşaret");
        row("INT example", "sgGenel", 2, 19, "int(sin(x);x;0;pi;100)");
        row("DIF last row", "sgGenel", 0, 20, "DIF");
        row("TAN", "sgTrigo", 0, 3, "TAN");
        row("TAN example", "sgTrigo", 2, 3, "tan(1)");
        row("COT", "sgTrigo", 1, 4, "Kotanjant");
        row("SINC", "sgTrigo", 1, 11, "=sin(x)/x");
        row("CSCH", "sgTrigo", 2, 13, "csch(pi/6)");
        row("Trigo row 14 empty", "sgTrigo", 0, 14, "");
        row("LOG", "sgLogar", 1, 2, "10 Tabanlı logaritma");
        row("Logar row 3 empty", "sgLogar", 0, 3, "");
        row("Stat heading", "sgStat", 2, 0, "Örnek");
        row("DAT closed", "sgStat", 2, 1, "DAT(5;1;-1;3)=4 (Sonuç veri sayısıdır.)");
        row("DHAR", "sgStat", 2, 11, "DHar()");
        row("DQUA", "sgStat", 0, 12, "DQUA");
        row("DQUA example", "sgStat", 2, 12, "DQua()");
        row("Sabit heading 0", "sgSabit", 0, 0, "Sabit Adı");
        row("Sabit heading 1", "sgSabit", 1, 0, "Sembol");
        row("Sabit heading 2", "sgSabit", 2, 0, "Değer");
        row("Sabit heading 3", "sgSabit", 3, 0, "Birim");
        row("_Pi unit empty", "sgSabit", 3, 1, "");
        row("_Eul unit empty", "sgSabit", 3, 4, "");
        row("golden ratio", "sgSabit", 0, 3, "_Aur");
        row("golden ratio value", "sgSabit", 2, 3, "1.618033988749894");
        row("_Avgd", "sgSabit", 1, 5, "Avogadro sayısı");
        row("_Avgd value", "sgSabit", 2, 5, "6.02214199000000000E+23");
        row("_c", "sgSabit", 1, 13, "Vakumda ışık hızı");
        row("_amu", "sgSabit", 3, 18, "kg");
        row("Sabit row 19 empty", "sgSabit", 1, 19, "");
    }
    void gridsHoldTheListedTexts() {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QCOMPARE(this->grid(grid)->Cell(col, row), text);
    }

    void gridShapes_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("height");  // one row less where the note on angles stands below
        QTest::newRow("sgGenel") << "sgGenel" << 21 << 3 << 161;
        QTest::newRow("sgTrigo") << "sgTrigo" << 15 << 3 << 161;
        QTest::newRow("sgLogar") << "sgLogar" << 4 << 3 << 177;
        QTest::newRow("sgStat") << "sgStat" << 13 << 3 << 177;
        QTest::newRow("sgSabit") << "sgSabit" << 20 << 4 << 177;
    }
    void gridShapes() {
        QFETCH(QString, grid);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, height);
        TStringGrid* g = this->grid(grid);
        QCOMPARE(g->RowCount(), rows);
        QCOMPARE(g->ColCount(), cols);
        QCOMPARE(g->horizontalHeader()->height(), 16);
        QCOMPARE(g->rowHeight(rows - 2), 16);
        QCOMPARE(g->geometry(), QRect(8, 8, 345, height));
        auto* note = g->parentWidget()->findChild<QLabel*>();
        QCOMPARE(note != nullptr, height == 161);
        if (note != nullptr) {
            QCOMPARE(note->text(), QStringLiteral("Açılar radyan cinsindendir."));
            QVERIFY(note->geometry().top() > g->geometry().bottom());
            QVERIFY(g->parentWidget()->rect().contains(note->geometry()));
        }
    }

    // Each column is as wide as its longest text (a pixel more than the text, its margins
    // and the grid line need), the scrolled ones no wider than the room beside the fixed
    // column; a text that its column still cuts shows whole as its tooltip. The card's own
    // texts all fit; a made-up table with a text longer than the room shows the cut case.
    void columnsShowTheirTextsOrATooltip() {
        TStringGrid made(nullptr, "made", 3, 3);
        made.setFont(about->font());
        made.resize(345, 177);
        made.SetCell(0, 1, QStringLiteral("AD"));
        made.SetCell(1, 1, QString(60, u'x'));
        made.SetCell(2, 1, QStringLiteral("kısa"));
        made.SetCell(1, 2, QStringLiteral("y"));
        made.FitColumns();
        QCOMPARE(made.ColumnWidth(1), made.ScrolledRoom());
        QCOMPARE(made.item(0, 0)->toolTip(), QString(60, u'x'));
        QCOMPARE(made.item(1, 0)->toolTip(), QString());
        QCOMPARE(made.item(0, 1)->toolTip(), QString());

        int cut = 0, checked = 0;
        const auto check = [&](TStringGrid* g) {
            const QFontMetricsF fm(g->font());
            const int margins =
                2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
            for (int col = 1; col < g->ColCount(); ++col) {
                QVERIFY(g->ColumnWidth(col) <= g->ScrolledRoom());
                for (int row = 1; row < g->RowCount(); ++row) {
                    const QTableWidgetItem* cell = g->item(row - 1, col - 1);
                    if (cell == nullptr) continue;
                    ++checked;
                    if (fm.horizontalAdvance(cell->text()) + margins > g->ColumnWidth(col)) {
                        ++cut;
                        QCOMPARE(cell->toolTip(), cell->text());
                    }
                }
            }
        };
        check(&made);
        QCOMPARE(cut, 1);
        cut = checked = 0;
        for (TStringGrid* g : grids()) check(g);
        QCOMPARE(cut, 0);
        QVERIFY(checked > 100);
    }

    // Every example cell, page by page in one engine per page (so that SUM() finds the
    // series of the DAT example above it): the part before the first "=" evaluates without
    // an error message, every further part between "=" gives the same value, and the last
    // one is the result that EXEC writes. A note in parentheses after an example is not
    // part of it.
    void everyExampleWorksAsShown() {
        std::vector<std::string> boxes;
        int evaluated = 0;
        for (TStringGrid* g : grids()) {
            if (g->objectName() == QStringLiteral("sgSabit")) continue;  // units, not examples
            zentu::Engine engine;
            engine.ShowBox = [&](zentu::BoxKind, const std::string& text) {
                boxes.push_back(text);
            };
            for (int row = 1; row < g->RowCount(); ++row) {
                const QString name = g->Cell(0, row);
                QString example = g->Cell(2, row);
                // The separator and the answer store are described in words.
                if (name == QStringLiteral(";") || name == QStringLiteral("ANS")) {
                    QVERIFY(!example.contains(u'('));
                    continue;
                }
                if (example.isEmpty()) {
                    QVERIFY2(name.isEmpty() || name == QStringLiteral("GRAPH"), qPrintable(name));
                    continue;
                }
                const qsizetype note = example.indexOf(QStringLiteral(" ("));
                if (note >= 0) {
                    QVERIFY2(example.endsWith(u')'), qPrintable(example));
                    example.truncate(note);
                }
                const QStringList parts = example.split(u'=');
                const std::string expression = parts[0].toStdString();
                if (name == QStringLiteral("DGEO")) {
                    // Its note says the data must be above 0: the card's own series holds -1,
                    // so the mean fails on it, and works on a series above 0.
                    QCOMPARE(zentu::LineExecution(engine, expression, -1).written,
                             expression + "=Yazım Hatası...");
                    zentu::Engine positive;
                    positive.EvaluateExpression("DAT(5;1;3)");
                    QCOMPARE(zentu::LineExecution(positive, expression, -1).written,
                             expression + "=2.46621207433");
                    ++evaluated;
                    continue;
                }
                const std::string written = zentu::LineExecution(engine, expression, -1).written;
                const long double value = engine.AnswerStore;
                const std::string result = written.substr(written.find('=') + 1);
                for (std::string_view error :
                     {zentu::kParenthesisError, zentu::kSyntaxError, zentu::kFailureError})
                    QVERIFY2(result != error, qPrintable(QString::fromStdString(written)));
                for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
                    zentu::Engine side;
                    side.SeriesStore = engine.SeriesStore;
                    side.SeriesCount = engine.SeriesCount;
                    QCOMPARE(side.EvaluateExpression(parts[i].toStdString()), value);
                }
                if (parts.size() > 1) QCOMPARE(QString::fromStdString(result), parts.back());
                ++evaluated;
            }
        }
        QCOMPARE(evaluated, 17 + 13 + 2 + 12);
        QCOMPARE(boxes.size(), std::size_t(6));  // DSEE's data, DIF's five
    }

    // Every name cell is a name that the engine reads: a function followed by its argument
    // meets no syntax error, PI and each constant evaluate alone, and each constant's value
    // cell is the text the engine puts in its place. The rows for the "^" operator, the
    // factorial mark, the separator and the graph window name no function.
    void everyNameIsOneTheEngineReads() {
        const auto reads_function = [](const QString& name) {
            zentu::Engine engine;
            engine.ShowBox = [](zentu::BoxKind, const std::string&) {};
            engine.EvaluateExpression(name.toUpper().toStdString() + "(1)");
            return engine.SyntaxErrorArmed;
        };
        const auto reads_constant = [](const QString& name) {
            zentu::Engine engine;
            engine.EvaluateExpression(name.toUpper().toStdString());
            return !engine.ErrorFlag;
        };
        // The probes tell a name that the engine does not read.
        QVERIFY(!reads_function(QStringLiteral("DQUAX")));
        QVERIFY(!reads_function(QStringLiteral("GRAPH")));
        QVERIFY(!reads_constant(QStringLiteral("_AuRate")));

        int names = 0;
        for (TStringGrid* g : grids()) {
            for (int row = 1; row < g->RowCount(); ++row) {
                const QString name = g->Cell(0, row);
                if (name.isEmpty()) continue;
                ++names;
                if (name == QStringLiteral("POW")) {
                    QVERIFY(g->Cell(2, row).startsWith(QStringLiteral("2^3")));
                } else if (name == QStringLiteral("!")) {
                    QVERIFY(g->Cell(2, row).contains(u'!'));
                } else if (name == QStringLiteral(";")) {
                    QCOMPARE(zentu::app::KeyOf(zentu::app::Key::Semicolon).text,
                             std::string_view(";"));
                } else if (name == QStringLiteral("GRAPH")) {
                    const zentu::app::KeyDef& key = zentu::app::KeyOf(zentu::app::Key::OpenGraph);
                    QCOMPARE(QString::fromUtf8(key.caption).toUpper(), name);
                    QVERIFY(key.command == &zentu::app::TCalcMain::openGraph);
                } else if (name.startsWith(u'_')) {
                    QVERIFY2(reads_constant(name), qPrintable(name));
                    zentu::Engine engine;
                    const long double value =
                        engine.EvaluateExpression(name.toUpper().toStdString());
                    QCOMPARE(engine.EvaluateExpression(g->Cell(2, row).toStdString()), value);
                    QCOMPARE(g->Cell(2, row).toStdString(),
                             zentu::ConstantText(name.toUpper().toStdString()));
                } else if (name == QStringLiteral("PI")) {
                    QVERIFY(reads_constant(name));
                } else {
                    QVERIFY2(reads_function(name), qPrintable(name));
                }
            }
        }
        QCOMPARE(names, 20 + 13 + 2 + 12 + 18);
    }

    void cellsCanBeSelectedButNotEdited() {
        about->show();
        auto* pages = about->findChild<QTabWidget*>(QStringLiteral("PC"));
        pages->setCurrentIndex(1);
        TStringGrid* g = grid(QStringLiteral("sgGenel"));
        g->setFocus();
        g->setCurrentCell(0, 0);
        QVERIFY(g->item(0, 0)->isSelected());
        QTest::keyClick(g, Qt::Key_X);
        QTest::keyClick(g, Qt::Key_F2);
        QTest::keyClick(g, Qt::Key_Delete);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                           g->visualItemRect(g->item(0, 0)).center());
        QCOMPARE(g->Cell(1, 1), QStringLiteral("Üs Alma (taban > 0)"));
        QVERIFY(g->findChild<QLineEdit*>() == nullptr || !g->findChild<QLineEdit*>()->isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
