#pragma once

#include <QDialog>
#include <QStringList>

namespace mainwindow {

// "印刷イメージ編集のヒント": a fixed page of hints on moving characters in
// the editor, light text on the highlight colour.
class EditingHintsDialog : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "DialogDoc")

public:
    explicit EditingHintsDialog(QWidget *owner);

    // The hint lines, top to bottom; lines 2 and 16 (index 1 and 15) bold.
    static const QStringList &hintLines();
    static bool isBoldLine(int index) { return index == 1 || index == 15; }
};

// Shows the hints modal over their owner (the editor).
void showEditingHints(QWidget *owner);

} // namespace mainwindow
