#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace mainwindow {

// The routines outside the input forms that they are wired to as they are
// made. A hook left empty does nothing.
struct InputFormServices
{
    // The enlarged-character view of a text (the small picture buttons),
    // modal over the form.
    std::function<void(QWidget *owner, const QString &text)> openEnlargedView;
    // The open-file dialog of the name options form: the chosen path, or
    // the empty text when the user cancelled. The path is only kept as
    // text; nothing chosen is ever opened or run here.
    std::function<QString(QWidget *owner)> chooseObjectFile;
};

// The standard open dialog, titled "開く", with the filters "すべてのファイル
// (*.*)" and "ﾜｰﾄﾞ形式のﾌｧｲﾙ (*.doc)", the second one chosen.
QString chooseObjectFileWithDialog(QWidget *owner);

} // namespace mainwindow
