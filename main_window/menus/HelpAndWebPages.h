#pragma once

#include "main_window/MainWindowNamespace.h"

#include <QString>
#include <QUrl>

class QWidget;

namespace platform::desktop {
class UrlOpener;
}

namespace platform {
class MessageBoxes;
class ProgramFolders;
} // namespace platform

namespace mainwindow {

// The help page and the pages of the support site, opened with the
// desktop's own handlers. Whether they opened is not reported: the user
// sees the page or does not.

inline const QString HelpFileName = QStringLiteral("help.html");

// Opens the help page in the program's folder, whole.
void ShowHelpFile(desktop::UrlOpener *urls, const ProgramFolders &folders);

// The support site's page: the site (an http or https URL with a host)
// followed by the page path with its fragment. Empty for any other site
// value, so that a setting can never make the program open a local file
// or run a script.
QUrl webPageUrl(const QString &webSiteBase, const QString &pagePath);

struct WebSite
{
    QString base; // the setting "WebSiteBase"
    desktop::UrlOpener *urls = nullptr;
    MessageBoxes *messages = nullptr;
};

// Opens a page of the support site. Without a site set the user is told
// so; a site value that is not a web address is skipped.
void OpenWebPage(const WebSite &site, const QString &pagePath, QWidget *owner);

inline const QString NoSupportSiteMessage =
    QStringLiteral("サポートサイトが設定されていないため、ページを開けません。");

} // namespace mainwindow
