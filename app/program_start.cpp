// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include <QApplication>
#include <string_view>
#include <utility>

#include "app/about.h"
#include "app/calc_main.h"
#include "app/glyphs.h"
#include "graph/graph_window.h"

namespace zentu::app {

const char* const kProgramHelp =
    "The Zentu scientific calculator (Turkish interface): write one expression per line\n"
    "and press Enter or EXEC.\n"
    "\n"
    "      --new       start with an empty memo; the lines kept from the last run stay\n"
    "                  in their file until this window writes its own\n"
    "  -h, --help      show this help and exit\n"
    "      --version   show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are passed to Qt.\n"
    "\n"
    "The memo's lines, caret and decimals are kept in $XDG_STATE_HOME/zentu/memo\n"
    "(~/.local/state/zentu/memo) and come back at the next start. A second zentu\n"
    "running at the same time starts with an empty memo and keeps nothing. F1 opens\n"
    "the help window.\n";

namespace {

// The options that Qt itself reads, after their "-" or "--": those followed by a value
// in the next argument, and those that stand alone. Any of them may also carry its value
// after "=".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "visual",
};
// These take no value, so the next argument is checked as an argument of its own.
constexpr std::string_view kQtOptionsAlone[] = {
    "reverse", "widgetcount", "sync", "nograb", "dograb", "qmljsdebugger", "dialogs", "fontengine",
};

template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

// "--help" and "--version" win wherever they stand, even after a refused argument, and clear
// `refused`. Once an argument is refused, every later one is skipped, so `refused` holds the first
// refused argument.
ProgramOptions ParseProgramOptions(int argc, const char* const* argv) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.action = ProgramAction::ShowHelp;
            options.refused.clear();
            return options;
        }
        if (arg == "--version") {
            options.action = ProgramAction::ShowVersion;
            options.refused.clear();
            return options;
        }
        if (options.action == ProgramAction::UsageError) continue;  // --help may follow
        if (arg == "--new") {
            options.new_memo = true;
            continue;
        }
        // An argument without a dash gets an empty name, which matches no option; main then
        // reports it as an unexpected argument.
        std::string_view name = arg;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            name = {};
        // "-style=fusion" gives the name "style" with its value attached; "-style fusion" also
        // skips "fusion".
        const bool has_value = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        // A value-taking option given last without "=" has no value to take. It fails here and in
        // the test below, so it is refused: "zentu -style" is a usage error, while "zentu
        // -style=x" is accepted.
        if (Contains(kQtOptionsWithValue, name) && i + 1 < argc) {
            if (!has_value) ++i;  // its value
            continue;
        }
        if (Contains(kQtOptionsAlone, name) || (has_value && Contains(kQtOptionsWithValue, name)))
            continue;
        options.action = ProgramAction::UsageError;
        options.refused = std::string(arg);
    }
    return options;
}

KeptMemo FindKeptMemo(MemoStateFile& file, bool start_empty) {
    KeptMemo kept;
    // Only another program's lock stops the memo from being kept. When the lock file cannot be
    // made, the file is still read and kept.
    if (file.Lock() == MemoLock::HeldByAnother) {
        kept.start = MemoStart::NotKept;
        return kept;
    }
    // With --new the file is not read, so even a damaged file stays where it is.
    if (start_empty) return kept;
    MemoRead read = file.Read();
    if (read.outcome == MemoReadOutcome::Restored) {
        kept.start = MemoStart::Restored;
        kept.state = std::move(read.state);
    } else if (read.outcome == MemoReadOutcome::Damaged) {
        kept.start = MemoStart::Damaged;
    }
    return kept;
}

MemoStart StartKeepingMemo(TCalcMain& window, MemoStateFile& file, const KeptMemo& kept) {
    if (kept.start == MemoStart::NotKept) return kept.start;
    // The state is restored before the file is attached to the window.
    if (kept.start == MemoStart::Restored) window.RestoreMemo(kept.state);
    window.KeepMemoIn(&file);
    return kept.start;
}

// Finds the memo and starts keeping it in one call on the calling thread. main does the two steps
// apart, finding the memo on a thread of its own.
MemoStart StartKeepingMemo(TCalcMain& window, MemoStateFile& file, bool start_empty) {
    return StartKeepingMemo(window, file, FindKeptMemo(file, start_empty));
}

void DeferUntilOnScreen(TCalcMain& window, zentu::Engine& engine) {
    // The builder keeps `engine` by reference, so the engine must outlive the window; main makes
    // it static.
    window.setGraphWindowBuilder(
        [&engine](QWidget* owner) { return new zentu::TFGraphics(engine, owner); });
    window.setHelpWindowBuilder([](QWidget* owner) { return new TFAbout(owner); });
    // Registered before the secondary windows' builder.
    window.WhenOnScreen([] { QApplication::setWindowIcon(ApplicationIcon()); });
    window.WhenOnScreen([&window] { window.BuildSecondaryWindows(); });
}

}  // namespace zentu::app
