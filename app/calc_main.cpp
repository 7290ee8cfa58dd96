// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calc_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/glyphs.h"
#include "engine/engine.h"
#include "ui/application.h"
#include "ui/engine_progress.h"
#include "ui/look.h"
#include "ui/scroll_bar.h"

namespace zentu::app {

using ui::ApplicationTitle;
using ui::EngineProgress;

namespace {

// A panel that paints its own colour without handing it down to its children through
// the palette, so buttons and scroll bars keep their usual look on any panel.
class TPanel : public QFrame {
  public:
    TPanel(QWidget* parent, const char* name, QColor colour) : QFrame(parent), colour_(colour) {
        setObjectName(QString::fromLatin1(name));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (colour_.isValid()) QPainter(this).fillRect(rect(), colour_);
        QFrame::paintEvent(event);
    }

  private:
    QColor colour_;
};

bool IsEnterKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Enter without Shift, Ctrl or Alt (the keypad's Enter counts as plain).
bool IsPlainEnter(const QKeyEvent* e) {
    return IsEnterKey(e) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The number format of the decimals hint: "en-US" without group separators.
QLocale HintFormat() {
    QLocale format(QLocale::English, QLocale::UnitedStates);
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format;
}

// The memo: the design's font in the desktop's tooltip colours; lines never wrap, a long
// one scrolls sideways; Tab moves the focus on.
QPlainTextEdit* MakeMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setFont(ui::PixelFont(ui::kEstrangelo, 13));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    memo->setPalette(palette);
    return memo;
}

// A panel inside a one-pixel line in the design's black, whatever the desktop's window
// text is.
void FrameInBlack(QFrame* panel) {
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, ui::kBlack);
    panel->setPalette(palette);
}

void SetKeyFont(QPushButton* button, FontGroup font) {
    switch (font) {
        case FontGroup::Window:
            break;
        case FontGroup::Digit: {
            button->setFont(ui::PixelFont(ui::kTahoma, 11, true));
            // The blue text is fixed, so the face is too: a dark desktop palette's button
            // face would swallow the blue.
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, ui::kButtonFace);
            palette.setColor(QPalette::ButtonText, ui::kBlue);
            button->setPalette(palette);
            break;
        }
        case FontGroup::Function:
            button->setFont(ui::PixelFont(ui::kVerdana, 9, true, true));
            break;
        case FontGroup::Large:
            button->setFont(ui::PixelFont(ui::kArialRounded, 19, true));
            break;
    }
}

// The most device pixels per pixel of the screens attached.
qreal FinestScreenRatio() {
    qreal finest = 1.0;
    for (const QScreen* screen : QGuiApplication::screens())
        finest = std::max(finest, screen->devicePixelRatio());
    return finest;
}

}  // namespace

TCalcMain::TCalcMain(zentu::Engine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine), hint_format_(HintFormat()) {
    setObjectName(QStringLiteral("CalcMain"));
    setWindowTitle(QStringLiteral("Zentu"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kCalcMainWidth, kCalcMainHeight);
    setFont(ui::PixelFont(ui::kTahoma, 11));
    BuildControls();
    // A finer screen attached later gets the glyphs drawn for it.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](const QScreen* screen) {
        if (screen->devicePixelRatio() <= glyph_ratio_) return;
        glyph_ratio_ = screen->devicePixelRatio();
        for (const KeyDef& key : KeypadTable())
            if (key.glyph != NoGlyph) button(key.id)->setIcon(GlyphIcon(key.glyph, glyph_ratio_));
    });
    engine_.ShowBox = [this](zentu::BoxKind kind, const std::string& text) {
        ShowEngineBox(kind, text);
    };
    // F1, the desktop's help key, opens the help window as the yellow ball does.
    auto* help_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help_key, &QShortcut::activated, this,
            ui::Guarded(this, ui::ShowErrorBox, [this] { openHelp(); }));
}

TCalcMain::~TCalcMain() {
    engine_.ShowBox = nullptr;
}

QPlainTextEdit* TCalcMain::memo() const {
    return static_cast<QPlainTextEdit*>(controls_[IndexOf(CalcControl::Memo)]);
}

QScrollBar* TCalcMain::decimals() const {
    return static_cast<QScrollBar*>(controls_[IndexOf(CalcControl::Decimals)]);
}

