#include "page/editor/UserMessageBox.h"

#include "page/PageNamespace.h"
#include "platform/ui/MessageBoxes.h"

namespace page {

void tellUser(MessageBoxes &boxes, const UserMessage &message, QWidget *owner)
{
    const MsgIcon icon = message.icon == UserMessage::Icon::Stop ? MsgIcon::Critical : MsgIcon::Exclamation;
    boxes.tell(icon, message.title, message.text, owner);
}

} // namespace page
