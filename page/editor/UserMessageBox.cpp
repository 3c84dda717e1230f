/*
 * Shows a print's message in a message box, mapping its icon.
 */
#include "page/editor/UserMessageBox.h"

#include "platform/ui/MessageBoxes.h"

using platform::MessageBoxes;
using platform::MsgIcon;

namespace page {

void tellUser(MessageBoxes &boxes, const UserMessage &message, QWidget *owner)
{
    // Stop becomes Critical; any other icon shows as Exclamation.
    const MsgIcon icon = message.icon == UserMessage::Icon::Stop ? MsgIcon::Critical : MsgIcon::Exclamation;
    boxes.tell(icon, message.title, message.text, owner);
}

} // namespace page
