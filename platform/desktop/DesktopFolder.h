#pragma once

#include <QString>

namespace platform {

// The user's desktop folder as the user's XDG settings name it: the
// XDG_DESKTOP_DIR line of user-dirs.dirs in the configuration folder (a
// path under "$HOME" or an absolute one), else "Desktop" in the home
// folder. The folder need not exist.
QString userDesktopFolder(const QString &homeFolder, const QString &configFolder);

// The folder an XDG_DESKTOP_DIR value names, or the empty text for a value
// of another form. `value` is the text after the "=", quotes included.
QString xdgDirValue(const QString &value, const QString &homeFolder);

} // namespace platform
