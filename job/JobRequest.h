#pragma once

#include "core/JobState.h"
#include "layout/LayoutInputs.h"
#include "page/model/PagePrintPlan.h"

#include <QString>

namespace job {

// Everything a job reads of the main window and its input forms, read once
// when the job starts. The job works from this value alone; what it leaves
// for the window comes back in its outcome.
struct JobRequest
{
    core::JobMode mode = core::JobMode::PrintDirect;
    QString sizeName;      // the size box's text
    int nameStyleRow = -1; // the name style box's row; -1 for none
    QString copiesText;    // the copies box, as typed
    bool greyInk = false;  // "薄墨印刷" ticked
    // The entries and forms; entries.nameOptions.embeddedFilePath is the
    // file to embed into the name half, empty for none.
    layout::JobEntries entries;
    page::PrintOptions printOptions;
};

// The name style row a job takes: with none chosen, the first.
int completedNameStyleRow(int row);

// The entries completed as the main window completes them for a job: the
// name style row as above, and an empty inscription becomes three
// full-width blanks.
void completeEntries(JobRequest &request);

} // namespace job
