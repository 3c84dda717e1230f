#pragma once

#include <QString>

namespace platform {

// The outcome of a rich-text operation that can fail (reading or writing
// RTF, embedding a file). A failed operation changes nothing; its error says
// what went wrong and, for RTF data, at which byte.
struct RichTextStatus
{
    bool ok = true;
    QString error;
    qint64 position = -1; // byte offset in the RTF data, -1 when not about the data

    explicit operator bool() const { return ok; }

    static RichTextStatus success() { return {}; }
    static RichTextStatus failure(const QString &message, qint64 at = -1)
    {
        return {false, message, at};
    }
};

} // namespace platform
