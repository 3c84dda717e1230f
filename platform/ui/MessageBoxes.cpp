/*
 * Turns a message box request into buttons with captions and roles and shows it as a QMessageBox.
 * Every public call builds a request and passes it to the virtual present, so a subclass decides
 * how a box appears. answersOf fixes the button order. Its first answer becomes the default
 * button, and its last, through dismissAnswer, is what Esc gives.
 */
#include "platform/ui/MessageBoxes.h"

#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

QList<MsgAnswer> answersOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return {MsgAnswer::Ok};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel:
        return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    }
    // Reached only for a value outside the enum; such a box gets a lone OK.
    return {MsgAnswer::Ok};
}

QString buttonCaption(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QStringLiteral("OK");
    case MsgAnswer::Yes:
        return QStringLiteral("はい");
    case MsgAnswer::No:
        return QStringLiteral("いいえ");
    case MsgAnswer::Cancel:
        return QStringLiteral("キャンセル");
    }
    return {};
}

MsgAnswer dismissAnswer(MsgButtons buttons)
{
    // Examples: Ok gives Ok, YesNo gives No, YesNoCancel gives Cancel.
    return answersOf(buttons).constLast();
}

MsgAnswer MessageBoxes::ask(const MessageBoxRequest &box, QWidget *owner)
{
    return present(box, owner);
}

void MessageBoxes::tell(MsgIcon icon, const QString &title, const QString &text, QWidget *owner)
{
    // The answer is dropped, since an OK-only box offers no choice.
    present({icon, title, text, MsgButtons::Ok}, owner);
}

MsgAnswer MessageBoxes::askYesNo(MsgIcon icon, const QString &title, const QString &text,
                                 QWidget *owner)
{
    return present({icon, title, text, MsgButtons::YesNo}, owner);
}

MsgAnswer MessageBoxes::askYesNoCancel(MsgIcon icon, const QString &title, const QString &text,
                                       QWidget *owner)
{
    return present({icon, title, text, MsgButtons::YesNoCancel}, owner);
}

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole qtRole(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::AcceptRole;
    case MsgAnswer::Yes:
        return QMessageBox::YesRole;
    case MsgAnswer::No:
        return QMessageBox::NoRole;
    case MsgAnswer::Cancel:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

MsgAnswer QtMessageBoxes::present(const MessageBoxRequest &request, QWidget *owner)
{
    QMessageBox box(owner);
    box.setIcon(qtIcon(request.icon));
    box.setWindowTitle(request.title);
    // Texts carry what the user typed; never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);

    // Keyed by button pointer, so the clicked button maps back to the answer it stands for.
    QHash<QAbstractButton *, MsgAnswer> answers;
    const QList<MsgAnswer> offered = answersOf(request.buttons);
    for (MsgAnswer answer : offered) {
        QPushButton *button = box.addButton(buttonCaption(answer), qtRole(answer));
        answers.insert(button, answer);
        // For YesNo, Yes becomes the default button and No the escape button.
        if (answer == offered.constFirst())
            box.setDefaultButton(button);
        if (answer == dismissAnswer(request.buttons))
            box.setEscapeButton(button);
    }
    box.exec();
    // Falls back to the dismiss answer when the clicked button is not one of those added.
    return answers.value(box.clickedButton(), dismissAnswer(request.buttons));
}

} // namespace platform
