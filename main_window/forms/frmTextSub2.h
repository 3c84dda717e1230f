#pragma once

#include "main_window/forms/InputFormDialog.h"
#include "main_window/MainWindowNamespace.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace mainwindow {

class TextBox;

// The two-line name form "２行印刷　名書き入力フォーム": company, title and
// name. The title's length sets how many characters the name may have.
class frmTextSub2 : public InputFormDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("２行印刷　名書き入力フォーム");
    // The titles offered, in the list's order (blanks are ASCII).
    static const QStringList &titles();

    // The name box's limit and the hint a title of this length gives.
    struct NameLimit
    {
        int maxCharacters;
        QString hint;
    };
    static NameLimit nameLimitForTitle(const QString &title);

    frmTextSub2(NoshiMain &main, InputFormServices services);

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;     // "法人名(&Z)"
    TextBox *Text7 = nullptr;     // company, at most 15 characters
    QToolButton *Picture1 = nullptr;
    QLabel *Label2 = nullptr;     // "肩書(&Y)"
    QComboBox *Combo2 = nullptr;  // title
    QLabel *Label3 = nullptr;     // "氏名(&N)"
    TextBox *Text8 = nullptr;     // name, its limit set by the title
    QToolButton *Picture2 = nullptr;
    QLabel *Label7 = nullptr;     // hint on the name's length

private:
    void createControls();
    void titleRule();
};

} // namespace mainwindow
