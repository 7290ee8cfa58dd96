// SPDX-License-Identifier: GPL-3.0-or-later
// What happens before and around the windows: the command line of zentu (also without a
// display), the memo kept between runs: written when it changes and when the window
// closes, back at the next start, damaged files moved aside, a second program and --new
// that keep their hands off the file, and failed writes reported once; and what waits
// until the calculator window is on the screen: the graph and help windows and the icon.
// Every test keeps its state in a folder of its own; XDG_STATE_HOME and HOME point into a
// temporary folder too, so nothing here touches the user's files.
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <future>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/about.h"
#include "app/calc_main.h"
#include "app/memo_state.h"
#include "app/program_start.h"
#include "engine/engine.h"
#include "graph/graph_controls.h"
#include "graph/graph_window.h"
#include "tests/app/modal_watcher.h"
#include "ui/application.h"
#include "ui/look.h"

using namespace zentu::app;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A calculator window with its own engine, not yet shown, as the program entry makes it.
struct Calculator {
    zentu::Engine engine;
    TCalcMain window{engine};

    QPlainTextEdit* memo() { return window.findChild<QPlainTextEdit*>("EnterFormula"); }
    QScrollBar* decNum() { return window.findChild<QScrollBar*>("DecNum"); }
    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    void type(const QString& chars) {
        for (QChar c : chars) QTest::keyClick(memo(), c.toLatin1());
    }
    void enter() { QTest::keyClick(memo(), Qt::Key_Return); }
};

// What a window shows, control by control in the order they were made: each control's
// class, name and place, and what it holds (texts, list items, positions, colours,
// checks). Two windows made the same way give the same lines.
QStringList ShownState(const QWidget* window) {
    QStringList lines;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) line += u' ' + e->text();
        if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) line += u' ' + m->toPlainText();
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            line += QStringLiteral(" %1/%2 %3")
                        .arg(c->currentIndex())
                        .arg(c->count())
                        .arg(c->currentText());
        if (const auto* b = qobject_cast<const QScrollBar*>(w))
            line +=
                QStringLiteral(" %1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
        if (const auto* k = qobject_cast<const QCheckBox*>(w))
            line += k->isChecked() ? " on" : " off";
        if (const auto* b = qobject_cast<const zentu::TColorButton*>(w))
            line += u' ' + b->color().name();
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            line += QStringLiteral(" page %1").arg(t->currentIndex());
        if (const auto* g = dynamic_cast<const TStringGrid*>(w))
            for (int row = 0; row < g->RowCount(); ++row)
                for (int col = 0; col < g->ColCount(); ++col)
                    line +=
                        QStringLiteral(" [%1 %2]").arg(g->Cell(col, row)).arg(g->ColumnWidth(col));
        lines << line;
    }
    return lines;
}

