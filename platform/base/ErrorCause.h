#pragma once

#include <QString>

namespace platform {

// Why a file could not be locked, written or read, in the user's words (the
// system's own texts are English). One table, keyed by the error number,
// holds the causes of all three; a number it does not know for that access
// is told as the number itself.
class ErrorCause
{
public:
    enum class Access { Lock, Write, Read };

    // A lock's or a write's cause is a sentence ending in "。"; a read's is
    // a phrase without it, which its message puts in brackets.
    static QString of(int errorNumber, Access access);

    ErrorCause() = delete;
};

} // namespace platform
