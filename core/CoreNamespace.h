#pragma once

// Core's code lives in namespace core and sees the platform beneath it by its short names.
namespace platform {}

namespace core {
using namespace platform;
} // namespace core
