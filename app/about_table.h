// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the help window "Hakkında" as data: one row per page with its control name,
// tab caption, what it shows and where, and for the reference tables their headings and
// rows. A page is built like this:
//
//   kPages (about_table.cpp)  the row of "Logaritmik": the table "sgLogar" with the
//                             function headings, the rows of LN and LOG and one empty row
//   TFAbout::TFAbout          adds a page for each row, makes its table as many rows high
//                             as the row gives (RowCount), fills it and fits its columns
//
// The texts are fixed; only the constants' values are asked of the engine, so that they
// show what the engine puts in place of each name.
#pragma once

#include <QRect>
#include <span>

namespace zentu::app {

// A row of a reference table: the name, its description, and an example (on the
// constants' page: the unit).
struct HelpRow {
    const char* name;
    const char* description;
    const char* example;
};

enum class HelpPageKind {
    Credits,    // a read-only memo holding `text`
    Functions,  // a table of `rows` under `headings`
    Constants,  // the same, with each constant's value from the engine before its unit
};

struct HelpPage {
    const char* name;     // the page's objectName
    const char* caption;  // the tab's text, which also names the page's control for
                          // assistive technology
    HelpPageKind kind;
    const char* control;                    // the control name of the page's memo or table
    QRect place;                            // of the memo or table in the page
    const char* text;                       // Credits: the memo's text
    std::span<const char* const> headings;  // a table's first row, one a column
    std::span<const HelpRow> rows;          // a table's rows under the headings
    int emptyRows;                          // rows left empty under them
    const char* note;                       // a line under the table, or ""
};

// The heading row and the rows below it, the empty ones included.
constexpr int RowCount(const HelpPage& page) {
    return 1 + static_cast<int>(page.rows.size()) + page.emptyRows;
}
constexpr int ColumnCount(const HelpPage& page) {
    return static_cast<int>(page.headings.size());
}

// The pages in tab order; the first is shown when the window first opens.
std::span<const HelpPage> HelpPages();

}  // namespace zentu::app
