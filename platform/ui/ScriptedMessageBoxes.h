#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QList>

namespace platform {

// Message boxes for tests: each box takes the next scripted answer and is
// recorded as it was asked. A box with no answer left is dismissed (OK,
// No or Cancel, as its Esc key would).
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    void script(const QList<MsgAnswer> &answers) { m_answers.append(answers); }
    const QList<MessageBoxRequest> &asked() const { return m_asked; }
    // Scripted answers no box has taken yet.
    qsizetype pendingAnswers() const { return m_answers.size(); }
    void clear();

protected:
    MsgAnswer present(const MessageBoxRequest &box, QWidget *owner) override;

private:
    QList<MsgAnswer> m_answers;
    QList<MessageBoxRequest> m_asked;
};

} // namespace platform
