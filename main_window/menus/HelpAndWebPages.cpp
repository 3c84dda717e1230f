#include "main_window/menus/HelpAndWebPages.h"

#include "core/ProgramState.h"
#include "main_window/MainWindowNamespace.h"
#include "platform/base/ProgramFolders.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/ui/MessageBoxes.h"

namespace mainwindow {

void ShowHelpFile(desktop::UrlOpener *urls, const ProgramFolders &folders)
{
    if (urls)
        urls->openUrl(QUrl::fromLocalFile(folders.programFolderFile(HelpFileName)));
}

QUrl webPageUrl(const QString &webSiteBase, const QString &pagePath)
{
    const QUrl site(webSiteBase.trimmed(), QUrl::StrictMode);
    const QString scheme = site.scheme().toLower();
    if (!site.isValid() || (scheme != u"http" && scheme != u"https") || site.host().isEmpty()
        || site.hasQuery() || site.hasFragment())
        return {};
    const QUrl page(pagePath, QUrl::StrictMode);
    QString path = site.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    QUrl url = site;
    url.setPath(path + page.path());
    if (page.hasFragment())
        url.setFragment(page.fragment());
    return url;
}

void OpenWebPage(const WebSite &site, const QString &pagePath, QWidget *owner)
{
    if (site.base.trimmed().isEmpty()) {
        if (site.messages)
            site.messages->tell(MsgIcon::Information, ProgramState::ApplicationTitle, NoSupportSiteMessage,
                                owner);
        return;
    }
    const QUrl url = webPageUrl(site.base, pagePath);
    if (url.isValid() && site.urls)
        site.urls->openUrl(url);
}

} // namespace mainwindow
