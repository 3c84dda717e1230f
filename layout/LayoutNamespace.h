#pragma once

// The layout engine lives in namespace layout and sees core and the platform beneath it.
namespace core {}
namespace platform {}

namespace layout {
using namespace core;
using namespace platform;
} // namespace layout
