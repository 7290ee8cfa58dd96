// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window `CalcMain`.
//
// The user writes one expression per line in the memo ("EnterFormula"). EXEC (the button or
// plain Enter) hands the caret line to the engine's line logic (zentu::LineExecution),
// puts the rewritten line "expression=result" in its place and leaves the caret on an
// empty last line. The keypad (keypad.h) composes expressions: typing keys post key
// events to the focused control after moving the focus back into the memo, so they are
// handled after the click's handler returns and in posting order; inserting keys replace
// the memo's selection at once. The decimals scroll bar ("DecNum") chooses the decimals of
// EXEC's rounding.
//
// Its controls are data: the panels, the memo and the scroll bar in calc_main_table.h, the
// keys in keypad.h. BuildControls makes them in table order; code reaches them by their
// roles, memo() and button(Key::ExecuteLine), tests by their control names.
//
// The graph and help windows are shown modally (the help window by the yellow ball or
// F1); when they close, the focus goes back into the memo where the caret waited. The
// program entry hands them over as builders, so that the calculator window is on the
// screen first (WhenOnScreen): they are built in the event loop's first turn after the
// calculator window's first painting, or by their key if it is pressed sooner, and once
// built they are only hidden between showings.
//
// The engine's message boxes (DSEE, DIF) are shown modally through its ShowBox hook, and
// every error that escapes a handler reaches the general error box.
//
// When the program entry asks for it (KeepMemoIn), the memo's text, caret and decimals
// are written to the state file (memo_state.h) about two seconds after they last changed
// and when the window closes; the next start restores them (RestoreMemo).
#pragma once

#include <QLocale>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "app/calc_main_table.h"
#include "app/keypad.h"
#include "app/memo_state.h"

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace zentu {
class Engine;
enum class BoxKind;
}  // namespace zentu

namespace zentu::app {

// The calculator window's client area.
inline constexpr int kCalcMainWidth = 289;
inline constexpr int kCalcMainHeight = 532;

class TCalcMain : public QWidget {
  public:
    explicit TCalcMain(zentu::Engine& engine, QWidget* parent = nullptr);
    ~TCalcMain() override;

    // The secondary windows, shown modally by the graph key and by the help key. Until one is
    // attached, or a builder for it is set, its key stays disabled.
    void setGraphWindow(QDialog* window);
    void setHelpWindow(QDialog* window);

    // Makes a secondary window whose parent, and owner, is `owner` (the calculator window).
    using WindowBuilder = std::function<QDialog*(QWidget* owner)>;
    // A secondary window to be built when it is first needed: by its key, or by
    // BuildSecondaryWindows. It is built once; a builder that throws is tried again at the
    // next need.
    void setGraphWindowBuilder(WindowBuilder build);
    void setHelpWindowBuilder(WindowBuilder build);
    // Builds the secondary windows that have a builder and are not built yet, hidden.
    void BuildSecondaryWindows();
    // The secondary windows, or nullptr while they are neither attached nor built.
    QDialog* graphWindow() const { return graph_window_.window; }
    QDialog* helpWindow() const { return help_window_.window; }

    // Start-up work that can wait until the window is on the screen. It runs once, in a
    // turn of the event loop after the window's first painting has been handed to the
    // screen (at the next turn when that has happened already), in the order given; an
    // error that escapes a piece goes to the error box and the next piece runs.
    void WhenOnScreen(std::function<void()> work);

    // ---- The memo kept between runs -------------------------------------------------
    // The memo's text, caret and decimals as they stand.
    MemoState CurrentMemo() const;
    // Puts a kept memo in place: its lines, the caret (scrolled into view), and the
    // decimals with their hint.
    void RestoreMemo(const MemoState& state);
    // From now on writes the memo to `file` `delay` after it last changed and when the
    // window closes. A write that fails is reported once in the error box (again only when
    // it fails for another reason, or after a write succeeded); the next write tries
    // again. The file is not owned and must outlive the window.
    void KeepMemoIn(MemoStateFile* file, std::chrono::milliseconds delay = std::chrono::seconds(2));
    // Writes the memo now, if it changed since it was last written or restored.
    void SaveMemo();

    // ---- Commands: the keys, the memo and the decimals scroll bar run them ------------
    // The focus step of the keys: the focus into the memo, whose caret and selection
    // waited there.
    void focusMemo();
    // Run for every character typed into the memo, before the memo inserts it: a comma is
    // followed by a posted Backspace and full stop, so that a full stop takes its place.
    void replaceTypedComma(const QString& typed);
    // The decimals scroll bar's hint: "Ondalık Sayısı:" and its position.
    void showDecimalsHint();
    // EXEC: rewrites the caret line as "expression=result" (zentu::LineExecution).
    void executeLine();
    void typeBackspace();  // the "C" key
    void typeFullStop();   // the "." key
    void clearMemo();      // CLR: empties the memo, one undo step, then the focus step
    void openGraph();
    void openHelp();  // the yellow ball, and F1

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    QWidget* BuildControl(const CalcControlRow& row);
    QPushButton* BuildKey(const KeyDef& key);
    void RunKey(const KeyDef& key);
    void SimulateKey(int qt_key, bool keypad, const QString& text);
    void InsertText(const QString& text);
    // A secondary window, attached or still to be built.
    struct SecondaryWindow {
        QDialog* window = nullptr;
        WindowBuilder build;  // emptied once it has built the window
    };
    // The window, built now if it is not yet.
    QDialog* Ready(SecondaryWindow& secondary);
    // Runs the work waiting for WhenOnScreen in a later turn of the event loop.
    void PostOnScreenWork();
    void ShowModally(QDialog* window);
    void ShowEngineBox(zentu::BoxKind kind, const std::string& text);

    // The controls by their roles.
    QPlainTextEdit* memo() const;
    QScrollBar* decimals() const;
    QPushButton* button(Key id) const { return buttons_[static_cast<std::size_t>(id)]; }

    zentu::Engine& engine_;
    // "en-US" without group separators: the number in the decimals hint. The results
    // themselves are written by the engine (zentu::LineExecution), always with ".".
    QLocale hint_format_;
    bool centred_ = false;
    bool painted_ = false;  // the window has been painted at least once
    std::vector<std::function<void()>> on_screen_work_;  // WhenOnScreen's, not run yet

    std::array<QWidget*, kCalcControlCount> controls_{};  // by role
    std::array<QPushButton*, kKeyCount> buttons_{};       // by Key
    qreal glyph_ratio_ = 1.0;  // the finest screen ratio the glyph keys are drawn for
    SecondaryWindow graph_window_;
    SecondaryWindow help_window_;

    // The memo kept between runs.
    void MemoChanged();
    MemoStateFile* memo_file_ = nullptr;
    QTimer* memo_timer_ = nullptr;
    bool memo_changed_ = false;
    // The failure last reported, until a write succeeds.
    std::optional<MemoWriteOutcome> memo_reported_;
};

}  // namespace zentu::app
