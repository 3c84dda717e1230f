#pragma once

#include "layout/LayoutWriteBack.h"
#include "main_window/dispatch/JobPlan.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace mainwindow {

// The window a job reports to while it runs: the progress bar and the
// owner of the job's messages. The base shows nothing, for a job run
// without a window.
class JobWindow
{
public:
    virtual ~JobWindow() = default;
    virtual QWidget *messageOwner() { return nullptr; }
    // The progress bar: shown from 1 to maximum, moved, hidden.
    virtual void showProgress(int /*maximum*/) { }
    virtual void setProgress(int /*value*/) { }
    virtual void hideProgress() { }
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

} // namespace mainwindow
