/*
 * Builds the frame shared by the numbered wizard pages and moves between them. The constructor
 * reads the page's flow-table entry for the title, heading, label and which buttons exist. Back
 * and next open their target through the registry, then close this page. Cancel, Esc, the close
 * box and finish end the wizard. m_moving tells closeEvent which kind of close is under way.
 */
#include "settings/wizard/WizardPageFrame.h"

#include "core/MainWindowLink.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/ScreenFit.h"
#include "settings/controls/DialogControls.h"
#include "settings/wizard/HeadingBand.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using platform::EnterAsTab;
using platform::ScreenFit;

namespace settings {

WizardPageFrame::WizardPageFrame(WizardServices services, WizardPage page)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_page(page)
{
    const WizardPageEntry &entry = wizardPageEntry(page);
    setObjectName(QString::fromLatin1(entry.windowName));
    setWindowTitle(entry.caption);
    setModal(false);

    auto *outer = new QVBoxLayout(this);
    // Zero outer margins let the heading band run edge to edge; the page's controls get the inner
    // margins.
    outer->setContentsMargins(0, 0, 0, 0);
    m_headingBand = new HeadingBand(this);
    m_headingBand->setObjectName(QStringLiteral("Picture1"));
    outer->addWidget(m_headingBand);

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(9, 6, 9, 9);
    outer->addLayout(inner);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("pageArea"));
    // The body is wrapped in m_screenArea. The handler registered below fits that area, not the
    // page itself, to the screen, then centres the page.
    m_screenArea = screenFittedArea(this, m_body);
    inner->addWidget(m_screenArea, 1);
    // Keyed on the cancel button's name. The summary entry has none, so it gets neither the rule
    // nor a cancel button.
    if (entry.cancelName[0] != '\0') {
        // Pages 1 to 4 put their buttons under a rule.
        auto *rule = new QFrame(this);
        rule->setObjectName(QStringLiteral("Line1"));
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        inner->addWidget(rule);
    }
    inner->addLayout(createBottomRow(entry));

    m_headingBand->drawHeading(entry.heading);
    EnterAsTab::installOn(this);
    ScreenFit::fitWhenShown(this, [this] {
        fitAreaToScreen(m_screenArea, this);
        centreOnScreen(this);
    });
}

QPushButton *WizardPageFrame::button(const char *name, const QString &caption)
{
    // An empty object name means the entry has no such button; the caller gets null and the row
    // skips it.
    if (name[0] == '\0')
        return nullptr;
    auto *made = new QPushButton(caption, this);
    made->setObjectName(QString::fromLatin1(name));
    // Enter moves the focus on these pages; it never presses a button.
    made->setAutoDefault(false);
    return made;
}

QHBoxLayout *WizardPageFrame::createBottomRow(const WizardPageEntry &entry)
{
    m_pageLabel = new QLabel(entry.pageLabel, this);
    m_pageLabel->setObjectName(QString::fromLatin1(entry.labelName));
    m_back = button(entry.backName, QStringLiteral("<  戻る(&B)"));
    m_next
        = button(entry.nextName,
                 entry.next == WizardPage::None ? QStringLiteral("完了(&F) ") : QStringLiteral("次へ(&N) >"));
    m_cancel = button(entry.cancelName, QStringLiteral("ｷｬﾝｾﾙ"));
    m_help = button(entry.helpName, QStringLiteral("ﾍﾙﾌﾟ(&H)"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_pageLabel);
    row->addStretch(1);
    for (QPushButton *each : {m_back, m_next, m_cancel, m_help}) {
        if (each)
            row->addWidget(each);
    }

    connect(m_back, &QPushButton::clicked, this, [this] { moveTo(wizardPageEntry(m_page).back); });
    connect(m_next, &QPushButton::clicked, this, &WizardPageFrame::nextClick);
    if (m_cancel)
        connect(m_cancel, &QPushButton::clicked, this, &WizardPageFrame::endWizard);
    if (m_help) {
        connect(m_help, &QPushButton::clicked, this, [this] {
            // showHelpFile is optional; without it the help button does nothing.
            if (m_services.showHelpFile)
                m_services.showHelpFile(this);
        });
    }
    return row;
}

void WizardPageFrame::reject()
{
    // Routes Esc through the button, so it reaches endWizard and closeEvent just as a click would.
    if (m_cancel)
        m_cancel->click();
}

void WizardPageFrame::nextClick()
{
    if (!canMoveOn())
        return;
    const WizardPage next = wizardPageEntry(m_page).next;
    if (next == WizardPage::None)
        endWizard();
    else
        moveTo(next);
}

// The target first, then this page: the wizard never stands without a page.
void WizardPageFrame::moveTo(WizardPage target)
{
    openWizardPage(m_services.windows, target);
    // The flag covers only this close call. closeEvent therefore keeps the status text when the
    // wizard moves on, and empties it on every other close.
    m_moving = true;
    close();
    m_moving = false;
}

void WizardPageFrame::endWizard()
{
    close();
}

void WizardPageFrame::closeEvent(QCloseEvent *event)
{
    // The close box ends the wizard as "ｷｬﾝｾﾙ" does. Not the dialog's own
    // close step, which would reject() and so press "ｷｬﾝｾﾙ" again.
    if (!m_moving)
        m_services.mainWindow.setStatusText(QString());
    // Accepted in every case; this frame never stops a close.
    event->accept();
}

} // namespace settings
