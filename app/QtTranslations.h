#pragma once

#include <QString>

class QCoreApplication;

namespace app {

// Qt's own texts (standard buttons, file and colour dialogs, context menus)
// in Japanese, whatever the desktop's locale: the program's own texts are
// Japanese everywhere. A missing translation file is no error; those texts
// then stay English. Returns how many catalogues were installed.
// translationsFolder: Qt's translations folder unless a test gives another.
int installJapaneseQtTranslations(QCoreApplication &app, const QString &translationsFolder = {});

} // namespace app
