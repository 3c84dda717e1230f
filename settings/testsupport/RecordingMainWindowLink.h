#pragma once

#include "core/CommonTexts.h"
#include "core/MainWindowLink.h"

#include <QHash>
#include <QStringList>

namespace settings {

// A main window for tests of the settings dialog and the set-up wizard: it
// keeps the controls' values as a main window would (one option of each
// group chosen, Check3 and Check4 exclusive, "無　地" first in the
// inscription list) and records each write and each preview it runs, in
// order, in log().
class RecordingMainWindowLink : public core::MainWindowLink
{
public:
    static inline const QString &PlainInscription = core::CommonTexts::PlainInscription;

    RecordingMainWindowLink();

    // A closed main window: writes do nothing, reads give empty values.
    bool loaded = true;
    QStringList sizeItems;
    QString sizeBoxText;
    int sizeBoxSelection = -1;
    QStringList inscriptionItems{PlainInscription};
    QString inscriptionBoxText;
    QString font;
    bool paperSizeNoticeOn = false;
    core::StripPlacement placementValue = core::StripPlacement::None;
    bool driverDependentOn = false;
    QString status;
    QHash<core::SizeClassControl, bool> sizeClasses;

    // Entries such as "appendSizeName:名", "refillSizeList", "headingPreview",
    // "namePreview", "setSizeClassControl:Option22=1".
    QStringList log;

    bool isMainWindowLoaded() const override { return loaded; }

    QStringList sizeListItems() const override;
    QString sizeText() const override;
    int sizeSelection() const override;
    void appendSizeName(const QString &name) override;
    void refillSizeList(const QStringList &names) override;

    QStringList inscriptionListItems() const override;
    QString inscriptionText() const override;
    void appendInscription(const QString &inscription) override;
    void refillInscriptionList(const QStringList &inscriptions) override;

    bool sizeClassControl(core::SizeClassControl control) const override;
    void setSizeClassControl(core::SizeClassControl control, bool value) override;

    QString fontName() const override;
    void setFontName(const QString &fontName) override;

    bool paperSizeNotice() const override;
    void setPaperSizeNotice(bool checked) override;
    bool driverDependent() const override;
    void setDriverDependent(bool checked) override;

    core::StripPlacement placement() const override { return placementValue; }
    void setPlacement(core::StripPlacement placement) override { placementValue = placement; }

    QString statusText() const override;
    void setStatusText(const QString &text) override;

private:
    void preview(core::SizeClassControl control);
};

} // namespace settings
