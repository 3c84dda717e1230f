/*
 * Shows the wizard's white, frameless start page and hands over to the font page. The constructor
 * marks the wizard as running in the main window's status bar. Closing the page clears that text
 * unless the close comes from "次へ(&N) >", which raises m_moving around its own close so the status
 * stays while the font page opens through the window registry. Esc and "ｷｬﾝｾﾙ" both end in
 * close().
 */
#include "settings/wizard/WizardStartPage.h"

#include "platform/base/FontSubstitutes.h"
#include "core/MainWindowLink.h"
#include "settings/controls/DialogControls.h"
#include "settings/wizard/WizardFlow.h"
#include "settings/wizard/WizardPageFrame.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::FontSubstitutes;
using platform::WindowRegistry;

namespace settings {

WizardStartPage::WizardStartPage(settings::WizardServices services)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    createControls();
    m_services.mainWindow.setStatusText(RunningStatus);
}

void WizardStartPage::createControls()
{
    m_guidanceLabel = new QLabel(Guidance, this);
    m_guidanceLabel->setObjectName(QStringLiteral("Label1"));
    m_guidanceLabel->setWordWrap(true);
    QFont font(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSizeF(9);
    font.setBold(true);
    m_guidanceLabel->setFont(font);
    QPalette darkBlue = m_guidanceLabel->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    m_guidanceLabel->setPalette(darkBlue);
    // Wide enough for the guidance in two or three lines whatever the font.
    m_guidanceLabel->setMinimumWidth(m_guidanceLabel->fontMetrics().horizontalAdvance(Guidance) / 2);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    m_cancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_cancelButton->setObjectName(QStringLiteral("Command1"));
    m_nextButton = new QPushButton(QStringLiteral("次へ(&N) >"), this);
    m_nextButton->setObjectName(QStringLiteral("Command2"));
    m_nextButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_nextButton);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 12);
    column->addWidget(m_guidanceLabel, 1);
    column->addWidget(rule);
    column->addLayout(buttons);
    // The dialog keeps its layout's size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Cancel just closes; closeEvent then clears the status text because m_moving is false.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_nextButton, &QPushButton::clicked, this, &WizardStartPage::nextClick);
    m_nextButton->setFocus();
}

void WizardStartPage::reject()
{
    // Esc goes through the Cancel button, so it closes the page the same way instead of taking
    // QDialog's own rejection.
    m_cancelButton->click();
}

// The start page goes first, so a modal wait on it ends before the font
// page opens modeless.
void WizardStartPage::nextClick()
{
    WindowRegistry &windows = m_services.windows;
    // m_moving is raised only for the length of close(), so closeEvent leaves the running status
    // in place for the pages that follow.
    m_moving = true;
    close();
    m_moving = false;
    settings::openWizardPage(windows, settings::WizardPage::Font);
}

void WizardStartPage::closeEvent(QCloseEvent *event)
{
    if (!m_moving)
        m_services.mainWindow.setStatusText(QString());
    event->accept();
}

void WizardStartPage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring happens only on the first show; later shows keep wherever the page is.
    if (!m_centred) {
        m_centred = true;
        settings::centreOnScreen(this);
    }
}

} // namespace settings
