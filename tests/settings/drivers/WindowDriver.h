#pragma once

#include "tests/support/ControlLookup.h"

#include <QWidget>

namespace testsupport {

// What every driver of a settings window shares: the window, and its
// controls found by design name.
class WindowDriver
{
public:
    explicit WindowDriver(QWidget &window)
        : m_window(window)
    {
    }

    QWidget *window() const { return &m_window; }

protected:
    template <class Control>
    Control *find(const char *name) const
    {
        return &testsupport::findControl<Control>(m_window, name);
    }

private:
    QWidget &m_window;
};

} // namespace testsupport
