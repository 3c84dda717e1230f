/*
 * Shows a modal QInputDialog filled from the request and returns the typed text, or empty text on
 * Cancel. The scripted version records each request and hands out queued answers in order.
 */
#include "platform/ui/InputBoxes.h"

#include <QInputDialog>

namespace platform {

QString QtInputBoxes::ask(const InputBoxRequest &box, QWidget *owner)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(box.prompt);
    dialog.setTextValue(box.defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("ｷｬﾝｾﾙ"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString ScriptedInputBoxes::ask(const InputBoxRequest &box, QWidget *)
{
    m_asked.append(box);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

} // namespace platform
