#pragma once

#include "main_window/forms/InputFormDialog.h"
#include "main_window/MainWindowNamespace.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mainwindow {

// The name options form "名書きオプション　入力フォーム": furigana (read in the
// style "１行印刷" only), postal code, two address lines, TEL and FAX, and
// the file embedded into the name half in place of the name.
class frmTextSub1 : public InputFormDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("名書きオプション　入力フォーム");

    frmTextSub1(NoshiMain &main, InputFormServices services);

    QGroupBox *Frame1 = nullptr; // "ふり仮名"
    QLabel *Label1 = nullptr;    // "ふり仮名(&F)"
    QLineEdit *Text6 = nullptr;  // furigana

    QGroupBox *Frame2 = nullptr; // "住　所"
    QCheckBox *Check1 = nullptr; // "郵便番号(&Z)"
    QLineEdit *Text2 = nullptr;  // postal code
    QLabel *Label2 = nullptr;    // "住　　所(&A)"
    QLabel *Label3 = nullptr;    // "住　　所(&S)"
    std::array<QLineEdit *, 2> Text5{}; // address lines
    QCheckBox *Check2 = nullptr; // "ＴＥＬ(&T)"
    QLineEdit *Text1 = nullptr;  // TEL
    QCheckBox *Check3 = nullptr; // "ＦＡＸ(&F)"
    QLineEdit *Text9 = nullptr;  // FAX

    QGroupBox *Frame3 = nullptr;    // "オブジェクトの挿入"
    QLabel *Label4 = nullptr;       // "ファイル名(&O)"
    QLineEdit *Text3 = nullptr;     // InsertedObjectFile
    QPushButton *Command3 = nullptr; // "参照(&B)"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createFuriganaFrame();
    void createAddressFrame();
    void createObjectFrame();
    void connectPrefix(QCheckBox *check, QLineEdit *box, const QString &prefix);
    void command3Click();
};

} // namespace mainwindow
