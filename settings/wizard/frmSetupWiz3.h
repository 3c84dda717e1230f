#pragma once

#include "settings/SettingsNamespace.h"
#include "settings/wizard/WizardPageFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace settings {

// Wizard page 4: registering favourite inscriptions and deleting them, with
// the settings dialog's operations and messages. Leaving the suggestion box
// with a text that begins with a full-width blank copies the inscription
// in it (at most five characters) into the registration box.
class frmSetupWiz3 : public settings::WizardPageFrame
{
    Q_OBJECT

public:
    static inline const QString HintNote = QStringLiteral(
        "　　　// リストに該当する表書きがない場合は、「登録する表書き（Ａ）」に表書きを入力してください。");

    explicit frmSetupWiz3(settings::WizardServices services);

    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr;  // suggestions
    QLabel *Label10 = nullptr;
    QLineEdit *Text10 = nullptr;  // registration box
    QLabel *Label16 = nullptr;    // "登録完了"
    QPushButton *Command11 = nullptr; // "登録(&I)"
    QPushButton *Command12 = nullptr; // "ｷｬﾝｾﾙ" of the registration
    QComboBox *Combo1 = nullptr;  // delete box
    QPushButton *Command13 = nullptr; // "削　除(&K)"
    QPushButton *Command2 = nullptr;  // "<  戻る(&B)"
    QPushButton *Command1 = nullptr;  // "次へ(&N) >"
    QPushButton *Command16 = nullptr;
    QPushButton *Command9 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createRegistrationFrame();
    QWidget *createDeletionFrame();
    void loadStep();
    void fillDeleteList();

    void combo2Click();
    void combo2LostFocus();
    void command11Click();
    void command12Click();
    void command13Click();

    bool m_leavingSuggestionBox = false;
};

} // namespace settings
