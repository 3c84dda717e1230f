#include "platform/ui/ScriptedMessageBoxes.h"

#include <QtGlobal>

namespace platform {

void ScriptedMessageBoxes::clear()
{
    m_answers.clear();
    m_asked.clear();
}

MsgAnswer ScriptedMessageBoxes::present(const MessageBoxRequest &box, QWidget *)
{
    m_asked.append(box);
    if (m_answers.isEmpty())
        return dismissAnswer(box.buttons);
    const MsgAnswer answer = m_answers.takeFirst();
    // A script that presses a button the box does not have is a broken test.
    if (!answersOf(box.buttons).contains(answer))
        qFatal("scripted answer %d does not fit the box \"%s\"", int(answer),
               qPrintable(box.text));
    return answer;
}

} // namespace platform
