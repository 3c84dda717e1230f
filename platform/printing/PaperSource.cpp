/*
 * Turns the name of a media source, from the print system or a driver, into the program's paper
 * source code. It normalises the name and looks it up in a table built on the first call.
 */
#include "platform/printing/PaperSource.h"

#include <QHash>

namespace platform {

namespace printing {

int paperSourceCode(const QString &mediaSource)
{
    // The print system's keywords and the drivers' own names, compared
    // without case, blanks, hyphens or underscores.
    static const QHash<QString, int> codes{
        {QStringLiteral("top"), PaperSource::Upper},
        {QStringLiteral("upper"), PaperSource::Upper},
        {QStringLiteral("bottom"), PaperSource::Lower},
        {QStringLiteral("lower"), PaperSource::Lower},
        {QStringLiteral("middle"), PaperSource::Middle},
        {QStringLiteral("manual"), PaperSource::Manual},
        {QStringLiteral("manualfeed"), PaperSource::Manual},
        {QStringLiteral("bypasstray"), PaperSource::Manual},
        {QStringLiteral("envelope"), PaperSource::Envelope},
        {QStringLiteral("auto"), PaperSource::Auto},
        {QStringLiteral("autoselect"), PaperSource::Auto},
        {QStringLiteral("tractor"), PaperSource::Tractor},
        {QStringLiteral("largecapacity"), PaperSource::LargeCapacity},
        {QStringLiteral("cassette"), PaperSource::Cassette},
    };
    QString key = mediaSource.toLower();
    // The name is lower-cased first, then blanks, hyphens and underscores are removed. "By-Pass
    // Tray" thus becomes "bypasstray" and "Large_Capacity" becomes "largecapacity", matching the
    // table's keys.
    key.remove(u' ').remove(u'-').remove(u'_');
    // A name not in the table gives Unknown (0).
    return codes.value(key, PaperSource::Unknown);
}

} // namespace printing

} // namespace platform
