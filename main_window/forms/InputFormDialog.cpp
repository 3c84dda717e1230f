#include "main_window/forms/InputFormDialog.h"

#include "main_window/forms/FormControls.h"
#include "platform/ui/EnterAsTab.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

using platform::EnterAsTab;

namespace mainwindow {

QString chooseObjectFileWithDialog(QWidget *owner)
{
    const QString docFiles = QStringLiteral("ﾜｰﾄﾞ形式のﾌｧｲﾙ (*.doc)");
    QString chosenFilter = docFiles;
    return QFileDialog::getOpenFileName(owner, QStringLiteral("開く"), QString(),
                                        QStringLiteral("すべてのファイル (*.*);;") + docFiles, &chosenFilter);
}

InputFormDialog::InputFormDialog(QWidget *owner, const QString &caption)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    EnterAsTab::installOn(this);
}

void InputFormDialog::createButtons(double left, double top)
{
    m_okButton = FormControls::make<QPushButton>(
        this, QStringLiteral("Command1"), FormControls::twips(left, top, 1095, 375), QStringLiteral("OK"));
    m_cancelButton = FormControls::make<QPushButton>(this, QStringLiteral("Command2"),
                                                     FormControls::twips(left, top + 480, 1095, 375),
                                                     QStringLiteral("ｷｬﾝｾﾙ"));
    // Enter moves on like Tab, so no button is pressed by it.
    for (QPushButton *button : {m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_okButton, &QPushButton::clicked, this, &InputFormDialog::okClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &InputFormDialog::close);
}

void InputFormDialog::setSizeTwips(double width, double height)
{
    setFixedSize(FormControls::twips(0, 0, width, height).size());
}

// The frames stand one under the other with the same width, the buttons
// right of them; a frame that grows widens every frame and moves the
// buttons along.
void InputFormDialog::fitCaptionsToText()
{
    const QList<QGroupBox *> frames = findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    int framesRight = 0;
    int grown = 0;
    for (QGroupBox *frame : frames) {
        framesRight = std::max(framesRight, frame->geometry().right());
        grown = std::max(grown, FormControls::widenCaptionColumns(frame));
    }
    if (grown == 0)
        return;
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->geometry().right() == framesRight)
            control->resize(control->width() + grown, control->height());
        else if (control->x() > framesRight)
            control->move(control->x() + grown, control->y());
    }
    setFixedWidth(width() + grown);
}

void InputFormDialog::connectEnlargedView(QToolButton *button, QLineEdit *box)
{
    connect(button, &QToolButton::clicked, this, [this, box] { emit enlargedViewRequested(box->text()); });
}

void InputFormDialog::okClick()
{
    accept();
}

void InputFormDialog::reject()
{
    close();
}

// Every way of unloading comes here: the form's own unload step runs, a
// modal wait for it ends, and the registry that made the form forgets it.
void InputFormDialog::closeEvent(QCloseEvent *event)
{
    unloadStep();
    done(QDialog::Rejected);
    event->accept();
}

void InputFormDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace mainwindow
