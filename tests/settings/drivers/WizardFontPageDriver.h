#pragma once

#include "tests/settings/drivers/WizardPageDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The wizard's font page, frmSetupWiz7, by its controls' design names.
class WizardFontPageDriver : public WizardPageDriver
{
public:
    explicit WizardFontPageDriver(QWidget &page)
        : WizardPageDriver(page)
    {
    }

    QLineEdit *fontNameBox() const { return find<QLineEdit>("Text9"); }
    QLineEdit *sampleFontBox() const { return find<QLineEdit>("Text5"); }
    QLineEdit *acrossSample() const { return find<QLineEdit>("Text4"); }
    // The samples written down, one character a line: 1 to 3.
    QLabel *downSample(int number) const
    {
        const QByteArray name = "Text" + QByteArray::number(number);
        return find<QLabel>(name.constData());
    }
    QPushButton *changeFontButton() const { return find<QPushButton>("Command1"); }
};

} // namespace testsupport
