/*
 * Shows the about box: the program's title and version, a description, and buttons for OK and for
 * the desktop's system-information tool. The constructor builds the labels and layout, fixes the
 * dialog's size, and then fills the title and version texts through loadStep. startSystemInfo
 * tries the tools through the ProgramStarter and falls back to a message box. showAboutBox runs
 * the whole dialog modally on the stack.
 */
#include "main_window/aux/AboutDialog.h"

#include "core/ProgramState.h"
#include "main_window/StartBanner.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/desktop/ProgramStarter.h"
#include "platform/ui/MessageBoxes.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::HelperPrograms;
using platform::MessageBoxes;
using platform::MsgIcon;
using platform::ProgramStarter;
using platform::startFirstInstalled;
using core::ProgramState;

namespace mainwindow {

namespace {

// Sets both the line colour and the filled background to the same colour, so the line shows as a
// solid two-pixel bar in that colour.
QFrame *separatorLine(QWidget *parent, const QColor &color)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

// The object name lets the dialog's labels be found by their design names.
QLabel *label(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// programs may be null, and startSystemInfo then goes straight to the message.
AboutDialog::AboutDialog(QWidget *owner, ProgramStarter *programs, MessageBoxes &messages)
    : QDialog(owner, FixedDialogFlags)
    , m_programs(programs)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("NoshiAbout"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 "));

    m_title = label(this, "lblTitle");
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    m_version = label(this, "lblVersion");
    auto *description = label(this, "lblDescription",
                              QStringLiteral("短冊の表書き、名前書きをスピーティに印刷するソフトウエアです"));

    // OK and Esc both end the dialog, and nothing is read back from it.
    auto *okButton = dialogButton(this, "cmdOK", QStringLiteral("OK"), true);
    auto *systemInfoButton = dialogButton(this, "cmdSysInfo", QStringLiteral("ｼｽﾃﾑ情報(&S)..."), false);
    // Esc rejects the dialog, which closes it as OK does.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(systemInfoButton);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_version);
    // A light line above the description and a mid-tone one below it set off the middle text.
    layout->addWidget(separatorLine(this, palette().color(QPalette::Light)));
    layout->addWidget(description);
    layout->addWidget(separatorLine(this, palette().color(QPalette::Mid)));
    layout->addLayout(bottom);
    // Takes the laid-out size but never less than 360 pixels wide, and fixes it, so the dialog
    // cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    loadStep();
}

void AboutDialog::loadStep()
{
    m_version->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
                           .arg(ProgramVersion::Major)
                           .arg(ProgramVersion::Minor)
                           .arg(ProgramVersion::Revision));
    m_title->setText(QStringLiteral("ほしふで筆しごと　") + ProgramState::ApplicationTitle);
}

void AboutDialog::startSystemInfo()
{
    // Returns only when a tool actually starts; a missing starter and no installed tool both lead
    // to the same message.
    if (m_programs && startFirstInstalled(*m_programs, HelperPrograms::systemInformation()))
        return;
    m_messages.tell(MsgIcon::None, ProgramState::ApplicationTitle,
                    QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"), this);
}

void showAboutBox(QWidget *owner, ProgramStarter *programs, MessageBoxes &messages)
{
    // exec blocks until the dialog closes, and the dialog is destroyed when this function returns.
    AboutDialog about(owner, programs, messages);
    about.exec();
}

} // namespace mainwindow
