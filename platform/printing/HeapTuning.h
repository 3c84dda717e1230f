#pragma once

namespace platform {

// Keeps the large buffers of Qt's PDF writer on the heap. Called once at
// program start, before any document is drawn.
void keepLargeBuffersOnHeap();

} // namespace platform
