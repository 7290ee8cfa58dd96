// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <initializer_list>

#include "engine/engine.h"
#include "ui/application.h"
#include "ui/look.h"

namespace zentu::app {

namespace {

struct HelpRow {
    const char* name;
    const char* description;
    const char* example;
};

// clang-format off
const std::initializer_list<HelpRow> kGenel = {
    {"POW", "Üs Alma (taban > 0)", "2^3=8 (Negatif taban için PWR)"},
    {"PI", "Pi Sayısı", "pi"},
    {"!", "Faktöriyel", "4!"},
    {"EXP", "Üstel Fonksiyon e^x", "exp(3)"},
    {";", "Parametre ayracı", "Fonksiyonlarda parametre ayracı"},
    {"ANS", "Sonuç Hafızası", "Önceki işlemin sonucu"},
    {"ABS", "Mutlak değer", "ABS(-3)=3"},
    {"GRAPH", "Grafik Çizme", ""},
    {"SQRT", "Kare Kök", "sqrt(5)"},
    {"SQR", "Kare Alma", "sqr(5)"},
    {"DIV", "Tam Bölme", "div(5;3)"},
    {"MOD", "Bölme Kalanı", "mod(15;4)"},
    {"SIGN", "İşaret", "sign(-5)"},
    {"TRNC", "Tam Kısım", "trnc(2.67)=2"},
    {"FLOR", "Aşağı yuvarla", "flor(2.67)=2"},
    {"CEIL", "Yukarı yuvarla", "ceil(2.67)=3"},
    {"PWR", "Üs alma", "pwr(2;3)=8"},
    {"RND", "Yuvarlama", "rnd(2.3)=2"},
    {"INT", "İntegral alma", "int(sin(x);x;0;pi;100)"},
    {"DIF", "Diferansiyel alma", "dif(sin(x);x;1;100)"},
};

const std::initializer_list<HelpRow> kTrigo = {
    {"SIN", "Sinüs", "sin(pi/2)"},
    {"COS", "Kosinüs", "cos(pi/2)"},
    {"TAN", "Tanjant", "tan(1)"},
    {"COT", "Kotanjant", "cot(1)"},
    {"ASIN", "Ters Sinüs", "asin(0.3875)"},
    {"ACOS", "Ters Kosinüs", "acos(0.3875)"},
    {"ATAN", "Ters Tanjant", "atan(0.3875)"},
    {"SINH", "Hiperbolik Sinüs", "sinh(pi/6)"},
    {"COSH", "Hiperbolik Kosinüs", "cosh(pi/6)"},
    {"TANH", "Hiperbolik Tanjant", "tanh(pi/6)"},
    {"SINC", "=sin(x)/x", "sinc(pi/6)"},
    {"SECH", "SEC Hiperbolik", "sech(pi/6)"},
    {"CSCH", "COSEC Hiperbolik", "csch(pi/6)"},
};

const std::initializer_list<HelpRow> kLogar = {
    {"LN", "Doğal Logaritma", "LN(5)"},
    {"LOG", "10 Tabanlı logaritma", "LOG(5)"},
};

const std::initializer_list<HelpRow> kStat = {
    {"DAT", "Veri Serisi", "DAT(5;1;-1;3)=4 (Sonuç veri sayısıdır.)"},
    {"SUM", "Verilerin Toplamı", "SUM()=5+1-1+3=8"},
    {"PER", "Permütasyon", "Per(5;2)=20"},
    {"COM", "Kombinasyon", "Com(5;2)=10"},
    {"DSEE", "Verilere bak", "DSee()"},
    {"DSRT", "Verileri sırala", "DSrt()"},
    {"DSTD", "Standart sapma", "DStd()"},
    {"DVAR", "Varyans", "DVar()"},
    {"DAVG", "Aritmetik ortalama", "DAvg()"},
    {"DGEO", "Geometrik ortalama", "DGeo() (Veriler > 0 olmalı)"},
    {"DHAR", "Harmonik ortalama", "DHar()"},
    {"DQUA", "Karesel ortalama", "DQua()"},
};

// The constants: what the user types, the description and the unit; the value between
// them comes from the engine.
struct ConstantRow {
    const char* name;
    const char* description;
    const char* unit;
};

const std::initializer_list<ConstantRow> kSabit = {
    {"_Pi", "Pi Sayısı", ""},
    {"_e", "e Sayısı", ""},
    {"_Aur", "Altın oran", ""},
    {"_Eul", "Euler sabiti", ""},
    {"_Avgd", "Avogadro sayısı", "g/mol"},
    {"_Clmb", "Coulomb Sabiti", "Nm2/c2"},
    {"_ME", "Elektron kütlesi", "g"},
    {"_MN", "Nötron kütlesi", "g"},
    {"_MP", "Proton kütlesi", "g"},
    {"_Plnc", "Planck sabiti", "Js"},
    {"_Rydb", "Rydberg sabiti", "m^-1"},
    {"_g", "Yerçekimi ivmesi", "m/s2"},
    {"_c", "Vakumda ışık hızı", "m/s"},
    {"_Frdy", "Faraday sabiti", "C/mol"},
    {"_ec", "Elektron yükü", "C"},
    {"_R", "Dünyanın ort yarıçapı", "m"},
    {"_M", "Dünyanın kütlesi", "kg"},
    {"_amu", "Atomik kütle birimi", "kg"},
};
// clang-format on

const HelpRow kFunctionHeadings{"Fonksiyon", "Açıklama", "Örnek"};

// The note under the tables of the general and the trigonometric page.
constexpr const char* kAngleNote = "Açılar radyan cinsindendir.";

void Fill(TStringGrid* grid, const HelpRow& headings, std::initializer_list<HelpRow> rows) {
    auto put = [grid](int row, const HelpRow& r) {
        grid->SetCell(0, row, QString::fromUtf8(r.name));
        grid->SetCell(1, row, QString::fromUtf8(r.description));
        grid->SetCell(2, row, QString::fromUtf8(r.example));
    };
    put(0, headings);
    int row = 1;
    for (const HelpRow& r : rows) put(row++, r);
}

// The constants with their values: the text that the engine puts in place of each name,
// between the description and the unit.
void FillConstants(TStringGrid* grid, std::initializer_list<ConstantRow> rows) {
    const char* headings[] = {"Sabit Adı", "Sembol", "Değer", "Birim"};
    for (int col = 0; col < 4; ++col) grid->SetCell(col, 0, QString::fromUtf8(headings[col]));
    int row = 1;
    for (const ConstantRow& r : rows) {
        const QString name = QString::fromUtf8(r.name);
        grid->SetCell(0, row, name);
        grid->SetCell(1, row, QString::fromUtf8(r.description));
        grid->SetCell(2, row, QString::fromStdString(ConstantText(name.toUpper().toStdString())));
        grid->SetCell(3, row, QString::fromUtf8(r.unit));
        ++row;
    }
}

QWidget* AddPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, QString::fromUtf8(caption));
    return page;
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

    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    PC->setGeometry(8, 8, 369, 225);
    PC->setAccessibleName(QStringLiteral("Yardım"));
    // Tabs as narrow as the classic page control's, so that all six captions fit the
    // window's width without scroll buttons.
    auto* tab_style = new ui::PixelMetricStyle(QStyle::PM_TabBarTabHSpace, 12);
    tab_style->setParent(PC);
    PC->tabBar()->setStyle(tab_style);

