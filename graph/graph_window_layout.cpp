// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls made from their table (graph_window_table.cpp): placed, filled with
// their initial content, named and connected to their commands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <cmath>

#include "graph/graph_window.h"
#include "ui/look.h"
#include "ui/scroll_bar.h"

namespace zentu {

namespace {

// Captions drawn straight on the fixed colours of the panels and group boxes (labels,
// check boxes, group titles) are fixed too, in the window text of the design, so a dark
// desktop palette does not turn them light.
constexpr QColor kCaptionText = ui::kBlack;

void CaptionColour(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, kCaptionText);
    w->setPalette(pal);
}

void Fill(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QLabel* MakeLabel(const LabelRow& row, QWidget* parent) {
    auto* label = new QLabel(Text(row.caption), parent);
    CaptionColour(label);
    // Room above the text for the dots of "Ö" and "İ", which some fonts draw above their
    // ascent; the text itself stays at (left, top).
    constexpr int kAccentRoom = 3;
    label->setContentsMargins(0, kAccentRoom, 0, 0);
    label->move(row.left, row.top - kAccentRoom);
    label->adjustSize();
    return label;
}

// Check boxes keep the classic four pixels between box and caption (Qt's styles keep six),
// so that the designed captions, "Otomatik Ölçeklendir" the longest, fit the designed widths.
QStyle* CheckBoxes() {
    // Over the application's style, whichever it is; it lives as long as the application.
    static QStyle* style = [] {
        auto* s = new ui::PixelMetricStyle(QStyle::PM_CheckBoxLabelSpacing, 4);
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// The kept plot image: the plot area's size in logical pixels, held at the screen's device
// pixel ratio so that the plot is drawn as finely as the screen shows it. Its resolution
// tells the same ratio, so the picture keeps the designed size where it is pasted or saved.
QImage KeptImage(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMeter = qRound(ratio * 96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QLineEdit* MakeEdit(const ControlRow& row, QWidget* parent, const QFont& windowFont) {
    auto* edit = new QLineEdit(Text(row.caption), parent);
    if (row.behaviours & Behaviour::RightAligned) edit->setAlignment(Qt::AlignRight);
    if (row.behaviours & Behaviour::ReadOnly) edit->setReadOnly(true);
    if (row.behaviours & Behaviour::Disabled) edit->setEnabled(false);
    if (row.behaviours & (Behaviour::BoldText | Behaviour::SmallBoldText)) {
        QFont font = windowFont;
        if (row.behaviours & Behaviour::SmallBoldText) font.setPointSize(7);
        font.setBold(true);
        edit->setFont(font);
    }
    return edit;
}

QComboBox* MakeList(const ControlRow& row, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : row.items) list->addItem(Text(item));
    if (!row.items.empty()) list->setCurrentIndex(row.value);
    return list;
}

QScrollBar* MakeBar(const ControlRow& row, QWidget* parent) {
    auto* bar = new ui::TScrollBar(parent);
    bar->setRange(row.minimum, row.maximum);
    bar->setPageStep(1);
    bar->setValue(row.value);
    return bar;
}

QCheckBox* MakeCheck(const ControlRow& row, QWidget* parent) {
    auto* box = new QCheckBox(Text(row.caption), parent);
    box->setStyle(CheckBoxes());
    CaptionColour(box);
    box->setChecked(row.value != 0);
    return box;
}

template <class B>
B* MakeButton(const ControlRow& row, QWidget* parent) {
    auto* button = new B(Text(row.caption), parent);
    button->setAutoDefault(false);
    return button;
}

QWidget* MakeContainer(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Pages:
            return new QTabWidget(parent);
        case ControlKind::Page: {
            auto* page = new QWidget;
            static_cast<QTabWidget*>(parent)->addTab(page, Text(row.caption));
            return page;
        }
        case ControlKind::Panel: {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(QFrame::StyledPanel);
            panel->setFrameShadow(QFrame::Raised);
            Fill(panel, row.colour);
            return panel;
        }
        default: {
            auto* group = new TGroupBox(Text(row.caption), parent);
            Fill(group, row.colour);
            group->setCaptionColor(kCaptionText);
            return group;
        }
    }
}

// The name announced for a control: as its row gives it, else by the caption tied to it,
// else by its hint, else an edit or a group by its own caption. Empty: Qt announces a
// button or check box by its caption, and a caption by its text.
QString AccessibleName(const ControlRow& row, const QLabel* tiedCaption) {
    if (*row.accessibleName) return Text(row.accessibleName);
    if (tiedCaption != nullptr) return tiedCaption->text();
    if (*row.hint) return Text(row.hint);
    if (row.kind == ControlKind::Edit || row.kind == ControlKind::Group) return Text(row.caption);
    return {};
}

}  // namespace

QWidget* TFGraphics::MakeControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Pages:
        case ControlKind::Page:
        case ControlKind::Panel:
        case ControlKind::Group:
            return MakeContainer(row, parent);
        case ControlKind::Edit:
            return MakeEdit(row, parent, font());
        case ControlKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setTabChangesFocus(true);
            return memo;
        }
        case ControlKind::ScrollBar:
            return MakeBar(row, parent);
        case ControlKind::Button:
            return MakeButton<QPushButton>(row, parent);
        case ControlKind::WrapButton:
            return MakeButton<TWrapButton>(row, parent);
        case ControlKind::ColorButton: {
            auto* button = new TColorButton(parent);
            button->setColor(row.colour);
            return button;
        }
        case ControlKind::List:
            return MakeList(row, parent);
        case ControlKind::Check:
            return MakeCheck(row, parent);
        case ControlKind::PlotArea:
            GBitMap = KeptImage(row.place.size(), devicePixelRatioF());
            GBitMap.fill(row.colour);
            return new TPaintBox(GBitMap, parent);
    }
    return nullptr;
}

