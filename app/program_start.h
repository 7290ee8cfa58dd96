// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program does before its windows are shown: read its command line (before
// Qt starts, so that --help and --version answer without a display), bring back the memo
// of the last run, and give the calculator window its graph and help windows.
#pragma once

#include <string>

#include "app/memo_state.h"

namespace zentu {
class Engine;
}  // namespace zentu

namespace zentu::app {

class TCalcMain;

// ---- The command line -------------------------------------------------------------------

// What the command line asks for.
enum class ProgramAction {
    Run,          // start the windows
    ShowHelp,     // print kProgramHelp and exit 0
    ShowVersion,  // print the version and exit 0
    UsageError,   // print the refusal and kProgramUsage to standard error and exit 2
};

struct ProgramOptions {
    ProgramAction action = ProgramAction::Run;
    bool new_memo = false;  // --new: start with an empty memo
    std::string refused;    // UsageError: the argument that was not understood
};

// Reads the program's own options (--new, -h/--help, --version) and passes over the
// options that Qt itself reads (-platform NAME, -style NAME, ...; also written with "--"),
// with their values. Anything else is a usage error. --help and --version win over an
// error that comes after them.
ProgramOptions ParseProgramOptions(int argc, const char* const* argv);

inline constexpr const char* kProgramUsage = "usage: zentu [--new] [QT-OPTION]...\n";
extern const char* const kProgramHelp;

// ---- The memo of the last run -------------------------------------------------------------

// How the memo started.
enum class MemoStart {
    Restored,  // the lines of the last run are back
    Empty,     // nothing was kept, or --new: an empty memo, kept from now on
    Damaged,   // the kept file was damaged and moved aside: an empty memo, kept from now on
    NotKept,   // another running program keeps its memo in the folder: an empty memo that
               // this program does not write
};

// What the state folder holds for this start.
struct KeptMemo {
    MemoStart start = MemoStart::Empty;
    MemoState state;  // Restored: the memo of the last run; else an empty memo
};

// Takes the state folder's lock and, unless another running program holds it, reads the
// memo of the last run (not with `start_empty`). It touches no window, so the program entry
// runs it on a thread of its own while the window is made (the lock file is synced to the
// disk, which waits on the disk). Not before the application object exists: the files are
// Qt objects, and Qt takes the thread that makes its first object for its main thread.
KeptMemo FindKeptMemo(MemoStateFile& file, bool start_empty);

// Puts what FindKeptMemo found in place: restores the memo and, unless another running
// program keeps its memo in the folder, keeps it in `file` from now on. Call before the
// window is first shown. A folder that cannot be written does not stop the start: the memo
// is kept all the same, and the failed writes are reported by the window.
MemoStart StartKeepingMemo(TCalcMain& window, MemoStateFile& file, const KeptMemo& kept);

// Both of the above, one after the other.
MemoStart StartKeepingMemo(TCalcMain& window, MemoStateFile& file, bool start_empty);

// ---- What waits until the calculator window is on the screen ------------------------------

// Gives the calculator window its graph window ("Grafik Kokpit") and its help window
// ("Hakkında") as builders, and has both built, hidden, once the calculator window is on
// the screen (TCalcMain::WhenOnScreen), unless a key has built one sooner; the calculator
// window owns them. Then too the application gets its icon, which the desktop shows for
// its windows (the window system takes a copy of each of its seven sizes).
void DeferUntilOnScreen(TCalcMain& window, zentu::Engine& engine);

}  // namespace zentu::app
