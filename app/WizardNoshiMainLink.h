#pragma once

#include "settings/wizard/WizardMainLink.h"

class NoshiMain;
class WindowRegistry;

// The settings windows' way into the main window. It looks the main
// window up at every call and never makes it: once the main window has
// closed, reads give empty values and writes do nothing.
class WizardNoshiMainLink : public settings::WizardMainLink
{
public:
    explicit WizardNoshiMainLink(WindowRegistry &windows);

    bool isMainWindowLoaded() const override;
    QString fontName() const override;
    void setFontName(const QString &name) override;
    bool paperSizeNotice() const override;
    void setPaperSizeNotice(bool checked) override;
    void setStatusText(const QString &text) override;

private:
    NoshiMain *main() const;

    WindowRegistry &m_windows;
};
