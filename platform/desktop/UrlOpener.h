#pragma once

#include <QList>
#include <QUrl>

namespace platform {

// Opens a web page or a local file with the handler the user's desktop
// has chosen for it. The result says only whether the desktop took it.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl &url) = 0;
};

class SystemUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override;
};

// For tests: keeps every URL asked for and answers `result`.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override;

    QList<QUrl> opened;
    bool result = true;
};

} // namespace platform