void TCalcMain::BuildControls() {
    glyph_ratio_ = FinestScreenRatio();
    // The panels, the memo and the scroll bar before the keys, so that the tab order runs
    // memo, key panel, case.
    for (const CalcControlRow& row : CalcMainControls()) {
        QWidget* w = BuildControl(row);
        w->setGeometry(row.place);
        if (*row.accessibleName) w->setAccessibleName(QString::fromUtf8(row.accessibleName));
        controls_[IndexOf(row.role)] = w;
    }
    for (const KeyDef& key : KeypadTable())
        buttons_[static_cast<std::size_t>(key.id)] = BuildKey(key);
    button(Key::ExecuteLine)->setDefault(true);
    // Until a window, or a builder of one, is given to them.
    button(Key::OpenGraph)->setEnabled(false);
    button(Key::OpenHelp)->setEnabled(false);
}

QWidget* TCalcMain::BuildControl(const CalcControlRow& row) {
    QWidget* parent = row.parent ? controls_[IndexOf(*row.parent)] : this;
    switch (row.kind) {
        case CalcControlKind::Panel:
            return new TPanel(parent, row.name, row.fill);
        case CalcControlKind::BorderedPanel: {
            auto* panel = new TPanel(parent, row.name, row.fill);
            FrameInBlack(panel);
            return panel;
        }
        case CalcControlKind::Memo: {
            QPlainTextEdit* memo = MakeMemo(parent);
            memo->setObjectName(QLatin1String(row.name));
            // Plain Enter and the typed comma (eventFilter).
            memo->installEventFilter(this);
            return memo;
        }
        case CalcControlKind::ScrollBar: {
            auto* bar = new ui::TScrollBar(parent);
            bar->setObjectName(QLatin1String(row.name));
            bar->setRange(row.minimum, row.maximum);
            bar->setSingleStep(1);
            bar->setPageStep(1);
            bar->setValue(row.value);
            // The pointer entering it shows the hint (eventFilter).
            bar->installEventFilter(this);
            connect(bar, &QScrollBar::valueChanged, this,
                    ui::Guarded(this, ui::ShowErrorBox, [this] { showDecimalsHint(); }));
            return bar;
        }
    }
    return nullptr;
}

QPushButton* TCalcMain::BuildKey(const KeyDef& key) {
    QWidget* panel = controls_[IndexOf(key.parent)];
    auto* button = new QPushButton(QString::fromUtf8(key.caption), panel);
    button->setObjectName(QString::fromLatin1(key.name));
    // Places inside the bordered digit panel count from inside its border.
    const QPoint origin = static_cast<QFrame*>(panel)->contentsRect().topLeft();
    button->setGeometry(key.place.translated(origin));
    SetKeyFont(button, key.font);
    if (*key.hint) button->setToolTip(QString::fromUtf8(key.hint));
    // A glyph button is named by its hint for assistive technology; the others by their
    // caption, which Qt takes by itself.
    if (!*key.caption) button->setAccessibleName(QString::fromUtf8(key.hint));
    if (key.glyph != NoGlyph) {
        button->setIcon(GlyphIcon(key.glyph, glyph_ratio_));
        button->setIconSize(QSize(kGlyphWidth, kGlyphHeight));
    }
    connect(button, &QPushButton::clicked, this,
            ui::Guarded(this, ui::ShowErrorBox, [this, &key] { RunKey(key); }));
    return button;
}

void TCalcMain::RunKey(const KeyDef& key) {
    switch (key.action) {
        case KeyAction::TypeKey:
            focusMemo();
            SimulateKey(key.qt_key, key.keypad, QString::fromUtf8(key.text));
            break;
        case KeyAction::InsertText:
            focusMemo();
            InsertText(QString::fromUtf8(key.text));
            break;
        case KeyAction::RunCommand:
            (this->*key.command)();
            break;
    }
}

void TCalcMain::setGraphWindow(QDialog* window) {
    graph_window_ = {window, nullptr};
    button(Key::OpenGraph)->setEnabled(window != nullptr);
}

void TCalcMain::setHelpWindow(QDialog* window) {
    help_window_ = {window, nullptr};
    button(Key::OpenHelp)->setEnabled(window != nullptr);
}

void TCalcMain::setGraphWindowBuilder(WindowBuilder build) {
    button(Key::OpenGraph)->setEnabled(build != nullptr);
    graph_window_ = {nullptr, std::move(build)};
}

