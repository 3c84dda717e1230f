#pragma once

#include "platform/vertical/LaidOutBox.h"

#include <QString>

namespace platform {

// A plain-text account of a laid-out box, one line per column, run and
// glyph (glyph id, advance, offsets along and across, in millimetres to
// three places), for comparing layouts in tests and by eye.
QString dumpLayout(const LaidOutBox &box);

} // namespace platform
