#pragma once

#include <functional>

class QWidget;

namespace platform {

// Calls `then` once the shown `window` has first been drawn on screen: on
// its first exposure, queued behind the paint that exposure asks for. For
// work the window need not wait for, so that it does not hold up the
// window's first appearance. Nothing is called if the window goes first.
void whenFirstDrawn(QWidget *window, std::function<void()> then);

// Calls `then` once, after the first window of the application (whichever
// it is) has first been drawn on screen, and after whatever that drawing
// queued in turn. For work of the whole program that no window's drawing
// needs. Nothing is called if the application goes first.
void whenFirstWindowDrawn(std::function<void()> then);

} // namespace platform
