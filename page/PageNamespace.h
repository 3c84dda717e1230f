#pragma once

// The page lives in namespace page and sees the layout engine, core and the platform beneath it.
namespace layout {}
namespace core {}
namespace platform {}

namespace page {
using namespace layout;
using namespace core;
using namespace platform;
} // namespace page
