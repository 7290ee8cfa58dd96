// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: start, EXEC through Enter and the button, the comma key, the
// decimals scroll bar, message boxes and the error box.
#include <QClipboard>
#include <QDialog>
#include <QtTest>
#include <new>
#include <stdexcept>
#include <utility>

#include "app/about.h"
#include "graph/graph_window.h"
#include "tests/app/app_fixture.h"
#include "ui/application.h"

using zentu::ui::ApplicationTitle;

// Each slot drives the calculator window through calls such as f->type, f->press, f->click and
// f->setMemo, then compares the memo text and caret, the focus, the engine's fields and the modals
// that f->modals.take() hands back in the order they were shown. Data-driven slots take their rows
// from the matching _data slot, one run per row. Several checks trace a value across lines: a
// series stored by DAT or an answer set by one line is read back by a later line, so the order of
// typed lines matters. Error paths are checked twice, once for what is shown and once for the
// program still executing a line afterwards.
class CalcMainTest : public AppWindowTest {
    Q_OBJECT

  private slots:
    void startsEmptyWithTheFocusInTheMemo() {
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Zentu"));
        QCOMPARE(f->window->size(), QSize(289, 532));
        QCOMPARE(QApplication::focusWidget(), f->memo());
        QCOMPARE(f->text(), QString());
        // -1 is the lowest value the bar takes (a later test clamps -7 to it), and the rounding
        // rows pair it with an unrounded result.
        QCOMPARE(f->decNum()->value(), -1);
        QCOMPARE(f->decNum()->toolTip(), QString());
        f->type(QStringLiteral("12"));
        QCOMPARE(f->text(), QStringLiteral("12"));
    }

