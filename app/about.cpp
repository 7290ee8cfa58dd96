// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>

#include "app/about_table.h"
#include "engine/engine.h"
#include "ui/application.h"
#include "ui/look.h"

namespace zentu::app {

namespace {

// The texts of a reference table: the headings in row 0, each row's texts below them, and
// on the constants' page the engine's text of each constant between description and unit.
void Fill(TStringGrid* grid, const HelpPage& page) {
    for (int col = 0; col < ColumnCount(page); ++col)
        grid->SetCell(col, 0, QString::fromUtf8(page.headings[col]));
    int row = 1;
    for (const HelpRow& texts : page.rows) {
        const QString name = QString::fromUtf8(texts.name);
        QStringList cells{name, QString::fromUtf8(texts.description)};
        if (page.kind == HelpPageKind::Constants)
            cells << QString::fromStdString(ConstantText(name.toUpper().toStdString()));
        cells << QString::fromUtf8(texts.example);
        for (int col = 0; col < cells.size(); ++col) grid->SetCell(col, row, cells[col]);
        ++row;
    }
}

QWidget* AddPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, QString::fromUtf8(caption));
    return page;
}

// Places the page's memo or table, which is announced by its page's caption.
void Place(QWidget* shown, const HelpPage& page) {
    shown->setGeometry(page.place);
    shown->setAccessibleName(QString::fromUtf8(page.caption));
}

// The credits: read-only centred lines, green on the classic tooltip colour.
void MakeCredits(QWidget* sheet, const HelpPage& page) {
    auto* memo = new QTextEdit(sheet);
    memo->setObjectName(QString::fromLatin1(page.control));
    Place(memo, page);
    memo->setReadOnly(true);
    memo->setFont(ui::PixelFont(ui::kTahoma, 13, true));
    // The green text is fixed, so its background is too: the classic tooltip colour, not
    // the desktop's, which a dark palette makes dark.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, ui::kInfoBackground);
    palette.setColor(QPalette::Text, ui::kGreen);
    memo->setPalette(palette);
    memo->setPlainText(QString::fromUtf8(page.text));
    QTextCursor all(memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

// A reference table as many rows high as its page gives, filled, with its note under it,
// its columns fitted to their texts.
void MakeTable(QWidget* sheet, const HelpPage& page) {
    auto* table = new TStringGrid(sheet, page.control, RowCount(page), ColumnCount(page));
    Place(table, page);
    Fill(table, page);
    if (*page.note) {
        auto* note = new QLabel(QString::fromUtf8(page.note), sheet);
        note->setObjectName(table->objectName() + QStringLiteral("Note"));
        // Two pixels under the table.
        const QRect& above = page.place;
        note->setGeometry(above.x(), above.y() + above.height() + 2, above.width(), kGridRowHeight);
    }
    table->FitColumns();
}

// The width a heading needs in the given header, drawn as the header draws its sections.
int HeadingWidth(const QHeaderView* header, const QString& text) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = text;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, const char* name, int row_count, int col_count)
    : QTableWidget(row_count - 1, col_count - 1, parent) {
    setObjectName(QString::fromLatin1(name));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // A column wider than the room left beside the fixed one scrolls into view smoothly.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Row 0 and column 0 are the table's headers, so they stay in place while it scrolls.
    QHeaderView* top = horizontalHeader();
    QHeaderView* left = verticalHeader();
    for (QHeaderView* header : {top, left}) {
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
        header->setMinimumSectionSize(kGridRowHeight);
    }
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setFixedHeight(kGridRowHeight);
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultSectionSize(kGridRowHeight);
    for (int row = 0; row < rowCount(); ++row) setVerticalHeaderItem(row, new QTableWidgetItem);
    for (int col = 0; col < columnCount(); ++col)
        setHorizontalHeaderItem(col, new QTableWidgetItem);

    // The cell where the fixed row and column meet is the table's corner button.
    corner_ = findChild<QAbstractButton*>();
    if (corner_ != nullptr) corner_->installEventFilter(this);
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    if (row == 0 && col == 0) {
        corner_text_ = text;
        if (corner_ != nullptr) corner_->update();
    } else if (row == 0) {
        horizontalHeaderItem(col - 1)->setText(text);
    } else if (col == 0) {
        verticalHeaderItem(row - 1)->setText(text);
    } else {
        auto* cell = new QTableWidgetItem(text);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - 1, col - 1, cell);
    }
}

