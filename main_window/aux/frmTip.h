#pragma once

#include "main_window/MainWindowNamespace.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace mainwindow {

// "拡大": one text shown large in the inscription font, with the Shift-JIS
// and Unicode code of each character above it. Made anew for every
// opening, so the codes are filled and the blank put in front once each time.
class frmTip : public QDialog
{
    Q_OBJECT

public:
    frmTip(QWidget *owner, const QString &text, const QString &fontName);

    // The two code lines, then the text at 40 pt with one blank in front.
    void ShowCharacterCodes();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_codesShown = false;
};

// Opens the view modal over its owner for a text, in the inscription font.
void OpenEnlargedView(QWidget *owner, const QString &text, const QString &fontName);

} // namespace mainwindow
