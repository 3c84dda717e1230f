#pragma once

#include "core/JobState.h"

#include <cstdint>
#include <functional>

namespace page {

class PageModel;

// What a job composed a page for besides its size: the job's mode and the
// name style the size was chosen in, and the way to compose its heading
// again at another size. A page no job has composed counts as a direct
// print's, in the first style, and its heading is not composed again.
struct PageComposition
{
    core::JobMode mode = core::JobMode::PrintDirect;
    int16_t nameStyle = 0;
    // Composes the heading half again for the page's size, from the text
    // the half holds and the entries and style the job composed it with;
    // false, the half left as it was, when the half is no heading those
    // entries compose. Empty when the page's heading came from no job.
    std::function<bool(PageModel &)> recomposeHeading;
};

} // namespace page
