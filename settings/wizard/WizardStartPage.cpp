#include "settings/wizard/WizardStartPage.h"

#include "platform/base/FontSubstitutes.h"
#include "settings/MainWindowLink.h"
#include "settings/SettingsNamespace.h"
#include "settings/dialog/DialogControls.h"
#include "settings/wizard/WizardFlow.h"
#include "settings/wizard/WizardPageFrame.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    Label1 = new QLabel(Guidance, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont font(fonts::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSizeF(9);
    font.setBold(true);
    Label1->setFont(font);
    QPalette darkBlue = Label1->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Label1->setPalette(darkBlue);
    // Wide enough for the guidance in two or three lines whatever the font.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(Guidance) / 2);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    Command1 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("次へ(&N) >"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 12);
    column->addWidget(Label1, 1);
    column->addWidget(rule);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &WizardStartPage::nextClick);
    Command2->setFocus();
}

void WizardStartPage::reject()
{
    Command1->click();
}

// The start page goes first, so a modal wait on it ends before the font
// page opens modeless.
void WizardStartPage::nextClick()
{
    WindowRegistry &windows = m_services.windows;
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
    if (!m_centred) {
        m_centred = true;
        settings::centreOnScreen(this);
    }
}

} // namespace settings
