/*
 * Connects a job to the main window. readRequest gathers the mode, size, name style row, copies,
 * ink and entries, then lays the input forms and the embedded file over them through the hooks.
 * apply writes the outcome back between holding and releasing the previews, and the progress and
 * message calls pass straight to the window.
 */
#include "main_window/dispatch/MainWindowJob.h"

#include "core/ProgramState.h"
#include "main_window/MainWindow.h"

namespace mainwindow {

MainWindowJob::MainWindowJob(MainWindow &main, const JobDispatcherHooks &hooks)
    : m_main(main)
    , m_hooks(hooks)
{
}

JobRequest MainWindowJob::readRequest() const
{
    JobRequest request;
    request.mode = m_main.state().job.CurrentJobMode;
    request.sizeName = m_main.sizeName();
    request.nameStyleRow = m_main.nameStyleRow();
    request.copiesText = m_main.copiesText();
    request.greyInk = m_main.greyInkChosen();
    layout::LayoutInputs entries = m_main.jobEntries();
    // Without the forms hook the window's own entries stand; without the file hook the embedded
    // path stays as jobEntries left it.
    if (m_hooks.readInputForms)
        m_hooks.readInputForms(entries);
    if (m_hooks.insertedObjectFile)
        entries.nameOptions.embeddedFilePath = m_hooks.insertedObjectFile();
    request.entries = entries;
    request.printOptions = m_main.printOptions();
    return request;
}

void MainWindowJob::apply(const JobOutcome &outcome) const
{
    // Each holdPreviews here is paired with the releasePreviews at the end, and nothing in between
    // returns early.
    m_main.holdPreviews();
    if (outcome.entriesCompleted)
        m_main.completeJobEntries();
    if (outcome.copiesText)
        m_main.setCopiesText(*outcome.copiesText);
    for (const auto &[control, text] : outcome.writeBacks) {
        if (!m_main.applyEntryWriteBack(control, text) && m_hooks.writeFormControl)
            m_hooks.writeFormControl(control, text);
    }
    m_main.releasePreviews();
}

QWidget *MainWindowJob::messageOwner()
{
    return &m_main;
}

void MainWindowJob::showProgress(int maximum)
{
    m_main.showProgress(maximum);
}

void MainWindowJob::setProgress(int value)
{
    m_main.setProgress(value);
}

void MainWindowJob::hideProgress()
{
    m_main.hideProgress();
}

} // namespace mainwindow
