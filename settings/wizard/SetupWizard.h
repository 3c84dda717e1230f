#pragma once

#include "settings/wizard/WizardServices.h"

namespace settings {

// Tells the window registry how to make the start page and the five pages;
// each is made afresh at every visit with these services.
void defineSetupWizard(platform::WindowRegistry &windows, const WizardServices &services);

// The entry point of the main window's first activation and of its menu
// "初期設定ウイザード(W)": shows the start page modal, without owner, and
// returns when it has closed. A start page already standing open modeless
// (the font page's "<  戻る(&B)" opened it) only comes forward.
void showSetupWizard(platform::WindowRegistry &windows);

} // namespace settings
