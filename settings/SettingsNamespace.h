#pragma once

// Settings live in namespace settings and see the page and every layer beneath it.
namespace page {}
namespace layout {}
namespace core {}
namespace platform {}

namespace settings {
using namespace page;
using namespace layout;
using namespace core;
using namespace platform;
} // namespace settings