void TCalcMain::setHelpWindowBuilder(WindowBuilder build) {
    button(Key::OpenHelp)->setEnabled(build != nullptr);
    help_window_ = {nullptr, std::move(build)};
}

QDialog* TCalcMain::Ready(SecondaryWindow& secondary) {
    if (secondary.window == nullptr && secondary.build) {
        secondary.window = secondary.build(this);
        secondary.build = nullptr;
    }
    return secondary.window;
}

void TCalcMain::BuildSecondaryWindows() {
    // In the order of the keys' tables: the graph window, then the help window.
    Ready(graph_window_);
    Ready(help_window_);
}

void TCalcMain::focusMemo() {
    memo()->setFocus(Qt::OtherFocusReason);
}

void TCalcMain::replaceTypedComma(const QString& typed) {
    // The comma is inserted as typed; the keys posted here are handled after it, so the
    // Backspace deletes it again and a full stop takes its place.
    if (typed == QStringLiteral(",")) {
        typeBackspace();
        typeFullStop();
    }
}

void TCalcMain::typeBackspace() {
    RunKey(KeyOf(Key::Backspace));
}

void TCalcMain::typeFullStop() {
    RunKey(KeyOf(Key::FullStop));
}

void TCalcMain::SimulateKey(int qt_key, bool keypad, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = memo();
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, qt_key,
                                              keypad ? Qt::KeypadModifier : Qt::NoModifier, text));
}

void TCalcMain::InsertText(const QString& text) {
    // Replaces the selection, or inserts at the caret, leaving the caret after the text, as
    // one undo step after the steps before it.
    QTextCursor cursor = memo()->textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    // While the document counts as modified, it merges a character typed next into the
    // insertion's undo step; unmodified, the typed character starts a step of its own.
    memo()->document()->setModified(false);
    memo()->setTextCursor(cursor);
}

void TCalcMain::showDecimalsHint() {
    decimals()->setToolTip(QStringLiteral("Ondalık Sayısı:") +
                           hint_format_.toString(decimals()->value()));
}

void TCalcMain::executeLine() {
    QTextDocument* document = memo()->document();
    const QTextBlock block = document->findBlock(memo()->textCursor().selectionStart());
    // The whole line, however long: a cut would lose the rest of what the user typed.
    const QString line = block.text();
    std::string rewritten;
    {
        EngineProgress progress(engine_, this, QStringLiteral("Hesaplanıyor..."));
        rewritten = zentu::LineExecution(engine_, line.toStdString(), decimals()->value()).written;
    }

    QTextCursor edit(block);
    edit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit.insertText(QString::fromStdString(rewritten));

    // Leave the memo ending in one empty line with the caret on it.
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const bool ends_with_break =
        document->blockCount() > 1 && document->lastBlock().text().isEmpty();
    if (!ends_with_break) end.insertBlock();
    memo()->setTextCursor(end);
}

