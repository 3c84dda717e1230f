/*
 * Builds the two-column grid used by the reference window: a read-only table in a fixed-pitch
 * font, with a fixed heading row whose labels set the column widths and no row headings. setRows
 * refills it with signals blocked and leaves no current cell, and rows reads the texts back. Both
 * cellClicked and currentCellChanged go to reportCell, which emits cellEntered with the cell's
 * text when the cell holds an item.
 */
#include "main_window/reference/InscriptionGrid.h"

#include "main_window/forms/FormControls.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>

namespace mainwindow {

InscriptionGrid::InscriptionGrid(QWidget *parent)
    : QTableWidget(0, 2, parent)
{
    setFont(FormControls::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25));
    setHorizontalHeaderLabels({InscriptionHeading, DescriptionHeading});
    horizontalHeader()->setFont(font());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one text line plus 4 pixels high, and the fixed resize mode keeps the user from
    // changing that.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Cut at the column's edge, never shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    // This runs after setFont because the widths are measured with this font's metrics.
    fitColumnsToHeadings();

    connect(this, &QTableWidget::cellClicked, this, &InscriptionGrid::reportCell);
    // Both signals lead to reportCell. A click on the cell that is already current still reports
    // it, and the previous row and column are dropped.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { reportCell(row, column); });
}

// A column as wide as its heading: the cell's left margin and the text,
// with no right margin, so the 23rd character of a description starts just
// past the column's edge.
void InscriptionGrid::fitColumnsToHeadings()
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    setColumnWidth(0, margin + fontMetrics().horizontalAdvance(InscriptionHeading));
    setColumnWidth(1, margin + fontMetrics().horizontalAdvance(DescriptionHeading));
}

void InscriptionGrid::setRows(const GridRows &rows)
{
    // Blocking signals keeps the refill and the cleared current cell from emitting
    // currentCellChanged, so a refill reports no choice.
    const QSignalBlocker quiet(this);
    // Emptying the table first drops every old item before the new row count is set.
    setRowCount(0);
    setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        setItem(r, 0, new QTableWidgetItem(rows[r].inscriptionCell));
        setItem(r, 1, new QTableWidgetItem(rows[r].descriptionCell));
    }
    // With no current cell, the first arrow key or click makes one, and that move is reported.
    setCurrentCell(-1, -1);
}

GridRows InscriptionGrid::rows() const
{
    GridRows result;
    for (int r = 0; r < rowCount(); ++r)
        result.append({item(r, 0)->text(), item(r, 1)->text()});
    return result;
}

void InscriptionGrid::reportCell(int row, int column)
{
    // item is null for row -1 or any empty cell, and such a cell reports nothing.
    if (const QTableWidgetItem *cell = item(row, column))
        emit cellEntered(cell->text());
}

} // namespace mainwindow
