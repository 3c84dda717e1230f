/*
 * Saves each box's held-to-file-limits flag and clears it when constructed. The destructor
 * restores the flags in reverse order, so a box listed twice ends with the value it had first.
 */
#include "platform/richtext/FileLimitsLifted.h"

#include "platform/richtext/RichEdit.h"

namespace platform {

FileLimitsLifted::FileLimitsLifted(std::initializer_list<RichEdit *> boxes)
{
    for (RichEdit *box : boxes) {
        m_held.emplace_back(box, box->heldToFileLimits());
        box->setHeldToFileLimits(false);
    }
}

FileLimitsLifted::~FileLimitsLifted()
{
    for (auto at = m_held.rbegin(); at != m_held.rend(); ++at)
        at->first->setHeldToFileLimits(at->second);
}

} // namespace platform
