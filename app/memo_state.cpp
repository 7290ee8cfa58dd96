// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo_state.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <cstdio>
#include <utility>

namespace zentu::app {

namespace {

// The file's first line, compared whole by DecodeMemo: any other text, including another version
// number, makes the file unreadable as a state.
constexpr const char* kHeader = "zentu-memo 1";
constexpr const char* kMemoFile = "memo";
constexpr const char* kDamagedFile = "memo.damaged";
constexpr const char* kLockFile = "memo.lock";

// A whole number written with digits only, after an optional "-".
std::optional<int> ReadInteger(const QString& text) {
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int value = digits.toInt();
    return text.startsWith(u'-') ? -value : value;
}

}  // namespace

// For caret 17 and decimals 3 this gives "zentu-memo 1\ncaret 17\ndecimals 3\n\n" followed by the
// text's UTF-8 bytes, with no newline added at the end, so DecodeMemo returns the text unchanged.
QByteArray EncodeMemo(const MemoState& state) {
    QByteArray out(kHeader);
    out += "\ncaret " + QByteArray::number(state.caret);
    out += "\ndecimals " + QByteArray::number(state.decimals);
    out += "\n\n";
    out += state.text.toUtf8();
    return out;
}

std::optional<MemoState> DecodeMemo(const QByteArray& content) {
    // The whole file at once, so that the text's first character is read like any other.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(content);
    if (utf8.hasError()) return std::nullopt;

    // The first blank line is always the separator, because the header's lines are never empty.
    // Blank lines inside the memo's text come after it and stay part of the text.
    const qsizetype blank = text.indexOf(QStringLiteral("\n\n"));
    if (blank < 0) return std::nullopt;
    const QStringList lines = text.left(blank).split(u'\n');
    // split always returns at least one element, so front() exists even for a file that starts
    // with "\n\n".
    if (lines.front() != QLatin1String(kHeader)) return std::nullopt;
    std::optional<int> caret, decimals;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype space = line.indexOf(u' ');
        if (space < 0) return std::nullopt;
        const QString key = line.left(space);
        // Points at the optional to fill. A null pointer means an unknown key; one that already
        // has a value means the key was repeated.
        std::optional<int>* value = key == QLatin1String("caret")      ? &caret
                                    : key == QLatin1String("decimals") ? &decimals
                                                                       : nullptr;
        if (value == nullptr || value->has_value()) return std::nullopt;  // unknown, or twice
        *value = ReadInteger(line.mid(space + 1));
        if (!*value) return std::nullopt;
    }
    MemoState state;
    state.text = text.mid(blank + 2);
    // The caret is counted against the text's UTF-16 length; a caret equal to that length, at the
    // end of the text, is allowed.
    if (!caret || *caret < 0 || *caret > state.text.size()) return std::nullopt;
    if (!decimals || *decimals < -1 || *decimals > 12) return std::nullopt;
    state.caret = *caret;
    state.decimals = *decimals;
    return state;
}

// The lock file is named here before the folder may exist; Lock() makes the folder before it uses
// the lock.
MemoStateFile::MemoStateFile(QString folder)
    : folder_(std::move(folder)), lock_(folder_ + u'/' + QLatin1String(kLockFile)) {
    // A lock is never given up for its age, only when the program that made it has gone.
    lock_.setStaleLockTime(0);
}

QString MemoStateFile::DefaultFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.startsWith(u'/')) return state + QStringLiteral("/zentu");
    return QDir::homePath() + QStringLiteral("/.local/state/zentu");
}

QString MemoStateFile::path() const {
    return folder_ + u'/' + QLatin1String(kMemoFile);
}

QString MemoStateFile::damagedPath() const {
    return folder_ + u'/' + QLatin1String(kDamagedFile);
}

bool MemoStateFile::MakeFolder() const {
    // The missing folders from the top down, each private to the user.
    QStringList missing;
    // Climbs to the first existing ancestor, collecting the missing folders top down. If only
    // /home/u exists, /home/u/.local/state/zentu gives /home/u/.local, then /home/u/.local/state,
    // then the folder itself.
    for (QString p = QDir::cleanPath(folder_); !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        if (p == QFileInfo(p).path()) break;  // the root
        missing.prepend(p);
    }
    // Only folders made here get mode 0700; folders that already existed keep their mode.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& p : missing)
        if (!QDir().mkdir(p, mode)) return false;
    // Also false when folder_ exists but is not a directory.
    return QFileInfo(folder_).isDir();
}

MemoLock MemoStateFile::Lock() {
    if (!MakeFolder()) return MemoLock::NotAvailable;
    // A timeout of 0 returns at once rather than waiting for another program to let go.
    if (lock_.tryLock(0)) return MemoLock::Held;
    // Only LockFailedError means another program holds the lock; any other error counts as the
    // folder not being usable.
    return lock_.error() == QLockFile::LockFailedError ? MemoLock::HeldByAnother
                                                       : MemoLock::NotAvailable;
}

MemoRead MemoStateFile::Read() const {
    MemoRead read;
    const QFileInfo info(path());
    // A dangling symlink does not exist but is still a link. It goes on, fails to open and is
    // moved aside as damaged.
    if (!info.exists() && !info.isSymLink()) return read;

    std::optional<MemoState> state;
    // A file over the limit is never opened, so it is treated as damaged. The read itself is also
    // capped at one byte past the limit.
    if (info.size() <= kMaxMemoBytes) {
        QFile file(path());
        if (file.open(QIODevice::ReadOnly)) state = DecodeMemo(file.read(kMaxMemoBytes + 1));
    }
    if (state) {
        read.outcome = MemoReadOutcome::Restored;
        read.state = std::move(*state);
        return read;
    }
    // Kept aside, in place of an older damaged file, for the user to look at; the memo
    // starts empty.
    std::rename(QFile::encodeName(path()).constData(),
                QFile::encodeName(damagedPath()).constData());
    read.outcome = MemoReadOutcome::Damaged;
    return read;
}

MemoWrite MemoStateFile::Write(const MemoState& state) const {
    MemoWrite write;
    const QByteArray content = EncodeMemo(state);
    // Refused before the folder is touched, so the existing file keeps its previous state.
    if (content.size() > kMaxMemoBytes) {
        write.outcome = MemoWriteOutcome::TooLarge;
        write.message = QStringLiteral("Hesap satırları 16 MiB'tan büyük olduğu için saklanmıyor");
        return write;
    }
    // Fills `write` with Failed and the Turkish message naming the file, and returns a copy of it.
    const auto failed = [&](const QString& reason) {
        write.outcome = MemoWriteOutcome::Failed;
        write.message = QStringLiteral("Hesap satırları saklanamadı (%1): %2").arg(path(), reason);
        return write;
    };
    if (!MakeFolder()) return failed(QStringLiteral("klasör oluşturulamadı"));
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    // Set on the temporary file before commit, so the file that replaces the old one is 0600.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(content) != content.size() || !file.commit()) return failed(file.errorString());
    return write;
}

}  // namespace zentu::app
