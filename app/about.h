// SPDX-License-Identifier: GPL-3.0-or-later
// The help window `FAbout`: a reference card of the expression language on six pages,
// a credits text and four tables of functions and one of constants with their values,
// each page a row of about_table.cpp. It is filled once when created and only hidden when
// closed, so it keeps its page, scroll position and selection from one opening to the
// next. Every name and example on it is one that the engine reads as shown
// (tests/app/test_about.cpp runs them all).
#pragma once

#include <QDialog>
#include <QString>
#include <QTableWidget>

class QAbstractButton;

namespace zentu::app {

inline constexpr int kAboutWidth = 386;
inline constexpr int kAboutHeight = 242;
inline constexpr int kGridRowHeight = 16;

// A read-only table of texts whose first row and first column are fixed headings that do
// not scroll. Cells are addressed as (column, row) with the headings in row 0 and column 0.
class TStringGrid : public QTableWidget {
  public:
    TStringGrid(QWidget* parent, const char* name, int row_count, int col_count);

    int RowCount() const { return rowCount() + 1; }
    int ColCount() const { return columnCount() + 1; }
    void SetCell(int col, int row, const QString& text);
    QString Cell(int col, int row) const;
    int ColumnWidth(int col) const;

    // Makes each column as wide as its longest text, the fixed first one at most a third
    // of the table and the others at most the room beside it (ScrolledRoom), so that each
    // can be read whole; a text that is still cut gets its whole text as its tooltip. Call
    // when the texts and the table's size are set.
    void FitColumns();
    // The width that the scrolled columns are shown in.
    int ScrolledRoom() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString corner_text_;
    QAbstractButton* corner_ = nullptr;
};

// The window, its pages made and filled from their table (about_table.h) as it is created.
class TFAbout : public QDialog {
  public:
    explicit TFAbout(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace zentu::app
