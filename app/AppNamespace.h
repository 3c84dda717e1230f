#pragma once

// The program's wiring lives in namespace app and sees every layer beneath it.
namespace mainwindow {}
namespace settings {}
namespace page {}
namespace layout {}
namespace core {}
namespace platform {}

namespace app {
using namespace mainwindow;
using namespace settings;
using namespace page;
using namespace layout;
using namespace core;
using namespace platform;
} // namespace app
