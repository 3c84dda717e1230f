#pragma once

#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The wizard's start page, frmSplash, by its controls' design names.
class WizardStartPageDriver
{
public:
    explicit WizardStartPageDriver(QWidget &page)
        : m_page(page)
    {
    }

    QLabel *guidance() const { return &testsupport::findControl<QLabel>(m_page, "Label1"); }
    QPushButton *cancelButton() const { return &testsupport::findControl<QPushButton>(m_page, "Command1"); }
    QPushButton *nextButton() const { return &testsupport::findControl<QPushButton>(m_page, "Command2"); }

private:
    QWidget &m_page;
};
