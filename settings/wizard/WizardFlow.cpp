/*
 * Holds the wizard's flow table and opens pages by it. Each entry names a page's window, texts and
 * button object names, and its back and next targets. wizardPageEntry finds an entry by page.
 * openWizardPage turns that entry's window name into a registry lookup and brings the window up.
 */
#include "settings/wizard/WizardFlow.h"

#include "platform/ui/WindowRegistry.h"

#include <QWidget>

#include <array>
#include <stdexcept>

using platform::WindowRegistry;

namespace settings {

namespace {

const QString Caption = QStringLiteral("初期設定ウィザード");

QString pageLabel(int number)
{
    return QStringLiteral("初期設定ウィザード　%1／５").arg(QChar(u'０' + number));
}

const std::array<WizardPageEntry, 6> &flowTable()
{
    using P = WizardPage;
    // Built once, on the first call. Empty button names mean no button: the page frame makes none,
    // so Summary gets neither a cancel nor a help button.
    static const std::array<WizardPageEntry, 6> table{{
        {P::Start, "frmSplash", QString(), QString(), QString(), P::None, P::Font, "", "", "Command2",
         "Command1", ""},
        {P::Font, "frmSetupWiz7", Caption, pageLabel(1), QStringLiteral("　　　書体（フォント）の登録"), P::Start,
         P::PrinterInk, "Label3", "Command2", "Command4", "Command16", "Command9"},
        {P::PrinterInk, "frmSetupWiz6", Caption, pageLabel(2), QStringLiteral("　　　薄墨印刷　文字色の登録"),
         P::Font, P::Sizes, "Label3", "Command2", "Command1", "Command16", "Command9"},
        {P::Sizes, "frmSetupWiz2", Caption, pageLabel(3), QStringLiteral("　　　短冊サイズの登録"), P::PrinterInk,
         P::Inscriptions, "Label2", "Command15", "Command1", "Command16", "Command9"},
        {P::Inscriptions, "frmSetupWiz3", Caption, pageLabel(4), QStringLiteral("　　　表書きの登録"), P::Sizes,
         P::Summary, "Label3", "Command2", "Command1", "Command16", "Command9"},
        {P::Summary, "frmSetupWiz5", QStringLiteral("初期設定ウィザード　　登録内容の確認"), pageLabel(5),
         QStringLiteral("　　　登録内容の確認"), P::Inscriptions, P::None, "Label3", "Command2", "Command1", "",
         ""},
    }};
    return table;
}

} // namespace

const WizardPageEntry &wizardPageEntry(WizardPage page)
{
    for (const WizardPageEntry &entry : flowTable()) {
        if (entry.page == page)
            return entry;
    }
    // Reached only for a page with no entry, such as WizardPage::None.
    throw std::out_of_range("no such wizard page");
}

QWidget *openWizardPage(WindowRegistry &windows, WizardPage page)
{
    QWidget *window = windows.touch(QString::fromLatin1(wizardPageEntry(page).windowName));
    if (!window)
        return nullptr;
    // Showing alone would leave an already open page behind others. raise and activateWindow put
    // it in front with the focus.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace settings