// The calculator window's secondary windows of class T (TFAbout has no meta-object of
// its own, so qobject_cast would take any dialog for it).
template <class T>
int CountOf(const QWidget& window) {
    int count = 0;
    for (QObject* child : window.children()) count += dynamic_cast<T*>(child) != nullptr;
    return count;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> dir_;  // a fresh state folder's parent for each test
    std::unique_ptr<ModalWatcher> modals_;

    QString folder() const { return dir_->filePath(QStringLiteral("zentu")); }

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("state"))));
        zentu::ui::InstallFonts();
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        modals_ = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        const QList<SeenModal> unexpected = modals_->take();
        modals_.reset();
        for (const SeenModal& m : unexpected)
            QFAIL(qPrintable(QStringLiteral("unexpected box: ") + m.text));
        // Nothing of any test reached the real state folder's stand-in.
        QVERIFY(!QFileInfo::exists(home_.filePath(QStringLiteral("state/zentu/memo"))));
        QVERIFY(!QFileInfo::exists(home_.filePath(QStringLiteral(".local"))));
    }

    // ---- The command line ---------------------------------------------------------------

    void programOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("newMemo");
        QTest::addColumn<QString>("refused");
        const auto row = [](const char* name, QStringList args, ProgramAction action,
                            bool new_memo = false, const char* refused = "") {
            QTest::newRow(name) << args << int(action) << new_memo << QString::fromUtf8(refused);
        };
        row("nothing", {}, ProgramAction::Run);
        row("--new", {"--new"}, ProgramAction::Run, true);
        row("--help", {"--help"}, ProgramAction::ShowHelp);
        row("-h", {"-h"}, ProgramAction::ShowHelp);
        row("--version", {"--version"}, ProgramAction::ShowVersion);
        // Qt's own options pass, with the value that follows them or after "=".
        row("Qt options", {"-platform", "xcb", "--style=fusion", "-reverse", "--new"},
            ProgramAction::Run, true);
        row("a value that looks like an option", {"-qwindowtitle", "--new"}, ProgramAction::Run);
        row("unknown option", {"--frobnicate"}, ProgramAction::UsageError, false, "--frobnicate");
        row("an argument", {"--new", "notes.txt"}, ProgramAction::UsageError, true, "notes.txt");
        row("a Qt option without its value", {"-platform"}, ProgramAction::UsageError, false,
            "-platform");
        row("help after an error", {"--frobnicate", "--help"}, ProgramAction::ShowHelp);
        row("the first error is named", {"-x", "-y"}, ProgramAction::UsageError, false, "-x");
    }
    void programOptions() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(bool, newMemo);
        QFETCH(QString, refused);
        std::vector<QByteArray> words{"zentu"};
        for (const QString& a : args) words.push_back(a.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& w : words) argv.push_back(w.constData());
        const ProgramOptions options = ParseProgramOptions(int(argv.size()), argv.data());
        QCOMPARE(int(options.action), action);
        QCOMPARE(options.new_memo, newMemo);
        QCOMPARE(QString::fromStdString(options.refused), refused);
    }

    // The program itself, without a display: --help and --version answer and exit 0, an
    // unknown option exits 2 with the usage line, and none of them opens a window.
    void answersItsOptionsWithoutADisplay() {
        struct Case {
            QStringList args;
            int status;
            QString out_starts, err_line;
        };
        const Case cases[] = {
            {{"--help"}, 0, "usage: zentu [--new] [QT-OPTION]...", ""},
            {{"--new", "--version"}, 0, "zentu " ZENTU_VERSION "\n", ""},
            {{"--frobnicate"}, 2, "", "zentu: unknown option '--frobnicate'"},
            {{"notes.txt"}, 2, "", "zentu: unexpected argument 'notes.txt'"},
        };
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir_->path());
        for (const Case& c : cases) {
            QProcess zentu;
            zentu.setProcessEnvironment(env);
            zentu.start(QStringLiteral(ZENTU_BINARY), c.args);
            QVERIFY(zentu.waitForFinished(10000));
            const QString out = QString::fromUtf8(zentu.readAllStandardOutput());
            const QString err = QString::fromUtf8(zentu.readAllStandardError());
            QCOMPARE(zentu.exitStatus(), QProcess::NormalExit);
            QCOMPARE(zentu.exitCode(), c.status);
            if (c.status == 0) {
                QVERIFY2(out.startsWith(c.out_starts), qPrintable(out));
                QCOMPARE(err, QString());
            } else {
                QCOMPARE(out, QString());
                const QStringList lines = err.split(u'\n');
                QCOMPARE(lines.value(0), c.err_line);
                QCOMPARE(lines.value(1), QStringLiteral("usage: zentu [--new] [QT-OPTION]..."));
            }
        }
        QVERIFY(!QFileInfo::exists(folder()));
    }

    // The program itself on a display (the offscreen one): it starts, with the fonts'
    // configuration read on a thread beside the application's start, takes its state
    // folder's lock, shows the calculator window, builds the other two, and runs on.
    void startsAndRunsOnADisplay() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir_->path());
        QProcess zentu;
        zentu.setProcessEnvironment(env);
        zentu.start(QStringLiteral(ZENTU_BINARY), {});
        QVERIFY(zentu.waitForStarted(10000));
        const QString lock = dir_->filePath(QStringLiteral("zentu/memo.lock"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 10000);
        // Past the first painting and the building of the graph and help windows.
        QVERIFY2(!zentu.waitForFinished(1500),
                 qPrintable(QString::fromUtf8(zentu.readAllStandardError())));
        QCOMPARE(zentu.state(), QProcess::Running);
        zentu.kill();
        QVERIFY(zentu.waitForFinished(10000));
    }

    // Every option that --help names is described in the manual page.
    void manualPageListsTheOptions() {
        const QString page = QString::fromUtf8(ReadAll(QStringLiteral(ZENTU_MAN_PAGE)));
        QVERIFY(!page.isEmpty());
        const QString help = QString::fromUtf8(kProgramUsage) + QString::fromUtf8(kProgramHelp);
        int options = 0;
        static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z]+"));
        for (auto m = option.globalMatch(help); m.hasNext();) {
            QString roff = m.next().captured();
            roff.replace(u'-', QStringLiteral("\\-"));
            QVERIFY2(page.contains(roff), qPrintable(roff));
            ++options;
        }
        QVERIFY(options >= 6);  // --new, -h, --help, --version, -platform, -style
    }

    // ---- The memo kept between runs -----------------------------------------------------

    void stateFilesRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("decimals");
        QTest::newRow("empty") << QString() << 0 << -1;
        QTest::newRow("lines") << QStringLiteral("2+2=4\nsin(pi/2)=1\n") << 6 << 12;
        QTest::newRow("Turkish and blank lines")
            << QStringLiteral("\n\nçarpım=Yazım hatası...\n\n") << 2 << 0;
        QTest::newRow("a mark first") << QStringLiteral("\uFEFF1+1") << 4 << 3;
        QTest::newRow("CR and tabs kept") << QStringLiteral("1\t+2\r") << 5 << 5;
    }
    void stateFilesRoundTrip() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, decimals);
        const MemoState state{text, caret, decimals};
        const QByteArray content = EncodeMemo(state);
        QVERIFY(content.startsWith("zentu-memo 1\n"));
        QCOMPARE(DecodeMemo(content), std::optional<MemoState>(state));
    }

    void defaultFolderFollowsTheXdgRules_data() {
        QTest::addColumn<QByteArray>("state");  // "-" for unset
        QTest::addColumn<QString>("folder");
        const QString home = home_.path();
        QTest::newRow("set") << QByteArray("/var/tmp/st") << QStringLiteral("/var/tmp/st/zentu");
        QTest::newRow("unset") << QByteArray("-") << home + "/.local/state/zentu";
        QTest::newRow("empty") << QByteArray("") << home + "/.local/state/zentu";
        QTest::newRow("relative") << QByteArray("st") << home + "/.local/state/zentu";
    }
    void defaultFolderFollowsTheXdgRules() {
        QFETCH(QByteArray, state);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_STATE_HOME");
        if (state == "-")
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", state);
        const QString found = MemoStateFile::DefaultFolder();
        qputenv("XDG_STATE_HOME", before);
        QCOMPARE(found, folder);
    }

    // Lines, caret, decimals and the decimals' hint are back after a restart with the same
    // state folder, before the window is shown; the file is private and versioned.
    void memoComesBackAfterARestart() {
        MemoState closed;
        {
            MemoStateFile file(folder());
            Calculator calc;
            QCOMPARE(StartKeepingMemo(calc.window, file, false), MemoStart::Empty);
            QCOMPARE(calc.window.findChild<QTimer*>("memoSaveTimer")->interval(), 2000);
            QVERIFY(calc.show());
            calc.decNum()->setValue(3);
            calc.type(QStringLiteral("2/3"));
            calc.enter();
            calc.type(QStringLiteral("1+1"));
            calc.enter();
            calc.type(QStringLiteral("sin(0"));
            QTest::keyClick(calc.memo(), Qt::Key_Up);  // the caret into the second line
            closed = calc.window.CurrentMemo();
            QCOMPARE(closed.text, QStringLiteral("2/3=0.667\n1+1=2\nsin(0"));
            QVERIFY(closed.caret > 10 && closed.caret <= 15);  // in the second line
            calc.window.close();
        }
        const QString path = folder() + QStringLiteral("/memo");
        QVERIFY(ReadAll(path).startsWith("zentu-memo 1\n"));
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(stat(QFile::encodeName(folder()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);

        MemoStateFile file(folder());
        Calculator calc;
        QCOMPARE(StartKeepingMemo(calc.window, file, false), MemoStart::Restored);
        QVERIFY(!calc.window.isVisible());
        QCOMPARE(calc.window.CurrentMemo(), closed);
        QCOMPARE(calc.decNum()->toolTip(), QStringLiteral("Ondalık Sayısı:3"));
        QVERIFY(calc.show());
        QCOMPARE(calc.memo()->textCursor().block().blockNumber(), 1);
        // The work goes on where it stopped.
        QTest::keyClick(calc.memo(), Qt::Key_Down);
        QTest::keyClick(calc.memo(), Qt::Key_End);
        calc.type(QStringLiteral(")"));
        calc.enter();
        QCOMPARE(calc.memo()->toPlainText(), QStringLiteral("2/3=0.667\n1+1=2\nsin(0)=0\n"));
    }

    // What is kept is the memo's text character for character: a no-break space (which
    // the engine does not take for a blank), a tab and Turkish letters come back as typed.
    void memoKeepsEveryCharacter() {
        const QString text = QString::fromUtf8("1\u00A0+1\n\tşİ\n\n2+2=4");
        Calculator first;
        first.memo()->setPlainText(text);
        const MemoState kept = first.window.CurrentMemo();
        QCOMPARE(kept.text, text);
        const std::optional<MemoState> read = DecodeMemo(EncodeMemo(kept));
        QVERIFY(read);
        Calculator second;
        second.window.RestoreMemo(*read);
        QCOMPARE(second.window.CurrentMemo(), kept);
        QCOMPARE(second.memo()->document()->firstBlock().text(), QString::fromUtf8("1\u00A0+1"));
    }

    // A crash or a killed session loses at most the last pause: the memo is written once
    // it has not changed for the window's delay, without the window being closed.
    void memoIsWrittenAfterAPause() {
        MemoStateFile file(folder());
        QCOMPARE(file.Lock(), MemoLock::Held);
        Calculator calc;
        calc.window.KeepMemoIn(&file, std::chrono::milliseconds(100));
        QVERIFY(calc.show());
        calc.type(QStringLiteral("12"));
        QVERIFY(!QFileInfo::exists(file.path()));  // not at every keystroke
        QTRY_COMPARE_WITH_TIMEOUT(DecodeMemo(ReadAll(file.path())),
                                  std::optional<MemoState>(calc.window.CurrentMemo()), 3000);
        calc.type(QStringLiteral("+3"));
        calc.enter();
        QTRY_COMPARE_WITH_TIMEOUT(DecodeMemo(ReadAll(file.path())).value_or(MemoState{}).text,
                                  QStringLiteral("12+3=15\n"), 3000);
    }

    // A file that is not a state file of this version is moved aside, in place of an
    // older damaged one, and the memo starts empty, without a box.
    void damagedFilesAreMovedAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");  // > 0: a file of this size, full of zero bytes
        const QByteArray good = EncodeMemo({QStringLiteral("1+1=2\n"), 6, -1});
        QTest::newRow("not UTF-8") << QByteArray(good).append("\xC3\x28") << qint64(0);
        QTest::newRow("no header") << QByteArray("caret 0\ndecimals -1\n\n1+1") << qint64(0);
        QTest::newRow("another version")
            << QByteArray(good).replace("memo 1", "memo 2") << qint64(0);
        QTest::newRow("caret past the end")
            << QByteArray(good).replace("caret 6", "caret 7") << qint64(0);
        QTest::newRow("decimals out of range")
            << QByteArray(good).replace("decimals -1", "decimals 13") << qint64(0);
        QTest::newRow("unknown value") << QByteArray(good).replace("caret", "karet") << qint64(0);
        QTest::newRow("cut short") << good.left(20) << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("over 16 MiB") << QByteArray() << kMaxMemoBytes + 1;
    }
    void damagedFilesAreMovedAside() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QVERIFY(QDir().mkpath(folder()));
        MemoStateFile file(folder());
        WriteAll(file.damagedPath(), "an older damaged file");
        WriteAll(file.path(), content);
        if (size > 0) QVERIFY(QFile::resize(file.path(), size));

        Calculator calc;
        QCOMPARE(StartKeepingMemo(calc.window, file, false), MemoStart::Damaged);
        QCOMPARE(calc.window.CurrentMemo(), MemoState{});
        QVERIFY(!QFileInfo::exists(file.path()));
        if (size > 0)
            QCOMPARE(QFileInfo(file.damagedPath()).size(), size);
        else
            QCOMPARE(ReadAll(file.damagedPath()), content);
        QVERIFY(calc.show());
        QTest::qWait(20);
        QVERIFY(modals_->empty());
    }

    // While one program keeps its memo, a second one starts empty and writes nothing.
    void aSecondProgramKeepsNothing() {
        MemoStateFile first_file(folder());
        Calculator first;
        QCOMPARE(StartKeepingMemo(first.window, first_file, false), MemoStart::Empty);
        first.memo()->insertPlainText(QStringLiteral("7*6=42"));
        first.window.SaveMemo();
        const QByteArray kept = ReadAll(first_file.path());
        QVERIFY(kept.endsWith("7*6=42"));

        MemoStateFile second_file(folder());
        Calculator second;
        QCOMPARE(StartKeepingMemo(second.window, second_file, false), MemoStart::NotKept);
        QCOMPARE(second.window.CurrentMemo(), MemoState{});
        QVERIFY(second.show());
        second.type(QStringLiteral("1+1"));
        second.enter();
        second.window.close();
        QCOMPARE(ReadAll(first_file.path()), kept);
    }

    // --new starts empty; the kept lines stay in the file until this window writes its own.
    void newStartsEmptyAndLeavesTheFileUntilItWrites() {
        QVERIFY(QDir().mkpath(folder()));
        const QByteArray kept = EncodeMemo({QStringLiteral("5!=120\n"), 7, 2});
        WriteAll(folder() + QStringLiteral("/memo"), kept);
        {
            MemoStateFile file(folder());
            Calculator calc;
            QCOMPARE(StartKeepingMemo(calc.window, file, true), MemoStart::Empty);
            QCOMPARE(calc.window.CurrentMemo(), MemoState{});
            QVERIFY(calc.show());
            calc.window.close();  // nothing of its own yet
            QCOMPARE(ReadAll(file.path()), kept);
        }
        MemoStateFile file(folder());
        Calculator calc;
        QCOMPARE(StartKeepingMemo(calc.window, file, true), MemoStart::Empty);
        QVERIFY(calc.show());
        calc.type(QStringLiteral("3"));
        calc.window.close();
        QCOMPARE(DecodeMemo(ReadAll(file.path())).value_or(MemoState{}).text, QStringLiteral("3"));
    }

    // A folder that cannot be written: the start goes on, the first failed write is
    // reported once in the error box, later ones are not, and a write after the folder has
    // come free keeps the memo again.
    void aFailedWriteIsReportedOnceAndTriedAgain() {
        WriteAll(folder(), "a file where the folder should be");
        {
            MemoStateFile file(folder());
            Calculator starting;
            QCOMPARE(StartKeepingMemo(starting.window, file, false), MemoStart::Empty);
        }
        MemoStateFile file(folder());
        Calculator calc;
        calc.window.KeepMemoIn(&file, std::chrono::milliseconds(50));
        QVERIFY(calc.show());
        calc.type(QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(!modals_->empty(), 3000);
        QCOMPARE(modals_->take().size(), 1);
        calc.type(QStringLiteral("2"));
        QTest::qWait(300);
        calc.window.close();
        QVERIFY(modals_->empty());

        QVERIFY(QFile::remove(folder()));
        calc.window.show();
        calc.type(QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(DecodeMemo(ReadAll(file.path())).value_or(MemoState{}).text,
                                  QStringLiteral("123"), 3000);
    }

    void theErrorBoxNamesTheFailure() {
        WriteAll(folder(), "");
        MemoStateFile file(folder());
        Calculator calc;
        calc.window.KeepMemoIn(&file, std::chrono::milliseconds(10));
        QVERIFY(calc.show());
        calc.type(QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(!modals_->empty(), 3000);
        const SeenModal box = modals_->take().front();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.startsWith(QStringLiteral("Hesap satırları saklanamadı (") + file.path()),
                 qPrintable(box.text));
    }

    // A memo over 16 MiB is not stored: the file keeps the last state that fitted, the
    // box says so once, and the memo is stored again once it fits.
    void aMemoTooLargeIsNotStored() {
        MemoStateFile file(folder());
        QCOMPARE(file.Write({QString(kMaxMemoBytes, u'7'), 0, -1}).outcome,
                 MemoWriteOutcome::TooLarge);
        QVERIFY(!QFileInfo::exists(file.path()));

        Calculator calc;
        calc.window.KeepMemoIn(&file, std::chrono::milliseconds(10));
        QVERIFY(calc.show());
        calc.type(QStringLiteral("4"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file.path()), 3000);
        const QByteArray fitted = ReadAll(file.path());
        QString lines;
        for (int i = 0; i < 170000; ++i) lines += QStringLiteral("1234567890").repeated(10) + u'\n';
        calc.memo()->appendPlainText(lines);
        QTRY_VERIFY_WITH_TIMEOUT(!modals_->empty(), 5000);
        QCOMPARE(modals_->take().size(), 1);
        calc.type(QStringLiteral("5"));
        QTest::qWait(200);
        QVERIFY(modals_->empty());
        QCOMPARE(ReadAll(file.path()), fitted);
        calc.memo()->setPlainText(QStringLiteral("6"));
        QTRY_COMPARE_WITH_TIMEOUT(DecodeMemo(ReadAll(file.path())).value_or(MemoState{}).text,
                                  QStringLiteral("6"), 3000);
    }

    // ---- What waits until the calculator window is on the screen -------------------------

    // Start-up leaves the graph and help windows and the icon until the calculator window
    // has been painted; then they come, hidden, as they were when start-up made them first.
    void secondaryWindowsComeOnceTheWindowIsOnScreen() {
        QApplication::setWindowIcon(QIcon());
        Calculator calc;
        DeferUntilOnScreen(calc.window, calc.engine);
        calc.window.show();
        QVERIFY(calc.window.graphWindow() == nullptr);
        QVERIFY(calc.window.helpWindow() == nullptr);
        QCOMPARE(CountOf<zentu::TFGraphics>(calc.window), 0);
        QCOMPARE(CountOf<TFAbout>(calc.window), 0);
        // Their keys are ready all the same.
        QVERIFY(calc.window.findChild<QPushButton*>("BGraph")->isEnabled());
        QVERIFY(calc.window.findChild<QPushButton*>("bUp")->isEnabled());

        QTRY_VERIFY(calc.window.helpWindow() != nullptr);
        QDialog* graph = calc.window.graphWindow();
        QDialog* help = calc.window.helpWindow();
        QVERIFY(graph != nullptr);
        QCOMPARE(graph->windowTitle(), QStringLiteral("Grafik Kokpit"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Hakkında"));
        for (QDialog* w : {graph, help}) {
            QVERIFY(!w->isVisible());
            QCOMPARE(w->parentWidget(), &calc.window);
        }
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes().size(), 7);
        const QImage largest = icon.pixmap(256).toImage();
        QCOMPARE(largest.size(), QSize(256, 256));
        QCOMPARE(largest.pixelColor(128, 12), zentu::ui::kLime);  // the case's frame
        QCOMPARE(largest.pixelColor(128, 4).alpha(), 0);          // outside it

        // Nothing comes twice.
        QTest::qWait(20);
        QCOMPARE(calc.window.graphWindow(), graph);
        QCOMPARE(calc.window.helpWindow(), help);
        QCOMPARE(CountOf<zentu::TFGraphics>(calc.window), 1);
        QCOMPARE(CountOf<TFAbout>(calc.window), 1);

        // As start-up made them before the calculator window was shown: the help tables
        // filled and fitted, the graph window's lists, colours and sample count.
        const zentu::TFGraphics graph_at_start(calc.engine, &calc.window);
        const TFAbout help_at_start(&calc.window);
        QTest::qWait(20);  // their layouts settle as the others' have
        QCOMPARE(ShownState(graph), ShownState(&graph_at_start));
        QCOMPARE(ShownState(help), ShownState(&help_at_start));
        QCOMPARE(help->findChild<TStringGrid*>("sgGenel")->Cell(0, 1), QStringLiteral("POW"));
        QCOMPARE(graph->findChild<QComboBox*>("GrafBicim")->currentText(), QStringLiteral("Nokta"));
        QVERIFY(modals_->empty());
    }

    // A key that comes before the calculator window has been painted builds its window then
    // and shows it; the build after the painting does not make it again.
    void aKeyBeforeThePaintingBuildsItsWindowOnce_data() {
        QTest::addColumn<QString>("opener");  // a key's name, or "F1"
        QTest::addColumn<QString>("title");
        QTest::newRow("Graph") << "BGraph"
                               << "Grafik Kokpit";
        QTest::newRow("help key") << "bUp"
                                  << "Hakkında";
        QTest::newRow("F1") << "F1"
                            << "Hakkında";
    }
    void aKeyBeforeThePaintingBuildsItsWindowOnce() {
        QFETCH(QString, opener);
        QFETCH(QString, title);
        Calculator calc;
        DeferUntilOnScreen(calc.window, calc.engine);
        calc.window.setUpdatesEnabled(false);  // shown and active, but not painted yet
        QVERIFY(calc.show());
        QTest::qWait(20);
        QVERIFY(calc.window.graphWindow() == nullptr);
        QVERIFY(calc.window.helpWindow() == nullptr);

        QWidget* shown = nullptr;
        modals_->inspect = [&](QWidget* w) { shown = w; };
        if (opener == QStringLiteral("F1"))
            QTest::keyClick(&calc.window, Qt::Key_F1);
        else
            QTest::mouseClick(calc.window.findChild<QPushButton*>(opener), Qt::LeftButton);
        const QList<SeenModal> seen = modals_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, title);
        QDialog* opened = opener == "BGraph" ? calc.window.graphWindow() : calc.window.helpWindow();
        QVERIFY(opened != nullptr);
        QCOMPARE(shown, opened);

        calc.window.setUpdatesEnabled(true);
        calc.window.update();
        QTRY_VERIFY(calc.window.graphWindow() != nullptr && calc.window.helpWindow() != nullptr);
        QTest::qWait(20);
        QCOMPARE(opener == "BGraph" ? calc.window.graphWindow() : calc.window.helpWindow(), opened);
        QCOMPARE(CountOf<zentu::TFGraphics>(calc.window), 1);
        QCOMPARE(CountOf<TFAbout>(calc.window), 1);
        QVERIFY(modals_->empty());
    }

    // A window whose building fails is not lost: the error box tells why, and the next
    // press of its key tries again.
    void aWindowThatFailedToBuildIsTriedAgain() {
        Calculator calc;
        int tries = 0;
        calc.window.setHelpWindowBuilder([&tries](QWidget* owner) -> QDialog* {
            if (++tries == 1) throw std::bad_alloc();
            return new TFAbout(owner);
        });
        QVERIFY(calc.show());
        auto* help_key = calc.window.findChild<QPushButton*>("bUp");
        QTest::mouseClick(help_key, Qt::LeftButton);
        QList<SeenModal> seen = modals_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].text, QStringLiteral("Yetersiz bellek."));
        QVERIFY(calc.window.helpWindow() == nullptr);

        QTest::mouseClick(help_key, Qt::LeftButton);
        seen = modals_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Hakkında"));
        QVERIFY(calc.window.helpWindow() != nullptr);
        QCOMPARE(tries, 2);
    }

    // Work given after the window is on the screen runs at the next turn; an error that
    // escapes one piece goes to the error box, and the pieces after it still run.
    void workWhenOnScreenRunsInOrderPastAnError() {
        Calculator calc;
        QStringList ran;
        calc.window.WhenOnScreen([&] { ran << "first"; });
        calc.window.WhenOnScreen([&] {
            ran << "second";
            throw std::runtime_error("Kırık");
        });
        calc.window.WhenOnScreen([&] { ran << "third"; });
        QVERIFY(calc.show());
        QTRY_COMPARE(ran, QStringList({"first", "second", "third"}));
        QTRY_VERIFY(!modals_->empty());
        const QList<SeenModal> boxes = modals_->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Kırık."));

        calc.window.WhenOnScreen([&] { ran << "later"; });
        QCOMPARE(ran.size(), 3);  // not inside the call
        QTRY_COMPARE(ran.size(), 4);
        QCOMPARE(ran.back(), QStringLiteral("later"));
    }

    // The lock is taken and the memo read on a thread of their own, as the program entry
    // does; the lock stays held after that thread has ended.
    void theKeptMemoIsFoundOnAnotherThread() {
        QVERIFY(QDir().mkpath(folder()));
        const MemoState state{QStringLiteral("6*7=42\n"), 7, 4};
        WriteAll(folder() + QStringLiteral("/memo"), EncodeMemo(state));
        MemoStateFile file(folder());
        const KeptMemo kept =
            std::async(std::launch::async, [&file] { return FindKeptMemo(file, false); }).get();
        QCOMPARE(kept.start, MemoStart::Restored);
        QCOMPARE(kept.state, state);

        MemoStateFile second(folder());
        QCOMPARE(second.Lock(), MemoLock::HeldByAnother);

        Calculator calc;
        QCOMPARE(StartKeepingMemo(calc.window, file, kept), MemoStart::Restored);
        QCOMPARE(calc.window.CurrentMemo(), state);
        QCOMPARE(calc.decNum()->toolTip(), QStringLiteral("Ondalık Sayısı:4"));
    }
};

// The program's own application object, whose guard shows the error box.
int main(int argc, char** argv) {
    zentu::ui::ZentuApplication app(argc, argv);
    StartupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
