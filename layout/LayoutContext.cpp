#include "layout/LayoutContext.h"

namespace layout {

void LayoutContext::writeBackText(LayoutControl control, const QString &text)
{
    switch (control) {
    case LayoutControl::InscriptionBox:
        inputs.inscription = text;
        break;
    case LayoutControl::NameBox:
        inputs.name = text;
        break;
    case LayoutControl::TitleRight:
        inputs.headingOptions.Text4 = text;
        break;
    case LayoutControl::TitleLeft:
        inputs.headingOptions.Text5 = text;
        break;
    case LayoutControl::TwoLineHeadingRight:
        inputs.headingOptions.Text1 = text;
        break;
    case LayoutControl::TwoLineHeadingLeft:
        inputs.headingOptions.Text2 = text;
        break;
    case LayoutControl::CompanyName:
        inputs.twoLineName.Text7 = text;
        break;
    case LayoutControl::TwoLinePersonalName:
        inputs.twoLineName.Text8 = text;
        break;
    }
    writeBack.write(control, text);
}

QRgb LayoutContext::inkRgb() const
{
    // The record keeps the colour as the settings store it, 0x00BBGGRR.
    const quint32 c = job.InkColor;
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool LayoutContext::isTitleSet() const
{
    return !inputs.headingOptions.Text4.isEmpty() || !inputs.headingOptions.Text5.isEmpty();
}

bool LayoutContext::isTwoLineHeadingSet() const
{
    return !inputs.headingOptions.Text1.isEmpty() || !inputs.headingOptions.Text2.isEmpty();
}

SizeClass LayoutContext::nameSizeClass() const
{
    return inputs.nameSizeClass.value_or(SizeClass::Standard);
}

} // namespace layout