void TCalcMain::clearMemo() {
    // Removed as one edit, so that a single Ctrl+Z brings every line back.
    QTextCursor all(memo()->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    // As after an insertion: what is typed next is an undo step of its own.
    memo()->document()->setModified(false);
    memo()->setTextCursor(all);
    focusMemo();
}

void TCalcMain::openGraph() {
    ShowModally(Ready(graph_window_));
}

void TCalcMain::openHelp() {
    ShowModally(Ready(help_window_));
}

void TCalcMain::ShowModally(QDialog* window) {
    if (window == nullptr) return;
    window->exec();
    window->close();
    // Back into the memo, whose caret and selection waited there, so that what is typed
    // next and plain Enter go on in the memo rather than to the key that opened the window.
    focusMemo();
}

MemoState TCalcMain::CurrentMemo() const {
    MemoState state;
    // The document's own characters: toPlainText() would turn a no-break space into a
    // plain blank, which the engine reads differently. Lines end in paragraph separators.
    state.text = memo()->document()->toRawText();
    state.text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    state.caret = memo()->textCursor().position();
    state.decimals = decimals()->value();
    return state;
}

void TCalcMain::RestoreMemo(const MemoState& state) {
    memo()->setPlainText(state.text);
    QTextCursor caret(memo()->document());
    caret.setPosition(std::clamp(state.caret, 0, int(state.text.size())));
    memo()->setTextCursor(caret);
    memo()->ensureCursorVisible();
    decimals()->setValue(state.decimals);
    showDecimalsHint();
    memo_changed_ = false;
}

void TCalcMain::KeepMemoIn(MemoStateFile* file, std::chrono::milliseconds delay) {
    memo_file_ = file;
    memo_timer_ = new QTimer(this);
    memo_timer_->setObjectName(QStringLiteral("memoSaveTimer"));
    memo_timer_->setSingleShot(true);
    memo_timer_->setInterval(delay);
    connect(memo_timer_, &QTimer::timeout, this,
            ui::Guarded(this, ui::ShowErrorBox, [this] { SaveMemo(); }));
    const auto changed = ui::Guarded(this, ui::ShowErrorBox, [this] { MemoChanged(); });
    connect(memo(), &QPlainTextEdit::textChanged, this, changed);
    connect(memo(), &QPlainTextEdit::cursorPositionChanged, this, changed);
    connect(decimals(), &QScrollBar::valueChanged, this, changed);
}

void TCalcMain::MemoChanged() {
    memo_changed_ = true;
    memo_timer_->start();  // again from the start: the write waits for a pause
}

void TCalcMain::SaveMemo() {
    if (memo_timer_ != nullptr) memo_timer_->stop();
    if (memo_file_ == nullptr || !memo_changed_) return;
    const MemoWrite write = memo_file_->Write(CurrentMemo());
    if (write.outcome == MemoWriteOutcome::Written) {
        memo_changed_ = false;
        memo_reported_.reset();
        return;
    }
    // Still to be written: the next change or the window's closing tries again, and only
    // a new kind of failure is reported again.
    if (memo_reported_ == write.outcome) return;
    memo_reported_ = write.outcome;
    throw std::runtime_error(write.message.toStdString());
}

void TCalcMain::closeEvent(QCloseEvent* event) {
    ui::RunGuarded(this, ui::ShowErrorBox, [this] { SaveMemo(); });
    QWidget::closeEvent(event);
}

void TCalcMain::ShowEngineBox(zentu::BoxKind kind, const std::string& text) {
    const bool information = kind == zentu::BoxKind::Information;
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::NoIcon,
                    information ? QStringLiteral("Bilgi") : ApplicationTitle(),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.exec();
}

bool TCalcMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo() && event->type() == QEvent::KeyPress) {
        auto* press = static_cast<QKeyEvent*>(event);
        if (IsPlainEnter(press)) {
            button(Key::ExecuteLine)->click();
            return true;
        }
        if (IsEnterKey(press)) {
            // Enter with Shift, Ctrl or Alt breaks the line instead of executing it.
            QTextCursor cursor = memo()->textCursor();
            cursor.insertBlock();
            memo()->setTextCursor(cursor);
            return true;
        }
        // Only a key that types its character reaches the key-press handler.
        const bool types =
            !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (types && !press->text().isEmpty()) replaceTypedComma(press->text());
        return false;
    }
    if (watched == decimals() && event->type() == QEvent::Enter) showDecimalsHint();
    return QWidget::eventFilter(watched, event);
}

void TCalcMain::keyPressEvent(QKeyEvent* event) {
    // Plain Enter presses the focused button, or else the default button EXEC.
    if (IsPlainEnter(event)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused != nullptr && isAncestorOf(focused) ? focused : button(Key::ExecuteLine))->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCalcMain::paintEvent(QPaintEvent*) {
    // Lime shows only as the thin frame around the case.
    QPainter(this).fillRect(rect(), ui::kLime);
    if (!painted_) {
        painted_ = true;
        PostOnScreenWork();
    }
}

void TCalcMain::WhenOnScreen(std::function<void()> work) {
    on_screen_work_.push_back(std::move(work));
    if (painted_) PostOnScreenWork();
}

void TCalcMain::PostOnScreenWork() {
    if (on_screen_work_.empty()) return;
    // A timer of no delay runs in a later turn of the event loop, after the painting under
    // way has been handed to the screen.
    QTimer::singleShot(0, this, [this] {
        std::vector<std::function<void()>> work;
        work.swap(on_screen_work_);
        for (const std::function<void()>& piece : work)
            ui::RunGuarded(this, ui::ShowErrorBox, piece);
    });
}

void TCalcMain::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (QScreen* desktop = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(desktop->availableGeometry().center());
            move(ui::KeepInside(frame, desktop->availableGeometry()));
        }
    }
    QWidget::showEvent(event);
}

}  // namespace zentu::app
