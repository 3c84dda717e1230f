#include "settings/dialog/SettingsDialog.h"

#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "core/StepFailures.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/ScreenFit.h"
#include "settings/dialog/CompanyNameTab.h"
#include "settings/controls/DialogControls.h"
#include "settings/dialog/EnvironmentTab.h"
#include "settings/dialog/PrintPositionTab.h"
#include "settings/dialog/SizeListTab.h"
#include "settings/registration/InscriptionRegistrationPanel.h"
#include "settings/registration/SizeRegistration.h"
#include "settings/registration/SizeRegistrationPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::EnterAsTab;
using platform::ScreenFit;
using core::MainWindowLink;
using core::SizeClassControl;
using core::SizeClassControls;
using core::skipOnFailure;

namespace settings {

namespace {

enum Tab {
    PrintPosition = 0,
    SizeRegistration = 1,
    Inscriptions = 2,
    CompanyNames = 3,
    Environment = 4,
    SizeList = 5
};

} // namespace

const std::array<QString, SettingsDialog::TabCount> &SettingsDialog::tabCaptions()
{
    static const std::array<QString, TabCount> captions{
        QStringLiteral("　印字位置の調整　"), QStringLiteral("短冊サイズの登録　"),
        QStringLiteral("表書きの登録　"),     QStringLiteral("社名の登録　　"),
        QStringLiteral("動作環境　　"),       QStringLiteral("短冊サイズ登録状況"),
    };
    return captions;
}

int SettingsDialog::elementOnTab(int tab)
{
    if (tab == CompanyNames)
        return 4;
    if (tab == Environment)
        return 3;
    return tab;
}

SettingsDialog::SettingsDialog(SettingsDialogServices services, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("Noshisettei"));
    setWindowTitle(Caption);
    createTabs();
    connectTabs();
    m_enterAsTab = EnterAsTab::installOn(this);
    loadStep();
    fitAreaToScreen(m_screenArea, this);
    centreOnScreen(this);
    // Again once the style has given the controls their sizes, and once the
    // window manager has framed the window.
    ScreenFit::fitWhenShown(this, [this] {
        fitAreaToScreen(m_screenArea, this);
        centreOnScreen(this);
    });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::createTabs()
{
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_screenArea = screenFittedArea(this, m_tabs);
    layout->addWidget(m_screenArea);

    QWidget *page = addTabPage(PrintPosition);
    m_printPositionTab
        = new PrintPositionTab(m_services.state, m_services.messages, m_services.showPrinterSetup, page);
    page->layout()->addWidget(m_printPositionTab);

    page = addTabPage(SizeRegistration);
    m_sizeRegistrationTab = new registration::SizeRegistrationPanel(
        m_services.state, m_services.messages, m_services.mainWindow,
        registration::SizeRegistrationPanelOptions::settingsDialog(), page);
    page->layout()->addWidget(m_sizeRegistrationTab);
    qobject_cast<QVBoxLayout *>(page->layout())->addStretch();

    page = addTabPage(Inscriptions);
    m_inscriptionTab = new registration::InscriptionRegistrationPanel(
        m_services.state, m_services.messages, m_services.mainWindow,
        registration::InscriptionRegistrationPanelOptions::settingsDialog(), page);
    page->layout()->addWidget(m_inscriptionTab);
    qobject_cast<QVBoxLayout *>(page->layout())->addStretch();

    page = addTabPage(CompanyNames);
    m_companyNameTab
        = new CompanyNameTab(CompanyNameTab::Services{m_services.state, m_services.fonts, m_services.messages,
                                                      m_services.dialogs, m_services.documentsFolder},
                             page);
    page->layout()->addWidget(m_companyNameTab);

    page = addTabPage(Environment);
    m_environmentTab = new EnvironmentTab(m_services, page);
    page->layout()->addWidget(m_environmentTab);

    page = addTabPage(SizeList);
    m_sizeListTab = new SizeListTab(m_services, page);
    page->layout()->addWidget(m_sizeListTab);

    for (int tab = 0; tab < TabCount; ++tab)
        addCommonButtons(m_tabs->widget(tab), tab);
    m_printPositionTab->setOkButton(m_okButtons[elementOnTab(PrintPosition)]);
}

QWidget *SettingsDialog::addTabPage(int tab)
{
    auto *page = new QWidget(m_tabs);
    new QVBoxLayout(page);
    m_tabs->addTab(page, tabCaptions()[tab]);
    return page;
}

// OK and ｷｬﾝｾﾙ both only close: everything done on a tab is in force
// already. The form has no default button.
void SettingsDialog::addCommonButtons(QWidget *page, int tab)
{
    const int element = elementOnTab(tab);
    auto *row = new QHBoxLayout;
    row->addStretch();
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(element));
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    m_okButtons[element] = button(QStringLiteral("Command1"), QStringLiteral("OK"));
    m_cancelButtons[element] = button(QStringLiteral("Command6"), QStringLiteral("ｷｬﾝｾﾙ"));
    m_helpButtons[element] = button(QStringLiteral("Command9"), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    connect(m_okButtons[element], &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelButtons[element], &QPushButton::clicked, this, &QWidget::close);
    connect(m_helpButtons[element], &QPushButton::clicked, this, [this] {
        if (m_services.showHelp)
            skipOnFailure([this] { m_services.showHelp(this); });
    });
    qobject_cast<QVBoxLayout *>(page->layout())->addLayout(row);
}

void SettingsDialog::connectTabs()
{
    connect(m_sizeRegistrationTab, &registration::SizeRegistrationPanel::sizeRegistered, this,
            [this](const QString &name) {
                m_printPositionTab->appendSizeName(name);
                m_sizeListTab->refreshSizeGrid();
            });
    connect(m_sizeRegistrationTab, &registration::SizeRegistrationPanel::sizeDeleted, this,
            [this] { refillSizeLists(true); });
    connect(m_sizeListTab, &SizeListTab::sizesChanged, this, [this] { refillSizeLists(false); });
}

// After a deletion or a change every list of size names is rebuilt; the
// main window's is left with no selection, its size-choice handler not run.
void SettingsDialog::refillSizeLists(bool allSizesFirstOnPrintPositionTab)
{
    const QStringList names = registration::registeredSizeNames(m_services.state.sizes);
    m_printPositionTab->refillSizeList(names, allSizesFirstOnPrintPositionTab);
    m_sizeRegistrationTab->fillDeletionList();
    m_services.mainWindow.refillSizeList(names);
    m_sizeListTab->refreshSizeGrid();
}

void SettingsDialog::selectTab(int tab)
{
    m_tabs->setCurrentIndex(tab);
}

// Each step is skipped when it fails; the main window's current size,
// name style and paper kind are not touched.
void SettingsDialog::loadStep()
{
    const QStringList names = registration::registeredSizeNames(m_services.state.sizes);
    skipOnFailure([this] { m_environmentTab->showRegisteredFolder(); });
    skipOnFailure([this] { m_environmentTab->copySizeClassesIn(); });
    skipOnFailure([this] { m_environmentTab->showGrayInk(); });
    skipOnFailure([this] { m_printPositionTab->fillNameStyleList(); });
    skipOnFailure([&] {
        m_printPositionTab->refillSizeList(names, false);
        m_sizeRegistrationTab->fillDeletionList();
    });
    skipOnFailure([this] { m_inscriptionTab->fillDeletionList(); });
    skipOnFailure([this] { m_sizeRegistrationTab->fillTemplateList(); });
    skipOnFailure([this] { m_inscriptionTab->fillSuggestionBox(); });
    skipOnFailure([this] { m_sizeListTab->refreshSizeGrid(); });
    skipOnFailure([this] { m_companyNameTab->loadCompanyNameBoxes(); });
}

void SettingsDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activationStep();
}

