#pragma once

#include "platform/richtext/CharFormat.h"

namespace platform {

// A box's formatted text with a stretch replaced by other text in one
// format, the box itself untouched: how the input method's composition
// shows in place before it is committed.
FormattedText splicedText(const FormattedText &text, qsizetype position, qsizetype removedLength,
                          const QString &inserted, const CharFormat &format);

} // namespace platform
