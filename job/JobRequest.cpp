/*
 * Completes a job's request before planning: an unchosen name style takes row 0 and that row's
 * text, and the inscription is completed.
 */
#include "job/JobRequest.h"

#include "core/CommonTexts.h"
#include "core/RegisteredSizeTable.h"

namespace job {

int completedNameStyleRow(int row)
{
    return row < 0 ? 0 : row;
}

void completeEntries(JobRequest &request)
{
    // A chosen row stays as it is, keeping the entered style text.
    if (const int row = completedNameStyleRow(request.nameStyleRow); row != request.nameStyleRow) {
        request.nameStyleRow = row;
        request.entries.nameStyle = core::nameStyleText(row);
    }
    request.entries.inscription = core::CommonTexts::completedInscription(request.entries.inscription);
}

} // namespace job
