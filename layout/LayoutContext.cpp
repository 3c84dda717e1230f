/*
 * Provides the context's helpers: a write-back that updates both the inputs and the form, the ink
 * conversion, and the option and size-class checks that the layout steps share.
 */
#include "layout/LayoutContext.h"

namespace layout {

void LayoutContext::writeBackText(LayoutControl control, const QString &text)
{
    // Each listed control's input field is updated before writeBack passes the text on, so steps
    // reading the inputs see the new text at once.
    switch (control) {
    case LayoutControl::InscriptionBox:
        inputs.inscription = text;
        break;
    case LayoutControl::NameBox:
        inputs.name = text;
        break;
    case LayoutControl::TitleRight:
        inputs.headingOptions.titleRight = text;
        break;
    case LayoutControl::TitleLeft:
        inputs.headingOptions.titleLeft = text;
        break;
    case LayoutControl::TwoLineHeadingRight:
        inputs.headingOptions.headingRight = text;
        break;
    case LayoutControl::TwoLineHeadingLeft:
        inputs.headingOptions.headingLeft = text;
        break;
    case LayoutControl::CompanyName:
        inputs.twoLineName.company = text;
        break;
    case LayoutControl::TwoLinePersonalName:
        inputs.twoLineName.personalName = text;
        break;
    }
    writeBack.write(control, text);
}

QRgb LayoutContext::inkRgb() const
{
    // The record keeps the colour as the settings store it, 0x00BBGGRR.
    const quint32 c = job.inkColor;
    // Example: a stored value of 0x000000FF becomes pure red, since the low byte holds red.
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool LayoutContext::isTitleSet() const
{
    // A title counts as set when either of its two boxes holds text.
    return !inputs.headingOptions.titleRight.isEmpty() || !inputs.headingOptions.titleLeft.isEmpty();
}

bool LayoutContext::isTwoLineHeadingSet() const
{
    return !inputs.headingOptions.headingRight.isEmpty() || !inputs.headingOptions.headingLeft.isEmpty();
}

SizeClass LayoutContext::nameSizeClass() const
{
    // With no class selected, the standard class is used.
    return inputs.nameSizeClass.value_or(SizeClass::Standard);
}

} // namespace layout
