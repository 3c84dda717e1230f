#pragma once

#include <QString>

class QWidget;

namespace platform {
class WindowRegistry;
} // namespace platform

namespace settings {

// The start page and the five pages of the set-up wizard.
enum class WizardPage { None, Start, Font, PrinterInk, Sizes, Inscriptions, Summary };

// What one page is: its window, its texts, its buttons and where they lead.
// "次へ(&N) >" on the summary page is "完了(&F) ", which leads nowhere.
struct WizardPageEntry
{
    WizardPage page;
    const char *windowName;
    QString caption;
    QString pageLabel;
    QString heading;
    WizardPage back;
    WizardPage next;
    // Object names of the page label and of the buttons.
    const char *labelName;
    const char *backName;
    const char *nextName;
    const char *cancelName;
    const char *helpName;
};

// The flow table. Start is listed only for its moves.
const WizardPageEntry &wizardPageEntry(WizardPage page);

// Shows a page modeless, made first when it is not open; a page already
// open comes forward. Null when the page cannot be made.
QWidget *openWizardPage(platform::WindowRegistry &windows, WizardPage page);

} // namespace settings
