#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace platform {
class UpDown;
} // namespace platform

namespace settings {

// Ties a spinner to the text box beside it: each step writes the new value
// into the box and then runs the change handler, which reads the box. A
// number typed into the box becomes the spinner's value, so the next step
// goes on from it.
void tieSpinnerToBox(platform::UpDown *spinner, QLineEdit *box, QObject *context, std::function<void()> change);

} // namespace settings