    QWidget* page = AddPage(PC, "TabSheet1", "Hakkında");
    Memo1 = new QTextEdit(page);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 3, 321, 182);
    Memo1->setReadOnly(true);
    Memo1->setFont(ui::PixelFont(ui::kTahoma, 13, true));
    Memo1->setAccessibleName(QStringLiteral("Hakkında"));
    {
        // The green text is fixed, so its background is too: the classic tooltip colour,
        // not the desktop's, which a dark palette makes dark.
        QPalette palette = Memo1->palette();
        palette.setColor(QPalette::Base, ui::kInfoBackground);
        palette.setColor(QPalette::Text, ui::kGreen);
        Memo1->setPalette(palette);
    }

    sgGenel = new TStringGrid(AddPage(PC, "TabSheet2", "Genel"), "sgGenel", 21, 3);
    sgTrigo = new TStringGrid(AddPage(PC, "TabSheet3", "Trigonometrik"), "sgTrigo", 15, 3);
    sgLogar = new TStringGrid(AddPage(PC, "Logaritmik", "Logaritmik"), "sgLogar", 4, 3);
    sgStat = new TStringGrid(AddPage(PC, "Statistik", "İstatistik"), "sgStat", 13, 3);
    sgSabit = new TStringGrid(AddPage(PC, "TabSheet4", "Sabitler"), "sgSabit", 20, 4);
    for (TStringGrid* grid : {sgGenel, sgTrigo, sgLogar, sgStat, sgSabit}) {
        grid->setGeometry(8, 8, 345, 177);
        // Each table is announced by its page's caption.
        grid->setAccessibleName(PC->tabText(PC->indexOf(grid->parentWidget())));
    }
    // The general and the trigonometric page say, under a table one row shorter, that
    // angles are in radians.
    for (TStringGrid* grid : {sgGenel, sgTrigo}) {
        grid->resize(345, 177 - kGridRowHeight);
        auto* note = new QLabel(QString::fromUtf8(kAngleNote), grid->parentWidget());
        note->setObjectName(grid->objectName() + QStringLiteral("Note"));
        note->setGeometry(8, 8 + grid->height() + 2, 345, kGridRowHeight);
    }

    FormCreate();
}

void TFAbout::FormCreate() {
    Memo1->setPlainText(
        QStringLiteral("\nZentu\nBilimsel Hesap Makinesi\nSürüm " ZENTU_VERSION "\n\n"
                       "Her satıra bir ifade yazın,\nEXEC ya da Enter ile hesaplayın.\n\n"
                       "Fonksiyonlar, sabitler ve örnekler\nbu penceredeki sayfalarda."));
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    Fill(sgGenel, kFunctionHeadings, kGenel);
    Fill(sgTrigo, kFunctionHeadings, kTrigo);
    Fill(sgLogar, kFunctionHeadings, kLogar);
    Fill(sgStat, kFunctionHeadings, kStat);
    FillConstants(sgSabit, kSabit);
    for (TStringGrid* grid : {sgGenel, sgTrigo, sgLogar, sgStat, sgSabit}) grid->FitColumns();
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
