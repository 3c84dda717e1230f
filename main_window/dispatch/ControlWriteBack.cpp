/*
 * Keeps each write-back as a control and text pair in call order; pending searches from the newest
 * end, so of two writes to one control the later one wins.
 */
#include "main_window/dispatch/ControlWriteBack.h"

#include "main_window/MainWindowNamespace.h"
#include "main_window/MainWindow.h"

#include <algorithm>

namespace mainwindow {

void ControlWriteBack::write(LayoutControl control, const QString &text)
{
    m_writes.emplace_back(control, text);
}

std::optional<QString> ControlWriteBack::pending(LayoutControl control) const
{
    const auto last = std::find_if(m_writes.rbegin(), m_writes.rend(),
                                   [control](const auto &write) { return write.first == control; });
    if (last == m_writes.rend())
        return std::nullopt;
    return last->second;
}

void ControlWriteBack::applyTo(MainWindow &main, const FormWriter &writeFormControl)
{
    // The list is taken and emptied first, so a second applyTo writes nothing again.
    const auto writes = std::exchange(m_writes, {});
    for (const auto &[control, text] : writes) {
        // A control the main window does not take goes to the form writer; with no form writer it
        // is dropped.
        if (!main.applyEntryWriteBack(control, text) && writeFormControl)
            writeFormControl(control, text);
    }
}

} // namespace mainwindow
