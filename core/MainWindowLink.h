#pragma once

#include "core/StripPlacement.h"

#include <QString>
#include <QStringList>

namespace core {

// The main window's size classes and bold boxes, in the order in which the
// settings dialog writes them back.
enum class SizeClassControl {
    NameStandard,      // name "標準"
    NameLarger,        // name "大きめ"
    NameSmaller,       // name "小さめ"
    NameExtraLarge,    // name "特大"
    HeadingStandard,   // heading "標準"
    HeadingLarger,     // heading "大きめ"
    HeadingSmaller,    // heading "小さめ"
    HeadingExtraLarge, // heading "特大"
    HeadingBold,       // heading "太字"
    NameBold,          // name "太字"
};
inline constexpr SizeClassControl SizeClassControls[] = {
    SizeClassControl::NameStandard,   SizeClassControl::NameLarger,        SizeClassControl::NameSmaller,
    SizeClassControl::NameExtraLarge, SizeClassControl::HeadingStandard,   SizeClassControl::HeadingLarger,
    SizeClassControl::HeadingSmaller, SizeClassControl::HeadingExtraLarge, SizeClassControl::HeadingBold,
    SizeClassControl::NameBold,
};
// The object name of the control, which the main window and the settings
// dialog give their own copies of it.
QString sizeClassControlName(SizeClassControl control);

// What the settings dialog, the set-up wizard and the printing dialogs read
// of, and write into, the main window. The main window implements it; the
// application hands the dialogs a link to the loaded main window, so that
// while it is not loaded every write does nothing and every read gives the
// empty value, and the main window is never made again.
// Each write runs the control's own handler, as the user's action would,
// unless said otherwise.
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;

    virtual bool isMainWindowLoaded() const = 0;

    // The size list. Appending keeps its text and selection;
    // refilling leaves it with no selection and an empty text. Neither runs
    // the size-choice handler, which runs only on the user's pick.
    virtual QStringList sizeListItems() const = 0;
    virtual QString sizeText() const = 0;
    virtual int sizeSelection() const = 0;
    virtual void appendSizeName(const QString &name) = 0;
    virtual void refillSizeList(const QStringList &names) = 0;

    // The inscription list: "無　地", then the inscriptions.
    // Appending keeps the text; refilling empties the text, which rebuilds
    // the heading preview.
    virtual QStringList inscriptionListItems() const = 0;
    virtual QString inscriptionText() const = 0;
    virtual void appendInscription(const QString &inscription) = 0;
    virtual void refillInscriptionList(const QStringList &inscriptions) = 0;

    // Size classes and bold boxes. Setting an option chooses it (false
    // does nothing: choosing another option of the group clears it).
    virtual bool sizeClassControl(SizeClassControl control) const = 0;
    virtual void setSizeClassControl(SizeClassControl control, bool value) = 0;

    // The inscription font box: its text; a text set here needs no
    // handler.
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString &fontName) = 0;

    // The boxes "プリンタへ用紙（のし紙）サイズを通知" and
    // "プリンタドライバに依存する"; setting one clears the other.
    virtual bool paperSizeNotice() const = 0;
    virtual void setPaperSizeNotice(bool checked) = 0;
    virtual bool driverDependent() const = 0;
    virtual void setDriverDependent(bool checked) = 0;

    // The strip's place in the paper tray; None changes nothing. With no
    // main window it is the place a fresh print starts with.
    virtual StripPlacement placement() const = 0;
    virtual void setPlacement(StripPlacement placement) = 0;

    // Panel 1 of the status bar.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString &text) = 0;
};

// The main window while none is loaded: every write does nothing, every read
// gives the empty value (no selection is row -1, the placement the one a
// fresh print starts with). Doubles that stand in for part of the main
// window start from it too.
class AbsentMainWindowLink : public MainWindowLink
{
public:
    bool isMainWindowLoaded() const override { return false; }

    QStringList sizeListItems() const override { return {}; }
    QString sizeText() const override { return {}; }
    int sizeSelection() const override { return -1; }
    void appendSizeName(const QString &) override { }
    void refillSizeList(const QStringList &) override { }

    QStringList inscriptionListItems() const override { return {}; }
    QString inscriptionText() const override { return {}; }
    void appendInscription(const QString &) override { }
    void refillInscriptionList(const QStringList &) override { }

    bool sizeClassControl(SizeClassControl) const override { return false; }
    void setSizeClassControl(SizeClassControl, bool) override { }

    QString fontName() const override { return {}; }
    void setFontName(const QString &) override { }

    bool paperSizeNotice() const override { return false; }
    void setPaperSizeNotice(bool) override { }
    bool driverDependent() const override { return false; }
    void setDriverDependent(bool) override { }

    StripPlacement placement() const override { return DefaultStripPlacement; }
    void setPlacement(StripPlacement) override { }

    QString statusText() const override { return {}; }
    void setStatusText(const QString &) override { }
};

} // namespace core
