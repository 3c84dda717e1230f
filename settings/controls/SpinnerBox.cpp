/*
 * Keeps a spinner and its text box in step both ways. Numeric text typed into the box sets the
 * spinner, rounded half to even (12.5 gives 12, 13.5 gives 14), with the spinner's signals blocked
 * so it does not write the box back.
 */
#include "settings/controls/SpinnerBox.h"

#include "platform/ui/UpDown.h"
#include "platform/base/VbNumbers.h"

#include <QLineEdit>
#include <QSignalBlocker>

using platform::UpDown;
using platform::VbNumbers;

namespace settings {

void tieSpinnerToBox(UpDown *spinner, QLineEdit *box, QObject *context, std::function<void()> change)
{
    QObject::connect(spinner, &UpDown::changed, context, [box, change](int value) {
        box->setText(QString::number(value));
        change();
    });
    QObject::connect(box, &QLineEdit::textChanged, context, [spinner](const QString &text) {
        if (!VbNumbers::isNumeric(text))
            return;
        const QSignalBlocker quiet(spinner);
        spinner->setValue(static_cast<int>(VbNumbers::roundHalfEven(VbNumbers::val(text))));
    });
}

} // namespace settings
