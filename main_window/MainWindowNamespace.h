#pragma once

// The main window lives in namespace mainwindow and sees settings and every layer beneath them.
namespace settings {}
namespace page {}
namespace layout {}
namespace core {}
namespace platform {}

namespace mainwindow {
using namespace settings;
using namespace page;
using namespace layout;
using namespace core;
using namespace platform;
} // namespace mainwindow
