#pragma once

#include <cstdint>

namespace core {

enum class JobMode : int16_t {
    PrintDirect = 0,
    OpenEditor = 1,
};

// The selection and paper of the current job, as the editor, the previews
// and the settings windows read it. A job publishes its resolved plan here;
// every walk over the tables uses a counter of its own.
struct CurrentJobState
{
    // Index of the job's registered size; the size count when the chosen
    // name matched no size.
    int16_t CurrentSizeIndex = 0;
    // NameStyle of the job (no selection counts as 0).
    int16_t CurrentNameStyle = 0;
    // Catalogue row of the job's paper kind; 17 when no row matched.
    int16_t PaperKindIndex = 0;
    int16_t PaperWidthMm = 0;
    int16_t PaperHeightMm = 0;
    // The paper width, at most 105 mm.
    int16_t BoxWidthMm = 0;
    // Kept between jobs.
    JobMode CurrentJobMode = JobMode::PrintDirect;
    // 1 .. copies while a print runs.
    int16_t CopyCounter = 0;
};

} // namespace core
