/*
 * Passes URLs to QDesktopServices; the recording double instead stores each URL and answers its
 * preset result.
 */
#include "platform/desktop/UrlOpener.h"

#include <QDesktopServices>

namespace platform {

bool SystemUrlOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool RecordingUrlOpener::openUrl(const QUrl &url)
{
    opened.append(url);
    return result;
}

} // namespace platform
