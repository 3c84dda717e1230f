#pragma once

class QWidget;

namespace platform {

// Gives every input control of a window that has no accessible name of its
// own the name a sighted user reads for it: the caption of the label, check
// box or option on its row just left of it (as the forms are laid out),
// else its tooltip. Without this a screen reader names a box by its group's
// caption ("住　所" for the postal code, TEL and FAX boxes alike) or not at
// all. Access-key marks ("&") are left out.
void nameInputsByTheirLabels(QWidget *window);

} // namespace platform
