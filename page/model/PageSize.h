#pragma once

#include <QString>

#include <cstdint>

namespace page {

// The size a page was composed for, or that the record of the name file
// opened into it names: its paper kind, its size name, its paper and the
// registered size's index. The editor prints and saves for this size,
// whatever the main window has chosen since.
struct PageSize
{
    QString kindName;
    QString sizeName;
    int16_t paperWidthMm = 0;
    int16_t paperHeightMm = 0;
    int16_t boxWidthMm = 0; // the paper width, at most 105 mm
    int16_t sizeIndex = 0;  // in the registered sizes

    bool operator==(const PageSize &) const = default;
};

} // namespace page
