#pragma once

#include <cstdint>

namespace core {

// What a job does with the page it composes: print it, or show it in the
// editor.
enum class JobMode : int16_t {
    PrintDirect = 0,
    OpenEditor = 1,
};

} // namespace core
