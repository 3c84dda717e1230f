#pragma once

#include "main_window/forms/InputFormDialog.h"
#include "main_window/MainWindowNamespace.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

namespace mainwindow {

// The heading options form "表書きオプション　入力フォーム": a title of two
// short columns beside the inscription, and a two-line heading that takes
// the inscription's place. Its four boxes are read by the heading preview
// and every job whether the form is open, hidden or never shown.
class frmTextSub0 : public InputFormDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("表書きオプション　入力フォーム");

    frmTextSub0(NoshiMain &main, InputFormServices services);

    // The help lines: text and whether the line is bold.
    struct HelpLine
    {
        QString text;
        bool bold;
    };
    static const QList<HelpLine> &helpLines();

    QGroupBox *Frame1 = nullptr; // "表書きの肩書き(&Z)"
    QLabel *Label1 = nullptr;
    QLineEdit *Text4 = nullptr;   // title, right column
    QToolButton *Picture1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text5 = nullptr;   // title, left column
    QToolButton *Picture2 = nullptr;

    QGroupBox *Frame2 = nullptr; // "表書き２行印刷(&A)"
    QLabel *Label3 = nullptr;
    QLineEdit *Text1 = nullptr;   // two-line heading, right line
    QToolButton *Picture3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text2 = nullptr;   // two-line heading, left line
    QToolButton *Picture4 = nullptr;

    QGroupBox *Frame3 = nullptr; // "特殊な表書き(&Q)"
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;

    QTextEdit *RichTextBox1 = nullptr; // the help text

    bool hasTitle() const;
    bool hasTwoLineHeading() const;

protected:
    void okClick() override;
    void unloadStep() override;

private:
    void createTitleFrame();
    void createTwoLineFrame();
    void createSpecialFrame();
    void fillHelpText();
};

} // namespace mainwindow
