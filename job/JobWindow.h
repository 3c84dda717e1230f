#pragma once

#include "layout/LayoutWriteBack.h"
#include "job/JobPlan.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace job {

// The window a job reports to while it runs: the progress bar, the busy
// pointer and the owner of the job's messages. The base shows nothing, for
// a job run without a window.
class JobWindow
{
public:
    virtual ~JobWindow() = default;
    virtual QWidget *messageOwner() { return nullptr; }
    // The progress bar: shown from 1 to maximum, moved, hidden.
    virtual void showProgress(int /*maximum*/) { }
    virtual void setProgress(int /*value*/) { }
    virtual void hideProgress() { }
    // The hourglass while the page is composed; the job restores the
    // pointer before it asks the user anything, and at its end.
    virtual void showBusy() { }
    virtual void restoreBusy() { }
};

// What a job leaves for the window to apply once it is over.
struct JobOutcome
{
    // The plan, when the job got as far as resolving one.
    std::optional<JobPlan> plan;
    // The job completed its entries (see completeEntries); the window
    // completes its own the same way.
    bool entriesCompleted = false;
    // The texts the layout wrote back, in order; none after a cancelled print.
    std::vector<std::pair<layout::LayoutControl, QString>> writeBacks;
    // The copies box's new text, when it changes.
    std::optional<QString> copiesText;
};

} // namespace job
