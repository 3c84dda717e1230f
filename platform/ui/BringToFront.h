#pragma once

class QWidget;

namespace platform {

// Restores a window if it is minimised and makes it the active window, for
// a copy of the program started a second time. False when there is no
// shown window to bring forward.
bool bringWindowToFront(QWidget *window);

} // namespace platform
