#pragma once

#include "platform/richtext/RichTextStatus.h"

class QMimeData;

namespace platform {

class RichEdit;

// The clipboard forms of a rich-text box's selection: rich text as RTF
// ("text/rtf") beside plain text, so that rich text keeps its fonts, sizes
// and colours between the program's boxes and plain text reaches anything.
class RichTextClipboard
{
public:
    // The selection as clipboard data; the caller owns it.
    static QMimeData *selectionMimeData(const RichEdit &box);

    // Replaces the selection with clipboard data: the RTF when there is any and
    // it reads, plain text otherwise. Fails with no error when there is
    // nothing to paste, and with the reason when the box refuses the data
    // as a whole (it would pass a limit): then nothing else is tried.
    static RichTextStatus paste(RichEdit &box, const QMimeData &data);

    RichTextClipboard() = delete;
};

} // namespace platform
