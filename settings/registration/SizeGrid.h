#pragma once

#include <QStringList>

class QTableWidget;

namespace core {
class RegisteredSizeTable;
} // namespace core

namespace settings::registration {

// The grid of registered sizes the settings dialog's tab 5 and the wizard's
// last page show: name, kind, width and height, and an empty fifth column.
class SizeGrid
{
public:
    // The heading row; the columns take these widths.
    static const QStringList &headings();
    // Refills the grid, a row a size in table order. The headings alone set
    // the widths: a long name shows cut in its cell rather than pushing the
    // other columns out of sight.
    static void fill(QTableWidget &grid, const core::RegisteredSizeTable &sizes);

    SizeGrid() = delete;
};

} // namespace settings::registration
