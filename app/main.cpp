// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the desktop program: the command line (answered before Qt starts, so that
// --help and --version need no display), the application with its desktop entry (while
// fontconfig reads its configuration on a thread), Qt's own texts in Turkish and the
// fonts, then the calculator window, which is the main window, with the memo of the last
// run restored before it is shown, and the event loop until the calculator window is
// closed. What can wait comes once the calculator window is on the
// screen: the application's icon, and the graph window and the help window, built hidden
// (or by their keys, if those come first).
#include <QLocale>
#include <cstdio>
#include <future>

#include "app/calc_main.h"
#include "app/memo_state.h"
#include "app/program_start.h"
#include "engine/engine.h"
#include "ui/application.h"
#include "ui/look.h"

int main(int argc, char** argv) {
    using namespace zentu::app;
    using namespace zentu::ui;
    const ProgramOptions options = ParseProgramOptions(argc, argv);
    switch (options.action) {
        case ProgramAction::Run:
            break;
        case ProgramAction::ShowHelp:
            std::fputs(kProgramUsage, stdout);
            std::fputs(kProgramHelp, stdout);
            return 0;
        case ProgramAction::ShowVersion:
            std::puts("zentu " ZENTU_VERSION);
            return 0;
        case ProgramAction::UsageError:
            std::fprintf(
                stderr, "zentu: %s '%s'\n%sTry 'zentu --help' for more information.\n",
                options.refused.starts_with('-') ? "unknown option" : "unexpected argument",
                options.refused.c_str(), kProgramUsage);
            return 2;
    }

    // fontconfig reads its configuration, some thirty XML files, when the first font is
    // asked for: as much work as the rest of the start-up's fonts and windows together. It
    // needs nothing of Qt, so it runs on a thread while the application object connects to
    // the display, and is ready when the fonts are installed.
    std::future<void> font_configuration = std::async(std::launch::async, ReadFontConfiguration);
    ZentuApplication app(argc, argv);
    // The state file outlives the window that writes it. Its folder's lock is taken, and
    // the memo of the last run read, on a thread of their own while the fonts and the
    // window are made: taking the lock waits for the lock file to reach the disk.
    MemoStateFile memo_file(MemoStateFile::DefaultFolder());
    std::future<KeptMemo> kept_memo = std::async(std::launch::async, [&memo_file, &options] {
        return FindKeptMemo(memo_file, options.new_memo);
    });
    QApplication::setDesktopFileName(QStringLiteral(ZENTU_APP_ID));
    LoadToolkitTranslation();
    font_configuration.get();
    InstallFonts();

    static zentu::Engine engine;
    // Numbers shown to the user in message boxes follow the regional settings.
    engine.LocaleDecimalSeparator = QLocale::system().decimalPoint().toStdString();

    TCalcMain calculator(engine);
    StartKeepingMemo(calculator, memo_file, kept_memo.get());
    DeferUntilOnScreen(calculator, engine);

    calculator.show();
    return QApplication::exec();
}
