/*
 * Keeps the record's exclusive choices consistent. The three placement flags act as one option
 * group, indexed in the order of the Placement enum, and checking either paper box clears the
 * other.
 */
#include "core/MainWindowSettings.h"

namespace core {

void MainWindowSettings::setPlacementOption(Placement option, bool selected)
{
    bool *const options[] = {&trayCentre, &guideRight, &guideLeft};
    if (selected) {
        for (bool *each : options)
            *each = false;
    }
    *options[static_cast<int>(option)] = selected;
}

void MainWindowSettings::setTellPaperSize(bool checked)
{
    tellPaperSize = checked;
    if (checked)
        leaveDriverPaper = false;
}

void MainWindowSettings::setLeaveDriverPaper(bool checked)
{
    leaveDriverPaper = checked;
    if (checked)
        tellPaperSize = false;
}

} // namespace core
