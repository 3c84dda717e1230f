/*
 * Keeps a main window's control values in public fields and answers the link's calls from them,
 * logging each write in order. Every call first checks loaded: when it is false, reads give empty
 * values, -1 or false and writes change nothing and log nothing. The size-class controls behave as
 * two option groups, heading and name, each with one chosen option, plus two bold toggles; a
 * change that takes effect also logs a preview for its side.
 */
#include "settings/testsupport/RecordingMainWindowLink.h"

using core::SizeClassControl;
using core::SizeClassControls;
using core::sizeClassControlName;

namespace settings {

namespace {

// The five heading controls; every other control counts as the name side.
bool isHeadingSide(SizeClassControl control)
{
    switch (control) {
    case SizeClassControl::HeadingStandard:
    case SizeClassControl::HeadingLarger:
    case SizeClassControl::HeadingSmaller:
    case SizeClassControl::HeadingExtraLarge:
    case SizeClassControl::HeadingBold:
        return true;
    default:
        return false;
    }
}

// All controls but the two bold ones are options, of which each side has one chosen.
bool isOption(SizeClassControl control)
{
    return control != SizeClassControl::HeadingBold && control != SizeClassControl::NameBold;
}

} // namespace

// Every control starts off, then the standard option on each side is chosen, so each group starts
// with exactly one option.
RecordingMainWindowLink::RecordingMainWindowLink()
{
    for (SizeClassControl control : SizeClassControls)
        sizeClasses[control] = false;
    sizeClasses[SizeClassControl::NameStandard] = true;
    sizeClasses[SizeClassControl::HeadingStandard] = true;
}

QStringList RecordingMainWindowLink::sizeListItems() const
{
    // Each read returns its field only while loaded is true.
    return loaded ? sizeItems : QStringList();
}

QString RecordingMainWindowLink::sizeText() const
{
    return loaded ? sizeBoxText : QString();
}

int RecordingMainWindowLink::sizeSelection() const
{
    return loaded ? sizeBoxSelection : -1;
}

void RecordingMainWindowLink::appendSizeName(const QString &name)
{
    if (!loaded)
        return;
    // The name is appended to the items, as a main window's list would grow.
    sizeItems << name;
    log << QStringLiteral("appendSizeName:") + name;
}

void RecordingMainWindowLink::refillSizeList(const QStringList &names)
{
    if (!loaded)
        return;
    sizeItems = names;
    // A refill also empties the box text and selection, as after reloading a list.
    sizeBoxText.clear();
    sizeBoxSelection = -1;
    log << QStringLiteral("refillSizeList");
}

QStringList RecordingMainWindowLink::inscriptionListItems() const
{
    return loaded ? inscriptionItems : QStringList();
}

QString RecordingMainWindowLink::inscriptionText() const
{
    return loaded ? inscriptionBoxText : QString();
}

void RecordingMainWindowLink::appendInscription(const QString &inscription)
{
    if (!loaded)
        return;
    inscriptionItems << inscription;
    log << QStringLiteral("appendInscription:") + inscription;
}

void RecordingMainWindowLink::refillInscriptionList(const QStringList &inscriptions)
{
    if (!loaded)
        return;
    // The plain inscription stays first, ahead of the given inscriptions.
    inscriptionItems = QStringList{PlainInscription} + inscriptions;
    log << QStringLiteral("refillInscriptionList");
    // A heading preview is logged only when a chosen inscription was cleared; an empty box text
    // gives none.
    if (!inscriptionBoxText.isEmpty()) {
        inscriptionBoxText.clear();
        log << QStringLiteral("headingPreview");
    }
}

bool RecordingMainWindowLink::sizeClassControl(SizeClassControl control) const
{
    // A control missing from the hash reads as false through value().
    return loaded && sizeClasses.value(control);
}

void RecordingMainWindowLink::setSizeClassControl(SizeClassControl control, bool value)
{
    if (!loaded)
        return;
    // The write is logged before any check, so it appears even when nothing changes.
    log << QStringLiteral("setSizeClassControl:%1=%2").arg(sizeClassControlName(control)).arg(int(value));
    // Options act like radio buttons: unsetting one, or setting the one already chosen, changes
    // nothing and logs no preview.
    if (isOption(control)) {
        if (!value || sizeClasses.value(control))
            return;
        // Every option on the same side is unset before this one is chosen, so each side keeps one
        // option.
        for (SizeClassControl other : SizeClassControls) {
            if (isOption(other) && isHeadingSide(other) == isHeadingSide(control))
                sizeClasses[other] = false;
        }
        sizeClasses[control] = true;
        preview(control);
        return;
    }
    // A bold toggle changes and previews only when its value differs.
    if (sizeClasses.value(control) == value)
        return;
    sizeClasses[control] = value;
    preview(control);
}

void RecordingMainWindowLink::preview(SizeClassControl control)
{
    // Heading-side controls log headingPreview, all others namePreview.
    log << (isHeadingSide(control) ? QStringLiteral("headingPreview") : QStringLiteral("namePreview"));
}

QString RecordingMainWindowLink::fontName() const
{
    return loaded ? font : QString();
}

void RecordingMainWindowLink::setFontName(const QString &fontName)
{
    if (!loaded)
        return;
    font = fontName;
    log << QStringLiteral("setFontName:") + fontName;
}

bool RecordingMainWindowLink::paperSizeNotice() const
{
    return loaded && paperSizeNoticeOn;
}

void RecordingMainWindowLink::setPaperSizeNotice(bool checked)
{
    if (!loaded)
        return;
    paperSizeNoticeOn = checked;
    // Checking one of the two notices unchecks the other; unchecking leaves the other as it is.
    if (checked)
        driverDependentOn = false;
    log << QStringLiteral("setPaperSizeNotice:%1").arg(int(checked));
}

bool RecordingMainWindowLink::driverDependent() const
{
    return loaded && driverDependentOn;
}

void RecordingMainWindowLink::setDriverDependent(bool checked)
{
    if (!loaded)
        return;
    driverDependentOn = checked;
    if (checked)
        paperSizeNoticeOn = false;
    log << QStringLiteral("setDriverDependent:%1").arg(int(checked));
}

QString RecordingMainWindowLink::statusText() const
{
    return loaded ? status : QString();
}

void RecordingMainWindowLink::setStatusText(const QString &text)
{
    if (!loaded)
        return;
    status = text;
    log << QStringLiteral("setStatusText:") + text;
}

} // namespace settings
