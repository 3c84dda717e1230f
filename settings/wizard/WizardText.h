#pragma once

#include <QString>

namespace settings {

// A text one character a line, for the narrow boxes that read top to
// bottom. Characters are whole code points.
QString oneCharacterPerLine(const QString &text);

} // namespace settings
