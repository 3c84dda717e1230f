#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace platform {
class UrlOpener;
} // namespace platform

namespace platform {
class MessageBoxes;
class ProgramFolders;
} // namespace platform

namespace mainwindow {

// The help page and the pages of the support site, opened with the
// desktop's own handlers.

inline const QString HelpFileName = QStringLiteral("help.html");

// Opens the help page in the program's folder, whole.
void showHelpFile(platform::UrlOpener *urls, const platform::ProgramFolders &folders);

// The support site's page: the site (an http or https URL with a host)
// followed by the page path with its fragment. Empty for any other site
// value, so that a setting can never make the program open a local file
// or run a script.
QUrl webPageUrl(const QString &webSiteBase, const QString &pagePath);

struct WebSite
{
    QString base; // the setting "WebSiteBase"
    platform::UrlOpener *urls = nullptr;
    platform::MessageBoxes *messages = nullptr;
};

// Opens a page of the support site; true when the desktop took it. Without
// a site set, with a site value that is not a web address (never opened,
// so that a setting cannot make the program open a local file or run a
// script) and when the desktop has no handler for it, the user is told
// what went wrong.
bool openWebPage(const WebSite &site, const QString &pagePath, QWidget *owner);

inline const QString NoSupportSiteMessage
    = QStringLiteral("サポートサイトが設定されていないため、ページを開けません。");
// The message for a site value that is not a web address.
QString invalidSupportSiteMessage(const QString &webSiteBase);
// The message for a page the desktop did not open.
QString pageNotOpenedMessage(const QUrl &url);

} // namespace mainwindow
