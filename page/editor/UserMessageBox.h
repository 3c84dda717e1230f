#pragma once

#include "page/model/PagePrinter.h"

class QWidget;

namespace platform {
class MessageBoxes;
} // namespace platform

namespace page {

// Shows a print's message in the program's message box.
void tellUser(platform::MessageBoxes &boxes, const UserMessage &message, QWidget *owner);

} // namespace page
