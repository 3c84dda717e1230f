#pragma once

#include "layout/LayoutInputs.h"

#include <QRgb>

namespace layout {

// What the previews read of the main window, its input forms and the
// shared values, taken when a preview runs. The entries and forms are the
// same the layout reads for a job.
struct PreviewInputs
{
    LayoutInputs entries;          // entries, forms, osFamily, spacerFontName
    QRgb ink = qRgb(0, 0, 0);      // the previews' own ink, never the job's
    bool specialStrip = false;     // the current size is of the kind "短冊（特殊）　"
    double nameBoxWidthMm = 0;     // the name preview box as it is drawn
};

} // namespace layout
