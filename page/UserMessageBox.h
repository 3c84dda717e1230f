#pragma once

#include "page/PagePrinter.h"

class MessageBoxes;
class QWidget;

namespace page {

// Shows a print's message in the program's message box.
void tellUser(MessageBoxes &boxes, const UserMessage &message, QWidget *owner);

} // namespace page
