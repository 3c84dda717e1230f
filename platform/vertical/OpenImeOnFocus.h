#pragma once

class QWidget;

namespace platform {

// Switches the input method on for a rich-text box that has just got the
// focus, so that Japanese can be typed at once. The desktop's input method
// decides whether it follows: Qt can enable input for the box and ask for
// the input panel, but cannot turn on an input method's Japanese mode.
void openImeOnFocus(QWidget &box);

} // namespace platform
