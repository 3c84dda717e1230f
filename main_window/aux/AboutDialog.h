#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class ProgramStarter;
} // namespace platform

namespace platform {
class MessageBoxes;
} // namespace platform

namespace mainwindow {

// "ﾊﾞｰｼﾞｮﾝ情報 ": the program's title and version, and a button that
// starts the desktop's system-information tool.
class AboutDialog : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "NoshiAbout")

public:
    AboutDialog(QWidget *owner, platform::ProgramStarter *programs, platform::MessageBoxes &messages);

    // Starts the first system-information tool of a fixed list that is
    // installed; without one the user is told that there is none.
    void startSystemInfo();

private:
    void loadStep();

    platform::ProgramStarter *m_programs;
    platform::MessageBoxes &m_messages;
    QLabel *m_title = nullptr;   // lblTitle
    QLabel *m_version = nullptr; // lblVersion
};

// Shows the about box modal over its owner.
void showAboutBox(QWidget *owner, platform::ProgramStarter *programs, platform::MessageBoxes &messages);

} // namespace mainwindow
