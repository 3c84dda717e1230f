/*
 * Fills a QTableWidget with a row for each registered size: the one-line size name, the kind name,
 * the width and height in millimetres, and an empty fifth cell. The column widths are set from the
 * heading texts before any rows exist, and are then left for the user to drag.
 */
#include "settings/registration/SizeGrid.h"

#include "core/RegisteredSizeTable.h"

#include <QHeaderView>
#include <QTableWidget>

using core::NameStyle;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeStyleSetting;

namespace settings::registration {

const QStringList &SizeGrid::headings()
{
    static const QStringList headings{
        QStringLiteral("　短冊サイズ名　　　"), QStringLiteral("　使用するひな形　　"),
        QStringLiteral("　短冊サイズ（横）　"), QStringLiteral("　短冊サイズ（縦）　"),
        QStringLiteral("　　　　　　　　")};
    return headings;
}

void SizeGrid::fill(QTableWidget &grid, const RegisteredSizeTable &sizes)
{
    // clear() drops the headings as well as the items, so the headings are set again right after.
    grid.clear();
    grid.setColumnCount(headings().size());
    grid.setHorizontalHeaderLabels(headings());
    // Sized before the rows come in, so to the headings alone.
    QHeaderView *header = grid.horizontalHeader();
    // With no rows yet, fitting to contents measures only the headings. Switching back to
    // Interactive freezes those widths and lets the user drag them.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->resizeSections(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(QHeaderView::Interactive);
    grid.setRowCount(sizes.count());
    for (int row = 0; row < sizes.count(); ++row) {
        const RegisteredSize &size = sizes.at(row);
        // Only the one-line style's names are shown, even though a size holds one set per style.
        const SizeStyleSetting &oneLine = size.style(NameStyle::OneLine);
        const QStringList cells{oneLine.sizeName, oneLine.kindName, QString::number(size.widthMm),
                                QString::number(size.heightMm), QString()};
        for (int column = 0; column < cells.size(); ++column)
            grid.setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
}

} // namespace settings::registration
