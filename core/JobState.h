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
    int16_t currentSizeIndex = 0;
    // NameStyle of the job (no selection counts as 0).
    int16_t currentNameStyle = 0;
    // Catalogue row of the job's paper kind; 17 when no row matched.
    int16_t paperKindIndex = 0;
    int16_t paperWidthMm = 0;
    int16_t paperHeightMm = 0;
    // The paper width, at most 105 mm.
    int16_t boxWidthMm = 0;
    // Kept between jobs.
    JobMode currentJobMode = JobMode::PrintDirect;
    // 1 .. copies while a print runs.
    int16_t copyCounter = 0;
};

} // namespace core
