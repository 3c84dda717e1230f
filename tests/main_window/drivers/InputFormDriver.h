#pragma once

#include "tests/support/ControlLookup.h"

#include <QPushButton>
#include <QWidget>

namespace testsupport {

// What the four input forms share: "OK" and "ｷｬﾝｾﾙ".
struct InputFormDriver
{
    QWidget &form;

    QPushButton *ok() const { return &testsupport::findControl<QPushButton>(form, "Command1"); }
    QPushButton *cancel() const { return &testsupport::findControl<QPushButton>(form, "Command2"); }
};

} // namespace testsupport