QString TStringGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    if (row == 0 && col == 0) return corner_text_;
    if (row == 0) return horizontalHeaderItem(col - 1)->text();
    if (col == 0) return verticalHeaderItem(row - 1)->text();
    const QTableWidgetItem* cell = item(row - 1, col - 1);
    return cell != nullptr ? cell->text() : QString();
}

int TStringGrid::ColumnWidth(int col) const {
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

int TStringGrid::ScrolledRoom() const {
    // Inside the frame, beside the fixed column and the vertical scroll bar that the rows
    // need when they are more than the table shows.
    const int frame = 2 * frameWidth();
    const bool scrolls_down = kGridRowHeight * RowCount() > height() - frame;
    const int bar =
        scrolls_down ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return width() - frame - bar - verticalHeader()->width();
}

void TStringGrid::FitColumns() {
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // What a cell's text needs, with a pixel for the grid line beside it and one for the
    // fraction of a pixel that the text may run over its rounded width.
    const int grid_line = showGrid() ? 1 : 0;
    const auto cell_width = [&](int row, int col) {
        return itemDelegate()->sizeHint(option, model()->index(row, col)).width() + grid_line + 1;
    };

    // The fixed column: the names and the corner's heading, at most a third of the table.
    int names = HeadingWidth(horizontalHeader(), corner_text_);
    for (int row = 0; row < rowCount(); ++row)
        names = std::max(names, HeadingWidth(verticalHeader(), verticalHeaderItem(row)->text()));
    const int inside = width() - 2 * frameWidth();
    const int first = std::min(names, inside / 3);
    verticalHeader()->setFixedWidth(first);
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem* name = verticalHeaderItem(row);
        name->setToolTip(HeadingWidth(verticalHeader(), name->text()) > first ? name->text()
                                                                              : QString());
    }

    // The other columns as wide as their longest text, but none wider than the room beside
    // the fixed column, so that each can be scrolled into view whole.
    const int room = ScrolledRoom();
    for (int col = 0; col < columnCount(); ++col) {
        QTableWidgetItem* heading = horizontalHeaderItem(col);
        int needed = HeadingWidth(horizontalHeader(), heading->text());
        for (int row = 0; row < rowCount(); ++row)
            if (item(row, col) != nullptr) needed = std::max(needed, cell_width(row, col));
        const int width = std::min(needed, room);
        horizontalHeader()->resizeSection(col, width);
        // A text that is still cut shows whole as the cell's tooltip.
        heading->setToolTip(HeadingWidth(horizontalHeader(), heading->text()) > width
                                ? heading->text()
                                : QString());
        for (int row = 0; row < rowCount(); ++row)
            if (QTableWidgetItem* cell = item(row, col))
                cell->setToolTip(cell_width(row, col) > width ? cell->text() : QString());
    }
    // Columns that leave room over: the last one takes it, so the rows run to the edge.
    const int last = columnCount() - 1;
    const int used = horizontalHeader()->length();
    if (last >= 0 && used < room)
        horizontalHeader()->resizeSection(last, columnWidth(last) + room - used);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QStylePainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        // The corner does not react to clicks, but its heading reads like the others.
        option.state |= QStyle::State_Enabled;
        option.palette = horizontalHeader()->palette();
        option.rect = corner_->rect();
        option.text = corner_text_;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.state |= QStyle::State_Raised;
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QStringLiteral("Hakkında"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kAboutWidth, kAboutHeight);
    setFont(ui::PixelFont(ui::kTahoma, 11));

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PC"));
    pages->setGeometry(8, 8, 369, 225);
    pages->setAccessibleName(QStringLiteral("Yardım"));
    // Tabs as narrow as the classic page control's, so that all six captions fit the
    // window's width without scroll buttons.
    auto* tab_style = new ui::PixelMetricStyle(QStyle::PM_TabBarTabHSpace, 12);
    tab_style->setParent(pages);
    pages->tabBar()->setStyle(tab_style);

    for (const HelpPage& page : HelpPages()) {
        QWidget* sheet = AddPage(pages, page.name, page.caption);
        if (page.kind == HelpPageKind::Credits)
            MakeCredits(sheet, page);
        else
            MakeTable(sheet, page);
    }
}

void TFAbout::showEvent(QShowEvent* event) {
    // Opens centred over the calculator window, inside the screen.
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        const QScreen* desktop = owner->screen();
        move(desktop != nullptr ? ui::KeepInside(frame, desktop->availableGeometry())
                                : frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace zentu::app
