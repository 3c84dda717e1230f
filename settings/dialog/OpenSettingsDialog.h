#pragma once

namespace platform {
class WindowRegistry;
} // namespace platform

namespace settings {

// The settings menu's way into "詳細設定": shows the dialog modeless and
// without an owner (made and loaded on first use, only brought forward when
// it is open) and brings the tab (0..5) to the front. Tabs 0, 1 and 2 show
// the hourglass while the dialog opens; the pointer is the default again
// at the end.
void openSettingsDialog(platform::WindowRegistry &windows, int tab);

} // namespace settings
