/*
 * Keeps every write the layout makes as a list in call order, duplicates included; pending
 * searches that list from its end, so the latest write to a control is the one reported.
 */
#include "job/ControlWriteBack.h"

#include <algorithm>

namespace job {

void ControlWriteBack::write(layout::LayoutControl control, const QString &text)
{
    // A control written twice keeps both entries; writes() still returns them all, in order.
    m_writes.emplace_back(control, text);
}

std::optional<QString> ControlWriteBack::pending(layout::LayoutControl control) const
{
    const auto last = std::find_if(m_writes.rbegin(), m_writes.rend(),
                                   [control](const auto &write) { return write.first == control; });
    if (last == m_writes.rend())
        return std::nullopt;
    return last->second;
}

} // namespace job
