#pragma once

#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The wizard's font page, frmSetupWiz7, by its controls' design names.
class WizardFontPageDriver
{
public:
    explicit WizardFontPageDriver(QWidget &page)
        : m_page(page)
    {
    }

    QLineEdit *fontNameBox() const { return &testsupport::findControl<QLineEdit>(m_page, "Text9"); }
    QLineEdit *sampleFontBox() const { return &testsupport::findControl<QLineEdit>(m_page, "Text5"); }
    QLineEdit *acrossSample() const { return &testsupport::findControl<QLineEdit>(m_page, "Text4"); }
    // The samples written down, one character a line: 1 to 3.
    QLabel *downSample(int number) const
    {
        const QByteArray name = "Text" + QByteArray::number(number);
        return &testsupport::findControl<QLabel>(m_page, name.constData());
    }
    QPushButton *changeFontButton() const
    {
        return &testsupport::findControl<QPushButton>(m_page, "Command1");
    }

private:
    QWidget &m_page;
};
