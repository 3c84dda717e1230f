#pragma once

#include <QRect>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// The frame a shown window is to get: the window manager's where the
// platform has given one already, else at least a title bar.
inline QMargins frameToExpect(const QWidget &window)
{
    const QMargins frame = window.windowHandle()->frameMargins();
    if (!frame.isNull())
        return frame;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0);
}

// Empty when the shown window, with that frame, lies inside its screen's
// available area; else what lies where, for the failure's message.
inline QString frameOffScreen(const QWidget &window)
{
    const auto describe = [](const QRect &rect) {
        return QStringLiteral("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
    };
    const QRect available = window.screen()->availableGeometry();
    const QRect framed = window.geometry().marginsAdded(frameToExpect(window));
    return available.contains(framed) ? QString() : describe(framed) + QStringLiteral(" on ") + describe(available);
}

} // namespace testsupport
