/*
 * Opens the help file and support-site pages through the desktop URL opener, and tells the user
 * through the message boxes why a page could not be opened. webPageUrl decides whether a site
 * setting is usable. openWebPage first checks that the setting is not blank, then asks webPageUrl
 * for the address, and passes only a valid result to the opener.
 */
#include "main_window/menus/HelpAndWebPages.h"

#include "core/ProgramState.h"
#include "platform/base/ProgramFolders.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/ui/MessageBoxes.h"

using platform::MsgIcon;
using platform::ProgramFolders;
using platform::UrlOpener;
using core::ProgramState;

namespace mainwindow {

void showHelpFile(UrlOpener *urls, const ProgramFolders &folders)
{
    if (urls)
        urls->openUrl(QUrl::fromLocalFile(folders.programFolderFile(HelpFileName)));
}

QUrl webPageUrl(const QString &webSiteBase, const QString &pagePath)
{
    // StrictMode rejects text that would need repair. The scheme is lowered before it is compared,
    // so "HTTPS" passes as well.
    const QUrl site(webSiteBase.trimmed(), QUrl::StrictMode);
    const QString scheme = site.scheme().toLower();
    if (!site.isValid() || (scheme != u"http" && scheme != u"https") || site.host().isEmpty()
        || site.hasQuery() || site.hasFragment())
        return {};
    const QUrl page(pagePath, QUrl::StrictMode);
    QString path = site.path();
    // Trailing slashes are dropped so that the page path, which begins with a slash, joins without
    // doubling it: a base path "/a//" with "/p.htm" gives "/a/p.htm".
    while (path.endsWith(u'/'))
        path.chop(1);
    // Starting from the site keeps its scheme, host and port. Only the path and the fragment come
    // from the page, and any query in the page path is not copied.
    QUrl url = site;
    url.setPath(path + page.path());
    if (page.hasFragment())
        url.setFragment(page.fragment());
    return url;
}

QString invalidSupportSiteMessage(const QString &webSiteBase)
{
    return QStringLiteral(
               "サポートサイトの設定「%1」がWebアドレス（http:// または https:// で始まるアドレス）"
               "ではないため、ページを開けません。")
        .arg(webSiteBase);
}

QString pageNotOpenedMessage(const QUrl &url)
{
    return QStringLiteral("ページを開けませんでした。\n%1").arg(url.toDisplayString());
}

bool openWebPage(const WebSite &site, const QString &pagePath, QWidget *owner)
{
    // Every failure branch returns through tell, so openWebPage yields false whether or not a
    // message service is present.
    const auto tell = [&](MsgIcon icon, const QString &text) {
        if (site.messages)
            site.messages->tell(icon, ProgramState::ApplicationTitle, text, owner);
        return false;
    };
    if (site.base.trimmed().isEmpty())
        return tell(MsgIcon::Information, NoSupportSiteMessage);
    const QUrl url = webPageUrl(site.base, pagePath);
    if (!url.isValid())
        return tell(MsgIcon::Exclamation, invalidSupportSiteMessage(site.base));
    if (!site.urls || !site.urls->openUrl(url))
        return tell(MsgIcon::Exclamation, pageNotOpenedMessage(url));
    return true;
}

} // namespace mainwindow