    void enterRewritesTheCaretLineAndLeavesAnEmptyLastLine() {
        f->type(QStringLiteral("2+3"));
        f->press(Qt::Key_Return);
        QCOMPARE(f->text(), QStringLiteral("2+3=5\n"));
        QCOMPARE(f->caret(), f->text().size());
        f->type(QStringLiteral("6*7"));
        // Keypad Enter arrives with KeypadModifier set, yet executes like Return, unlike the
        // Shift, Ctrl and Alt rows further down.
        f->press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f->text(), QStringLiteral("2+3=5\n6*7=42\n"));
        QCOMPARE(f->caret(), f->text().size());
    }

    void execWorksOnTheLineWhereTheSelectionStarts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        // The text already ends in a line break: nothing is appended.
        QTest::newRow("first line, memo ends in a break") << "1+1\n5*5\n"
                                                          << 1 << 1 << "1+1=2\n5*5\n";
        QTest::newRow("selection from line 2 into line 3")
            << "1\n2+2\n3+3" << 4 << 8 << "1\n2+2=4\n3+3\n";
        // The selection's start is the smaller of anchor and position, so swapping them picks the
        // same line.
        QTest::newRow("selection made backwards") << "1\n2+2\n3+3" << 8 << 4 << "1\n2+2=4\n3+3\n";
        // Everything from the first "=" on is replaced; blanks and case stay as written.
        QTest::newRow("old result replaced") << "2 * 4=99=x" << 0 << 0 << "2 * 4=8\n";
        // An empty line evaluates to 0 and is written as "=0".
        QTest::newRow("empty line") << "" << 0 << 0 << "=0\n";
        // A long line is read and rewritten whole, nothing of it lost.
        const QString long_line = u'7' + QString(5000, u' ') + QStringLiteral("+1");
        // 7 followed by 5000 blanks and "+1" gives 8, and every blank is written back.
        QTest::newRow("long line") << long_line << 0 << 0 << long_line + QStringLiteral("=8\n");
        QTest::newRow("error text") << "(2" << 2 << 2 << "(2=Geçersiz parantez...\n";
    }
    void execWorksOnTheLineWhereTheSelectionStarts() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, expected);
        f->setMemo(text, anchor, position);
        f->click("Exec");
        QCOMPARE(f->text(), expected);
        QCOMPARE(f->caret(), expected.size());
        // After every row, error text included, the engine's error flag is clear again.
        QVERIFY(!f->engine.ErrorFlag);
    }

    void enterWithShiftCtrlOrAltDoesNotExecute_data() {
        QTest::addColumn<int>("modifier");
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
    }
    void enterWithShiftCtrlOrAltDoesNotExecute() {
        QFETCH(int, modifier);
        f->type(QStringLiteral("2+3"));
        f->press(Qt::Key_Return, Qt::KeyboardModifiers(modifier));
        QVERIFY(!f->text().contains(u'='));
        QCOMPARE(f->memo()->document()->blockCount(), 2);  // a real line, no soft break
        // The answer store keeps its starting 0, so nothing was evaluated.
        QCOMPARE(f->engine.AnswerStore, 0.0L);
    }

    void enterOnAFocusedButtonPressesThatButton() {
        // Enter on the graph key, reached without a click, opens the graph window instead
        // of executing.
        QDialog graph;
        graph.setObjectName(QStringLiteral("FGraphics"));
        // The watcher tells the modal by its object name, so a plain QDialog named FGraphics is
        // enough here.
        f->window->setGraphWindow(&graph);
        f->type(QStringLiteral("1+1"));
        f->key("BGraph")->setFocus();
        f->press(Qt::Key_Return);
        // take() returns the modals seen so far and empties the list, so later checks count only
        // new ones.
        const QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].objectName, QStringLiteral("FGraphics"));
        // The focused key took the Enter, so the line was neither executed nor given a break.
        QCOMPARE(f->text(), QStringLiteral("1+1"));
        // Enter on the scroll bar presses the default button EXEC.
        f->decNum()->setFocus();
        // The scroll bar does not consume Enter itself; it goes to the default button.
        f->press(Qt::Key_Return);
        QCOMPARE(f->text(), QStringLiteral("1+1=2\n"));
    }

    // However the graph or help window was opened and closed, the focus is back in the
    // memo with its caret and selection: typing goes on there and Enter executes the line,
    // nothing is lost to the key that opened the window.
    void closingAWindowReturnsTheFocusToTheMemo_data() {
        QTest::addColumn<QString>("opener");  // a key's name, or "F1"
        QTest::addColumn<bool>("escape");     // closed by Escape, else by its close button
        // Three openers by two ways of closing give six rows.
        for (const char* opener : {"BGraph", "bUp", "F1"})
            for (bool escape : {true, false})
                QTest::addRow("%s, %s", opener, escape ? "Escape" : "close button")
                    << QString::fromLatin1(opener) << escape;
    }
    void closingAWindowReturnsTheFocusToTheMemo() {
        QFETCH(QString, opener);
        QFETCH(bool, escape);
        zentu::TFGraphics graph(f->engine, f->window.get());
        zentu::app::TFAbout help(f->window.get());
        f->window->setGraphWindow(&graph);
        f->window->setHelpWindow(&help);
        int closed_by_escape = 0;
        f->modals.inspect = [&](QWidget* shown) {
            if (!escape) return;  // the watcher closes it as the close button does
            // Escape is sent to the focused child, where a real key press would land, or to the
            // window itself when nothing inside has focus.
            QWidget* target = shown->focusWidget() != nullptr ? shown->focusWidget() : shown;
            QTest::keyClick(target, Qt::Key_Escape);
            // Counts only a window that Escape really closed; two openings per run give the
            // expected 2.
            closed_by_escape += !shown->isVisible();
        };
        const auto open = [&] {
            if (opener == QStringLiteral("F1"))
                f->press(Qt::Key_F1);
            else
                f->click(qPrintable(opener));
            // The desktop activates the calculator window again once the other one is gone.
            f->window->activateWindow();
            // qWaitFor returns false on timeout, which fails the QVERIFY around open().
            return QTest::qWaitFor([&] { return f->window->isActiveWindow(); });
        };
        const QString expected_title = opener == QStringLiteral("BGraph")
                                           ? QStringLiteral("Grafik Kokpit")
                                           : QStringLiteral("Hakkında");

        f->setMemo(QStringLiteral("5*5\nabcd"), 5, 7);
        QVERIFY(open());
        QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, expected_title);
        QCOMPARE(QApplication::focusWidget(), f->memo());
        QCOMPARE(f->memo()->textCursor().anchor(), 5);
        QCOMPARE(f->memo()->textCursor().position(), 7);

        f->setMemo(QStringLiteral("5*5\n"));
        QVERIFY(open());
        QCOMPARE(f->modals.take().size(), 1);
        f->type(QStringLiteral("2+2"));
        f->press(Qt::Key_Return);
        // The typed line lands after "5*5\n", so the caret stayed at the end of the text set
        // before the window opened.
        QCOMPARE(f->text(), QStringLiteral("5*5\n2+2=4\n"));
        // A short line shows no modal of its own.
        QVERIFY(f->modals.empty());
        QCOMPARE(closed_by_escape, escape ? 2 : 0);
    }

    void typedCommaBecomesAFullStopInPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("3,5")                  << ""      << 0 << 0 << "3,5" << "3.5";
        QTest::newRow("in the middle")        << "12"    << 1 << 1 << ","   << "1.2";
        // The selection "234" is replaced by the full stop: "1" + "." + "5".
        QTest::newRow("replaces a selection") << "12345" << 1 << 4 << ","   << "1.5";
        QTest::newRow("two commas")           << ""      << 0 << 0 << ",,7" << "..7";
        // clang-format on
    }
    void typedCommaBecomesAFullStopInPlace() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        f->setMemo(text, anchor, position);
        f->type(typed);
        QCOMPARE(f->text(), expected);
    }

    void ctrlCommaTypesNothing() {
        f->setMemo(QStringLiteral("12"));
        // With Ctrl held the comma key inserts nothing, neither a comma nor a full stop.
        f->press(Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("12"));
    }

    void tabMovesTheFocusOn() {
        f->type(QStringLiteral("1"));
        f->press(Qt::Key_Tab);
        QCOMPARE(f->text(), QStringLiteral("1"));
        // Tab inserts no character and moves the focus to another control of the same window.
        QVERIFY(QApplication::focusWidget() != f->memo());
        QVERIFY(f->window->isAncestorOf(QApplication::focusWidget()));
    }

    void commaExecutesAsAFullStop() {
        f->type(QStringLiteral("1,5*2"));
        f->press(Qt::Key_Return);
        // The comma was already a full stop when typed, so the engine reads 1.5.
        QCOMPARE(f->text(), QStringLiteral("1.5*2=3\n"));
    }

    void pastedTextKeepsItsCommas() {
        QApplication::clipboard()->setText(QStringLiteral("1,5;2,5"));
        f->memo()->paste();
        QCoreApplication::processEvents();
        // Only typed commas are turned into full stops; pasted text stays as it was.
        QCOMPARE(f->text(), QStringLiteral("1,5;2,5"));
    }

    void decimalsHintFollowsTheScrollBar() {
        QScrollBar* bar = f->decNum();
        QEvent enter(QEvent::Enter);
        // The hint is set when the pointer enters the bar; before that the tooltip is empty.
        QApplication::sendEvent(bar, &enter);
        QCOMPARE(bar->toolTip(), QStringLiteral("Ondalık Sayısı:-1"));
        // A trough click moves one step here, from -1 to 0.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click in the trough
        QCOMPARE(bar->value(), 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow click
        QCOMPARE(bar->toolTip(), QStringLiteral("Ondalık Sayısı:1"));
        bar->setValue(99);
        // Values above the range are clamped to 12, and the hint follows the clamped value.
        QCOMPARE(bar->value(), 12);
        QCOMPARE(bar->toolTip(), QStringLiteral("Ondalık Sayısı:12"));
        bar->setValue(-7);
        QCOMPARE(bar->value(), -1);
    }

    // Reached by Tab from the memo, the decimals bar moves with the keys the way its arrows
    // move it: Left down, Right up, Home and End to -1 and 12.
    void decimalsScrollBarFollowsTheKeyboard() {
        // One Tab from the memo reaches the bar directly.
        f->press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->decNum());
        // Right at 12 stays at 12: the keys cannot push past the range.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Left, -1}, {Qt::Key_Right, 0},  {Qt::Key_Right, 1}, {Qt::Key_Left, 0},
            {Qt::Key_End, 12},  {Qt::Key_Right, 12}, {Qt::Key_Home, -1},
        };
        for (const auto& [key, value] : steps) {
            f->press(key);
            QCOMPARE(f->decNum()->value(), value);
        }
        QCOMPARE(f->decNum()->toolTip(), QStringLiteral("Ondalık Sayısı:-1"));
    }

    void execRoundsToTheChosenDecimals_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // -1 leaves the value unrounded; shown with 12 decimals it matches the twelve row.
        QTest::newRow("not rounded") << -1 << "2/3=0.666666666667\n";
        // With no decimals 0.666... rounds up to 1.
        QTest::newRow("none") << 0 << "2/3=1\n";
        QTest::newRow("two") << 2 << "2/3=0.67\n";
        QTest::newRow("twelve") << 12 << "2/3=0.666666666667\n";
    }
    void execRoundsToTheChosenDecimals() {
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        f->decNum()->setValue(decimals);
        f->type(QStringLiteral("2/3"));
        f->press(Qt::Key_Return);
        QCOMPARE(f->text(), expected);
    }

    void roundingOverflowReachesTheErrorBoxAndTheProgramGoesOn() {
        f->decNum()->setValue(12);
        // Rounding 1E4930 to 12 decimals overflows and lands in the error box, not in the line.
        f->type(QStringLiteral("1E4930"));
        f->press(Qt::Key_Return);
        const QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, ApplicationTitle());
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].text, QStringLiteral("Kayan nokta taşması."));
        QCOMPARE(f->text(), QStringLiteral("1E4930"));  // the line is left as it was
        f->decNum()->setValue(-1);
        f->memo()->setFocus();
        f->press(Qt::Key_Return);
        // Without rounding the same number evaluates and is written back unchanged.
        QCOMPARE(f->text(), QStringLiteral("1E4930=1E4930\n"));
    }

    // A long computation shows a progress dialog after half a second; its Cancel (the
    // watcher rejects the dialog) ends the line as a failure and keeps the answer store
    // and the series.
    void cancellingALongComputationKeepsAnswerAndSeries() {
        // DAT(4;5) stores the series 4 and 5, whose sum is 9.
        f->type(QStringLiteral("DAT(4;5)"));
        f->press(Qt::Key_Return);
        // 42 becomes the answer store.
        f->type(QStringLiteral("42"));
        f->press(Qt::Key_Return);
        // Two billion integration steps run long enough for the progress dialog, which the watcher
        // cancels.
        f->type(QStringLiteral("1+INT(X;X;0;1;2000000000)"));
        f->press(Qt::Key_Return);
        const QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].objectName, QStringLiteral("EngineProgress"));
        QCOMPARE(seen[0].title, ApplicationTitle());
        QVERIFY(f->text().endsWith(QStringLiteral("1+INT(X;X;0;1;2000000000)=Yazım Hatası...\n")));
        QCOMPARE(f->engine.AnswerStore, 42.0L);
        f->type(QStringLiteral("SUM()+ANS()"));
        f->press(Qt::Key_Return);
        // 9 from the series plus 42 from the answer store gives 51, so the cancelled line changed
        // neither.
        QVERIFY(f->text().endsWith(QStringLiteral("SUM()+ANS()=51\n")));
        // A short line shows no dialog.
        QVERIFY(f->modals.empty());
    }

    void errorsEscapingAnyEventHandlerReachTheErrorBox() {
        struct Failing : QObject {
            bool eventFilter(QObject*, QEvent* event) override {
                // A custom event lets the exception escape from inside sendEvent, outside any slot
                // of the window.
                if (event->type() == QEvent::User) throw std::runtime_error("Bellek yetersiz");
                return false;
            }
        } failing;
        f->memo()->installEventFilter(&failing);
        QEvent event(QEvent::User);
        QApplication::sendEvent(f->memo(), &event);
        const QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].title, QStringLiteral("Zentu Scientific Calculator"));
        // The box adds the full stop that the thrown message lacks.
        QCOMPARE(seen[0].text, QStringLiteral("Bellek yetersiz."));
        f->type(QStringLiteral("1+1"));
        f->press(Qt::Key_Return);
        // After the box the window still executes lines as before.
        QCOMPARE(f->text(), QStringLiteral("1+1=2\n"));
    }

    void errorBoxTextEndsInAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter")                 << "Bellek yetersiz" << "Bellek yetersiz.";
        QTest::newRow("Turkish letter")         << "taşma"           << "taşma.";
        QTest::newRow("digit (code 48 and up)") << "hata 7"          << "hata 7.";
        QTest::newRow("full stop (46)")         << "hata."           << "hata.";
        QTest::newRow("minus (45)")             << "hata -"          << "hata -";
        QTest::newRow("empty")                  << ""                << "";
        // clang-format on
    }
    void errorBoxTextEndsInAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(zentu::ui::ErrorBoxText(message), shown);
    }

    // What a guarded handler hands to its sink: the message of what escaped it, once, and
    // nothing when nothing escapes.
    void guardedHandlersHandWhatEscapesToTheirSink() {
        QStringList sunk;
        const zentu::ui::ErrorSink sink = [&](QWidget* parent, const QString& message) {
            // Every guarded call passes the window as the box's parent.
            QCOMPARE(parent, f->window.get());
            sunk << message;
        };
        const auto run = [&](auto handler) {
            zentu::ui::RunGuarded(f->window.get(), sink, handler);
        };
        // A runtime_error passes its own message on.
        run([] { throw std::runtime_error("Geçersiz seri verisi: (5)"); });
        // Out of memory becomes a fixed Turkish message.
        run([] { throw std::bad_alloc(); });
        // Anything that is not a standard exception becomes a fixed generic message.
        run([] { throw 7; });
        // A handler that throws nothing adds nothing, so three runs leave three messages.
        run([] {});
        QCOMPARE(sunk,
                 (QStringList{"Geçersiz seri verisi: (5)", "Yetersiz bellek", "Beklenmeyen hata"}));
        // Connected through Guarded, a handler runs at each emission and its errors go the
        // same way.
        QObject sender;
        int calls = 0;
        QObject::connect(&sender, &QObject::objectNameChanged, f->window.get(),
                         zentu::ui::Guarded(f->window.get(), sink, [&] {
                             // Only the second emission throws.
                             if (++calls == 2) throw std::runtime_error("ikinci");
                         }));
        for (const char* name : {"a", "b", "c"}) sender.setObjectName(QString::fromLatin1(name));
        // The throw did not break the connection: the third emission still runs the handler.
        QCOMPARE(calls, 3);
        // One more message, four in all.
        QCOMPARE(sunk.size(), 4);
        QCOMPARE(sunk.back(), QStringLiteral("ikinci"));
    }

    void engineBoxesAreShownInOrderWhileTheLineRuns() {
        QList<QPair<zentu::BoxKind, QString>> boxes;
        // Replacing ShowBox records the boxes instead of showing them as modals.
        f->engine.ShowBox = [&](zentu::BoxKind kind, const std::string& text) {
            boxes.append({kind, QString::fromStdString(text)});
        };
        f->type(QStringLiteral("DAT(1;2)"));
        f->press(Qt::Key_Return);
        f->type(QStringLiteral("DSEE()+dif(x;x;1;10)"));
        f->press(Qt::Key_Return);
        // DAT writes the number of data it stored, here 2.
        QCOMPARE(f->text(), QStringLiteral("DAT(1;2)=2\nDSEE()+dif(x;x;1;10)=3\n"));
        // One box from DSEE() and five from dif, in the order the line evaluates them.
        QCOMPARE(boxes.size(), 6);
        QCOMPARE(boxes[0].first, zentu::BoxKind::Information);
        QVERIFY(boxes[0].second.contains(QStringLiteral("[2]")));
        for (int i = 1; i < 6; ++i) QCOMPARE(boxes[i].first, zentu::BoxKind::Plain);
        QVERIFY(boxes[1].second.startsWith(QStringLiteral("fx=")));
        QVERIFY(boxes[5].second.startsWith(QStringLiteral("doDif=")));
    }

    void engineBoxesAreModalMessageBoxes() {
        // With the default ShowBox every engine box is a modal, one Information and five plain.
        f->type(QStringLiteral("DAT(4)+DSEE()+dif(x;x;1;10)"));
        f->press(Qt::Key_Return);
        const QList<SeenModal> seen = f->modals.take();
        QCOMPARE(seen.size(), 6);
        QCOMPARE(seen[0].icon, QMessageBox::Information);
        QVERIFY(seen[0].text.contains(QStringLiteral("[4]")));
        for (int i = 1; i < 6; ++i) {
            // A plain box shows no icon and carries the application's title.
            QCOMPARE(seen[i].icon, QMessageBox::NoIcon);
            QCOMPARE(seen[i].title, ApplicationTitle());
        }
        QCOMPARE(f->text(), QStringLiteral("DAT(4)+DSEE()+dif(x;x;1;10)=3\n"));
    }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");  // in window coordinates
        // Main (2,3) > Screen (5,3) > memo (4,2)
        QTest::newRow("EnterFormula") << "EnterFormula" << QRect(11, 8, 269, 175);
        // Main (2,3) > Body (6,301)
        QTest::newRow("BEdit") << "BEdit" << QRect(11, 308, 38, 25);
        // Rectangles are in window coordinates, so every enclosing layout's offset adds in.
        QTest::newRow("DecNum") << "DecNum" << QRect(173, 387, 103, 25);
        QTest::newRow("Exec") << "Exec" << QRect(173, 443, 104, 78);
        // ... > Numeric (4,79) inside its one-pixel border
        QTest::newRow("BArti") << "BArti"
                               << QRect(2 + 6 + 4 + 1 + 113, 3 + 301 + 79 + 1 + 104, 35, 25);
        QTest::newRow("bAbs") << "bAbs" << QRect(242, 269, 40, 25);
        QTest::newRow("bDn") << "bDn" << QRect(127, 261, 34, 34);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        auto* control = f->window->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The control's origin mapped into the window, with its size, must equal the row's
        // rectangle; for BArti that is x = 126 and y = 488.
        QCOMPARE(QRect(control->mapTo(f->window.get(), QPoint(0, 0)), control->size()), rect);
    }

    void longLinesScrollSideways() {
        // Two hundred nines stay on one line, which only a horizontal scroll bar can bring into
        // view.
        f->type(QString(200, u'9'));
        QCOMPARE(f->memo()->document()->lineCount(), 1);
        QVERIFY(f->memo()->horizontalScrollBar()->maximum() > 0);
    }
};

// The program's own application object, which routes errors escaping event handlers
// into the error box.
int main(int argc, char** argv) {
    zentu::ui::ZentuApplication app(argc, argv);
    // Qt's macro turns keypad navigation off, so arrow and Enter keys reach widgets as on a
    // desktop.
    QTEST_DISABLE_KEYPAD_NAVIGATION
    CalcMainTest test;
    // Qt's macro records this source file's folder for test data lookups.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_calc_main.moc"
