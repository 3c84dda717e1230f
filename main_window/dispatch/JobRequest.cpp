/*
 * Completes a request's entries: no chosen name style becomes row 0 with its text, and an empty
 * inscription becomes three full-width blanks.
 */
#include "main_window/dispatch/JobRequest.h"

#include "core/RegisteredSizeTable.h"

namespace mainwindow {

void completeEntries(JobRequest &request)
{
    if (request.nameStyleRow < 0) {
        request.nameStyleRow = 0;
        request.entries.nameStyle = core::nameStyleText(0);
    }
    if (request.entries.inscription.isEmpty())
        request.entries.inscription = QStringLiteral("　　　");
}

} // namespace mainwindow
