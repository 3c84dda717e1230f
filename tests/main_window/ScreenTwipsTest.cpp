#include "main_window/ScreenTwips.h"

#include <gtest/gtest.h>

using namespace mainwindow;

// A window's frame fitted on a 640 x 400 screen area that starts at (0, 20)
// (a panel above): held to the area on a side where it is as large, kept in
// its place (a grip of it on the area) elsewhere.
TEST(ScreenTwips, FittedOnScreen)
{
    const QRect screen(0, 20, 640, 400);
    const struct
    {
        const char *what;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"fits where it is", {100, 50, 300, 200}, {100, 50, 300, 200}},
        {"wider than the screen", {100, 50, 657, 200}, {0, 50, 640, 200}},
        {"taller than the screen", {100, 50, 300, 401}, {100, 20, 300, 400}},
        {"larger both ways", {-50, -50, 1020, 700}, {0, 20, 640, 400}},
        {"off to the right keeps a grip", {5000, 300, 300, 200}, {540, 300, 300, 200}},
        {"above the panel", {10, 0, 300, 200}, {10, 20, 300, 200}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScreenTwips::fittedOnScreen(c.frame, screen), c.fitted) << c.what;
}
