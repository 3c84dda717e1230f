#pragma once

#include "core/JobState.h"
#include "layout/LayoutInputs.h"
#include "page/model/PagePrintPlan.h"

#include <QString>

namespace job {

// Everything a job reads of the main window and its input forms, read once
// when the job starts. The job works from this value alone; nothing it does
// reads the controls again.
struct JobRequest
{
    core::JobMode mode = core::JobMode::PrintDirect;
    QString sizeName;      // Combo1 text
    int nameStyleRow = -1; // Combo3 row; -1 for none
    QString copiesText;    // Text1, as typed
    bool greyInk = false;  // Check1
    // The entries and forms; entries.nameOptions.Text3 is the file to embed
    // into the name half, empty for none.
    layout::JobEntries entries;
    page::PrintOptions printOptions;
};

// The entries completed as the main window completes them for a job: with no
// name style chosen the first is taken, and an empty inscription becomes
// three full-width blanks.
void completeEntries(JobRequest &request);

} // namespace job
