#pragma once

// The platform layer lives in namespace platform and sees nothing above it.

namespace platform {
} // namespace platform
