#pragma once

#include "tests/support/ControlLookup.h"

#include <QPushButton>
#include <QWidget>

namespace testsupport {

// What the four input forms share: "OK" and "ｷｬﾝｾﾙ".
class InputFormDriver
{
public:
    explicit InputFormDriver(QWidget &form)
        : m_form(form)
    {
    }

    QWidget &form() const { return m_form; }
    QPushButton *ok() const { return &findControl<QPushButton>(m_form, "Command1"); }
    QPushButton *cancel() const { return &findControl<QPushButton>(m_form, "Command2"); }

private:
    QWidget &m_form;
};

} // namespace testsupport
