#pragma once

#include <QString>

namespace settings {

// What the set-up wizard reads of, and writes into, the main window. The
// application implements it over the main window; while no main window is
// loaded every read gives the empty value and every write does nothing, so
// that a page never brings a closed main window back.
class WizardMainLink
{
public:
    virtual ~WizardMainLink() = default;

    virtual bool isMainWindowLoaded() const = 0;
    // The font box.
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString &name) = 0;
    // "プリンタへ用紙（のし紙）サイズを通知"; setting it clears
    // "プリンタドライバに依存する" there.
    virtual bool paperSizeNotice() const = 0;
    virtual void setPaperSizeNotice(bool checked) = 0;
    // Status bar panel 1.
    virtual void setStatusText(const QString &text) = 0;
};

} // namespace settings
