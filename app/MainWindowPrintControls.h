#pragma once

#include "page/printer/MainPrintControls.h"

class WindowRegistry;

// The main window's printing options as the printer and sheet dialogs see
// them: read from and written into NoshiMain's own controls, so that a
// write runs the main window's handler as a click there would. With no
// main window loaded the options read as their defaults and writes go
// nowhere.
class MainWindowPrintControls : public page::MainPrintControls
{
public:
    explicit MainWindowPrintControls(WindowRegistry &windows);

    page::StripPlacement placement() const override;
    void setPlacement(page::StripPlacement placement) override;
    bool tellPaperSize() const override;
    void setTellPaperSize(bool on) override;
    bool leaveDriverPaper() const override;
    void setLeaveDriverPaper(bool on) override;

private:
    WindowRegistry &m_windows;
};