void TFGraphics::BuildControls() {
    Fill(this, ui::kMaroon);
    // The captions, by their rows in the table of captions.
    std::vector<QLabel*> labels(GraphWindowLabels().size());
    for (const ControlRow& row : GraphWindowControls()) {
        QWidget* parent = row.parent ? controls_[IndexOf(*row.parent)] : this;
        QWidget* w = MakeControl(row, parent);
        w->setObjectName(QLatin1String(row.name));
        if (row.kind != ControlKind::Page) w->setGeometry(row.place);
        if (*row.hint) w->setToolTip(Text(row.hint));
        // Passed by Tab, but a click still focuses it (a read-only edit's text can be selected).
        if (row.behaviours & Behaviour::NoTabStop) w->setFocusPolicy(Qt::ClickFocus);
        controls_[IndexOf(row.role)] = w;
        // A container's captions stand in it before its controls.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (GraphWindowLabels()[i].parent == row.role)
                labels[i] = MakeLabel(GraphWindowLabels()[i], w);
    }
    NameControls(labels);
    BuildPlotMenu();
    samplesList_ = new QStringListModel(this);
    list(GraphControl::SampleList)->setModel(samplesList_);
    if (auto* view = qobject_cast<QListView*>(list(GraphControl::SampleList)->view()))
        view->setUniformItemSizes(true);  // a compute can list 65,536 lines
    for (const ControlRow& row : GraphWindowControls()) ConnectControl(row);
}

// Names for assistive technology, which would otherwise announce each field by the caption
// of its group box. A caption is tied to the field it names as well, which is how a screen
// reader on Linux learns the caption of a list (Qt names a list by its text there).
void TFGraphics::NameControls(const std::vector<QLabel*>& labels) {
    std::array<const QLabel*, kGraphControlCount> tied{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::optional<GraphControl> field = GraphWindowLabels()[i].field;
        if (!field) continue;
        labels[i]->setBuddy(control(*field));
        tied[IndexOf(*field)] = labels[i];
    }
    for (const ControlRow& row : GraphWindowControls()) {
        const QString name = AccessibleName(row, tied[IndexOf(row.role)]);
        if (!name.isEmpty()) control(row.role)->setAccessibleName(name);
    }
}

// The plot area's context menu.
void TFGraphics::BuildPlotMenu() {
    plotMenu_ = new QMenu(this);
    plotMenu_->setObjectName(QLatin1String(kPlotMenuName));
    for (const MenuRow& item : PlotMenuItems()) {
        QAction* action = plotMenu_->addAction(Text(item.caption));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this,
                ui::Guarded(this, errors_, [this, command = item.command] { (this->*command)(); }));
    }
    plotArea()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plotArea(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ui::RunGuarded(this, errors_, [&] { plotMenu_->popup(plotArea()->mapToGlobal(at)); });
    });
}

// Every command runs guarded, its errors going to the error dialog; the event filter
// watches the controls whose behaviours it carries out.
void TFGraphics::ConnectControl(const ControlRow& row) {
    QWidget* w = control(row.role);
    const auto guarded = [this](auto handler) { return ui::Guarded(this, errors_, handler); };
    const auto command = guarded([this, command = row.command] { (this->*command)(); });
    switch (row.kind) {
        case ControlKind::Button:
        case ControlKind::WrapButton:
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, command);
            break;
        case ControlKind::Memo:
            if (row.command != nullptr)
                connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, this,
                        command);
            break;
        case ControlKind::ColorButton: {
            auto* button = static_cast<TColorButton*>(w);
            connect(button, &QPushButton::clicked, this,
                    guarded([this, button] { chooseColorOf(button); }));
            break;
        }
        case ControlKind::ScrollBar: {
            // Once moved, a scroll bar's hint is its position.
            auto* bar = static_cast<QScrollBar*>(w);
            connect(bar, &QScrollBar::valueChanged, bar, guarded([bar] { ShowPosition(bar); }));
            break;
        }
        default:
            break;
    }
    if (row.behaviours & kFilteredBehaviours) {
        filtered_.insert(w, row.behaviours);
        w->installEventFilter(this);
    }
}

void TFGraphics::ShowDefaultSampleCount() {
    // The plot area's width to the nearest thousand.
    edit(GraphControl::SampleCount)
        ->setText(NumberText(std::nearbyint(plotArea()->width() / 1000.0) * 1000));
}

}  // namespace zentu
