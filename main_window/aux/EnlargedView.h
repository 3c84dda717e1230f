#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace mainwindow {

// "拡大": one text shown large in the inscription font, with the Shift-JIS
// and Unicode code of each character above it. Made anew for every
// opening, so the codes are filled and the blank put in front once each time.
class EnlargedView : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmTip")

public:
    EnlargedView(QWidget *owner, const QString &text, const QString &fontName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The two code lines, then the text at 40 pt with one blank in front.
    void showCharacterCodes();

    bool m_codesShown = false;
    QLabel *m_shiftJisCodes = nullptr; // Label1
    QLabel *m_unicodeCodes = nullptr;  // Label2
    QPlainTextEdit *m_text = nullptr;  // Text1
};

// Opens the view modal over its owner for a text, in the inscription font.
void openEnlargedView(QWidget *owner, const QString &text, const QString &fontName);

} // namespace mainwindow
