#pragma once

#include <QString>

namespace layout {

// The controls that the layout writes back into.
enum class LayoutControl {
    InscriptionBox,      // main window
    NameBox,             // main window
    TitleRight,          // heading options form
    TitleLeft,           // heading options form
    TwoLineHeadingRight, // heading options form
    TwoLineHeadingLeft,  // heading options form
    CompanyName,         // two-line name form
    TwoLinePersonalName, // two-line name form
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
