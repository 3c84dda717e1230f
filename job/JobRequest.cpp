#include "job/JobRequest.h"

#include "core/CommonTexts.h"
#include "core/RegisteredSizeTable.h"

namespace job {

void completeEntries(JobRequest &request)
{
    if (request.nameStyleRow < 0) {
        request.nameStyleRow = 0;
        request.entries.nameStyle = core::nameStyleText(0);
    }
    request.entries.inscription = core::CommonTexts::completedInscription(request.entries.inscription);
}

} // namespace job
