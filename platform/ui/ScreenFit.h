#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform {

// Fitting a window, the window manager's frame included, into the available
// area of its screen. A window gets its frame only after it is mapped, so a
// window not framed yet is fitted with a frame estimated from the style, and
// fitted again once the real frame is there.
class ScreenFit
{
public:
    // The frame around the window: the window manager's once it has given
    // one, else the estimate below.
    static QMargins frameMargins(const QWidget &window);
    // A title bar and a border as the style draws them.
    static QMargins estimatedFrame(const QWidget &window);

    // The largest size a window may take for itself and its frame to fit
    // into the available area.
    static QSize room(const QRect &available, const QMargins &frame);
    // The geometry (without the frame) of a window of the given size whose
    // frame stands centred in the available area; a frame larger than the
    // area keeps its top left corner inside it.
    static QRect centred(const QSize &size, const QMargins &frame, const QRect &available);

    // Runs `fit` as the window is first shown, and again whenever the frame
    // the window manager gives it turns out other than the last fit took.
    static void fitWhenShown(QWidget *window, std::function<void()> fit);

    ScreenFit() = delete;
};

} // namespace platform