// The menu commands that show the hourglass rely on this to end it. The
// company-name boxes keep their change marks: edits made before the user
// went to another window and came back are still asked about at closing.
void SettingsDialog::activationStep()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Esc presses the ｷｬﾝｾﾙ of tab 3, whichever tab is shown. Taken as the key
// reaches the window, as a dialog takes it, not as a shortcut: an open
// drop-down list gets Esc first and closes itself only, and a composition
// is the input method's to cancel.
void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && !m_enterAsTab->isComposing()) {
        m_cancelButtons[elementOnTab(CompanyNames)]->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsDialog::closeEvent(QCloseEvent *event)
{
    bool mayClose = true;
    // A failure inside the questions closes the dialog.
    skipOnFailure([&] { mayClose = m_companyNameTab->queryClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    skipOnFailure([this] { writeBack(); });
    event->accept();
}

// Unconditional: a class changed in the main window meanwhile gives way to
// the dialog's. Skipped once the main window is gone.
void SettingsDialog::writeBack()
{
    MainWindowLink &main = m_services.mainWindow;
    if (!main.isMainWindowLoaded())
        return;
    for (SizeClassControl control : SizeClassControls)
        main.setSizeClassControl(control, m_environmentTab->isSizeClassChosen(control));
}

} // namespace settings
