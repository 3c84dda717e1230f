#pragma once

#include "page/model/PagePrintPlan.h"

namespace page {

// The printing options that live on the main window: the strip's place in
// the paper tray and the two paper boxes ("プリンタへ用紙（のし紙）サイズを
// 通知" Check3, "プリンタドライバに依存する" Check4). The dialogs here read
// and write them through this link; a write runs the main window's own
// handler, as a click there would (checking one box clears the other).
class MainPrintControls
{
public:
    virtual ~MainPrintControls();

    virtual StripPlacement placement() const = 0;
    virtual void setPlacement(StripPlacement placement) = 0;
    virtual bool tellPaperSize() const = 0;
    virtual void setTellPaperSize(bool on) = 0;
    virtual bool leaveDriverPaper() const = 0;
    virtual void setLeaveDriverPaper(bool on) = 0;
};

} // namespace page
