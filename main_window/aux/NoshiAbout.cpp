/*
 * The About box shows a bold title, a version line, a description, two coloured separator lines,
 * and OK and System-information buttons. loadStep fills the version from ProgramVersion and the
 * title from ApplicationTitle. The System-information button tries to start the first installed
 * helper program and, if none starts, tells the user so in a message box. ShowAboutBox builds the
 * dialog on the stack and runs it modal.
 */
#include "main_window/aux/NoshiAbout.h"

#include "core/ProgramState.h"
#include "main_window/StartBanner.h"
#include "main_window/aux/FixedDialog.h"
#include "platform/desktop/ProgramStarter.h"
#include "platform/ui/MessageBoxes.h"
#include "main_window/MainWindowNamespace.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

// A 2-pixel rule whose line and filled background share one colour, so it draws as a solid bar.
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

// Label with a design name; the text defaults to empty for labels that are filled later.
QLabel *label(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

NoshiAbout::NoshiAbout(QWidget *owner, desktop::ProgramStarter *programs, MessageBoxes &messages)
    : QDialog(owner, FixedDialogFlags)
    , m_programs(programs)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("NoshiAbout"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 "));

    lblTitle = label(this, "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is 1.3 times the default size: 9 pt becomes 11.7 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    lblVersion = label(this, "lblVersion");
    lblDescription = label(this, "lblDescription",
                           QStringLiteral("短冊の表書き、名前書きをスピーティに印刷するソフトウエアです"));

    cmdOK = dialogButton(this, "cmdOK", QStringLiteral("OK"), true);
    // The "&S" makes S the access key; the button is not default, so Enter still presses OK.
    cmdSysInfo = dialogButton(this, "cmdSysInfo", QStringLiteral("ｼｽﾃﾑ情報(&S)..."), false);
    // Esc rejects the dialog, which closes it as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &NoshiAbout::StartSystemInfo);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    // The upper rule uses the palette's Light colour and the lower one its Mid colour.
    layout->addWidget(separatorLine(this, palette().color(QPalette::Light)));
    layout->addWidget(lblDescription);
    layout->addWidget(separatorLine(this, palette().color(QPalette::Mid)));
    layout->addLayout(bottom);
    // The width is at least 360 pixels; the height comes from the layout's size hint.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    loadStep();
}

void NoshiAbout::loadStep()
{
    // For example, Major 2, Minor 1 and Revision 0 give "ﾊﾞｰｼﾞｮﾝ 2.1.0".
    lblVersion->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
                            .arg(ProgramVersion::Major)
                            .arg(ProgramVersion::Minor)
                            .arg(ProgramVersion::Revision));
    lblTitle->setText(QStringLiteral("ほしふで筆しごと　") + ProgramState::ApplicationTitle);
}

void NoshiAbout::StartSystemInfo()
{
    // Returns as soon as a helper starts. A null starter, or no helper started, falls through to
    // the message.
    if (m_programs && desktop::startFirstInstalled(*m_programs, desktop::helperprograms::systemInformation()))
        return;
    // The message box uses no icon, carries the application title, and has this dialog as its
    // owner.
    m_messages.tell(MsgIcon::None, ProgramState::ApplicationTitle, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"),
                    this);
}

void ShowAboutBox(QWidget *owner, desktop::ProgramStarter *programs, MessageBoxes &messages)
{
    // exec blocks until OK, Esc or the close box ends the dialog.
    NoshiAbout about(owner, programs, messages);
    about.exec();
}

} // namespace mainwindow
