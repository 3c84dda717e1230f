#pragma once

#include "main_window/MainWindowNamespace.h"

#include <QDialog>
#include <QList>

class QLabel;

namespace mainwindow {

// "印刷イメージ編集のヒント": a fixed page of hints on moving characters in
// the editor, light text on the highlight colour.
class DialogDoc : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDoc(QWidget *owner);

    // The hint lines, top to bottom; lines 2 and 16 (index 1 and 15) bold.
    static const QStringList &hintLines();
    static bool isBoldLine(int index) { return index == 1 || index == 15; }

    // The drawn lines, "Line1" to "Line18".
    QList<QLabel *> lines;
};

// Shows the hints modal over their owner (the editor).
void ShowEditingHints(QWidget *owner);

} // namespace mainwindow
