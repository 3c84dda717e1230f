#pragma once

#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QWidget>

namespace testsupport {

// The settings dialog's tab "社名の登録　　", by its controls' design names.
class CompanyNameTabDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    // 祝のし, on the left, and 仏のし, on the right.
    platform::VerticalRichTextBox *celebrationView() const
    {
        return find<platform::VerticalRichTextBox>("RichTextBox2");
    }
    platform::VerticalRichTextBox *condolenceView() const
    {
        return find<platform::VerticalRichTextBox>("RichTextBox1");
    }
    platform::RichEdit &celebrationText() const { return *celebrationView()->model(); }
    platform::RichEdit &condolenceText() const { return *condolenceView()->model(); }
};

} // namespace testsupport
