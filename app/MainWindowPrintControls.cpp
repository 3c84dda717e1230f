/*
 * Implements page::MainPrintControls by working on NoshiMain's own widgets. The radio buttons
 * Option4 to Option6 hold the strip's placement, and the check boxes Check3 and Check4 hold the
 * two paper options. Each method looks up the loaded NoshiMain again. With none loaded, reads fall
 * back to a default-constructed page::EditorPrintOptions.
 */
#include "app/MainWindowPrintControls.h"

#include "main_window/NoshiMain.h"
#include "main_window/dispatch/JobInputs.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QRadioButton>

MainWindowPrintControls::MainWindowPrintControls(WindowRegistry &windows)
    : m_windows(windows)
{
}

page::StripPlacement MainWindowPrintControls::placement() const
{
    const NoshiMain *main = m_windows.loaded<NoshiMain>();
    // The placement is read through jobinputs::editorPrintOptions, not from the buttons, while
    // setPlacement below writes the buttons directly.
    return main ? jobinputs::editorPrintOptions(*main).placement : page::EditorPrintOptions{}.placement;
}

void MainWindowPrintControls::setPlacement(page::StripPlacement placement)
{
    NoshiMain *main = m_windows.loaded<NoshiMain>();
    if (!main)
        return;
    switch (placement) {
    case page::StripPlacement::TrayCentre: main->Option4->setChecked(true); break;
    case page::StripPlacement::GuideRight: main->Option5->setChecked(true); break;
    case page::StripPlacement::GuideLeft: main->Option6->setChecked(true); break;
    // None checks no button, so whichever placement button was checked before stays checked.
    case page::StripPlacement::None: break;
    }
}

bool MainWindowPrintControls::tellPaperSize() const
{
    const NoshiMain *main = m_windows.loaded<NoshiMain>();
    return main ? main->Check3->isChecked() : page::EditorPrintOptions{}.tellPaperSize;
}

void MainWindowPrintControls::setTellPaperSize(bool on)
{
    if (NoshiMain *main = m_windows.loaded<NoshiMain>())
        main->Check3->setChecked(on);
}

bool MainWindowPrintControls::leaveDriverPaper() const
{
    const NoshiMain *main = m_windows.loaded<NoshiMain>();
    return main ? main->Check4->isChecked() : page::EditorPrintOptions{}.leaveDriverPaper;
}

void MainWindowPrintControls::setLeaveDriverPaper(bool on)
{
    if (NoshiMain *main = m_windows.loaded<NoshiMain>())
        main->Check4->setChecked(on);
}
