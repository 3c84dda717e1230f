#pragma once

#include <QString>

#include <cstdint>

namespace page {

// The size a page was composed for, or that the record of the name file
// opened into it names: its paper kind, its size name and its paper. The
// editor prints and saves for this size, whatever the current job is.
struct PageSize
{
    QString kindName;
    QString sizeName;
    int16_t paperWidthMm = 0;
    int16_t paperHeightMm = 0;
    int16_t boxWidthMm = 0; // the paper width, at most 105 mm

    bool operator==(const PageSize &) const = default;
};

} // namespace page
