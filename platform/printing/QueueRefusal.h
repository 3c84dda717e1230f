#pragma once

#include <QString>

namespace platform {

namespace printing {

// Why the print system refused a print handed to one of its queues, in the
// user's words: its own texts are English (libcups passes on the system's
// error texts too), and its status codes mean nothing to the user. The
// printing module tells the cause; the program says it.
class QueueRefusal
{
public:
    enum class Cause {
        Unreachable,  // the scheduler could not be reached at all
        NoSuchQueue,  // it knows no queue of that name (deleted meanwhile)
        NotAccepting, // the queue takes no jobs now
        NotPermitted, // the user may not print on it
        Busy,         // the print system takes no more jobs for now
        FileGone,     // the file to print was gone: the print had been given up on
        Other,        // anything else, told by the print system's status code
    };

    // The cause as a sentence ending in "。"; status is the print system's
    // status code, which only Other names.
    static QString of(Cause cause, int status);

    QueueRefusal() = delete;
};

} // namespace printing

} // namespace platform
