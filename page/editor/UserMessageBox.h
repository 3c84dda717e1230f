#pragma once

#include "page/PageNamespace.h"
#include "page/model/PagePrinter.h"

class QWidget;

namespace platform {
class MessageBoxes;
} // namespace platform

namespace page {

// Shows a print's message in the program's message box.
void tellUser(MessageBoxes &boxes, const UserMessage &message, QWidget *owner);

} // namespace page
