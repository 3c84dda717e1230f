#pragma once

#include <QString>

namespace layout {

// The controls that the layout writes back into.
enum class LayoutControl {
    InscriptionBox,     // NoshiMain.Combo2
    NameBox,            // NoshiMain.Text2
    TitleRight,         // frmTextSub0.Text4
    TitleLeft,          // frmTextSub0.Text5
    TwoLineHeadingRight,// frmTextSub0.Text1
    TwoLineHeadingLeft, // frmTextSub0.Text2
    CompanyName,        // frmTextSub2.Text7
    TwoLinePersonalName,// frmTextSub2.Text8
};

// Receives the texts the layout writes back. The dispatcher returns them
// with the job's outcome, and the window writes them into its controls once
// the job is over.
class LayoutWriteBack
{
public:
    virtual ~LayoutWriteBack() = default;
    virtual void write(LayoutControl control, const QString &text) = 0;
};

} // namespace layout
