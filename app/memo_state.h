// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's memo kept between runs: its text, the caret and the decimals, in one
// file of the user's state folder, $XDG_STATE_HOME/zentu/memo (beside zentu-cli's
// history).
//
// The file is UTF-8 text: a header line with the format's version, one line per value,
// an empty line, then the memo's text exactly as it was, to the end of the file:
//
//   zentu-memo 1
//   caret 17
//   decimals 3
//
//   2+2=4
//   sin(pi/2)
//
// "caret" is the caret's position in the text, counted in UTF-16 code units; "decimals"
// the position of the decimals scroll bar, -1 to 12. A later version writes another
// number in the header and still reads version 1.
//
// A file that cannot be read as such (not UTF-8, no header, another version, a value out
// of range, larger than kMaxMemoBytes) is moved aside to memo.damaged, so that nothing of
// it is lost and the next start is not troubled by it again. Writing goes through
// QSaveFile: a crash in the middle leaves the previous file whole. A lock file held while
// a program keeps its memo tells a second program that the file is taken.
#pragma once

#include <QLockFile>
#include <QString>
#include <optional>

class QByteArray;

namespace zentu::app {

// The largest state file that is read or written: 16 MiB.
inline constexpr qint64 kMaxMemoBytes = qint64(16) * 1024 * 1024;

struct MemoState {
    QString text;
    int caret = 0;      // position in `text`, 0 to its length
    int decimals = -1;  // -1 (no rounding) to 12

    bool operator==(const MemoState&) const = default;
};

// The file's content for a state, and the state of a content; nothing when the content is
// not a state file of version 1.
QByteArray EncodeMemo(const MemoState& state);
std::optional<MemoState> DecodeMemo(const QByteArray& content);

// What reading the state file found.
enum class MemoReadOutcome {
    Restored,  // a state was read
    Missing,   // there is no state file
    Damaged,   // the file could not be read as a state; it was moved to memo.damaged
};

struct MemoRead {
    MemoReadOutcome outcome = MemoReadOutcome::Missing;
    MemoState state;  // the state read, else an empty memo
};

// What writing the state file did.
enum class MemoWriteOutcome {
    Written,
    TooLarge,  // more than kMaxMemoBytes: not stored, the file keeps its previous state
    Failed,    // the folder or file could not be written
};

struct MemoWrite {
    MemoWriteOutcome outcome = MemoWriteOutcome::Written;
    QString message;  // what went wrong, in Turkish, for the error report
};

// Whether this program may keep its memo in the folder.
enum class MemoLock {
    Held,           // this program holds the folder's lock
    HeldByAnother,  // another running program keeps its memo there
    NotAvailable,   // the lock file could not be made (the folder cannot be written)
};

class MemoStateFile {
  public:
    // The state file `memo` in `folder`, which is made (with mode 0700) when needed.
    explicit MemoStateFile(QString folder);
    MemoStateFile(const MemoStateFile&) = delete;
    MemoStateFile& operator=(const MemoStateFile&) = delete;

    // $XDG_STATE_HOME/zentu, or ~/.local/state/zentu when the variable is unset, empty or
    // not an absolute path (as the XDG base directory rules say).
    static QString DefaultFolder();

    QString folder() const { return folder_; }
    QString path() const;
    QString damagedPath() const;

    // Takes the folder's lock for as long as this object lives. A lock left by a program
    // that no longer runs is taken over.
    MemoLock Lock();

    MemoRead Read() const;
    // Writes atomically, mode 0600.
    MemoWrite Write(const MemoState& state) const;

  private:
    bool MakeFolder() const;

    QString folder_;
    QLockFile lock_;
};

}  // namespace zentu::app
