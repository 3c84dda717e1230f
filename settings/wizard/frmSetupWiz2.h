#pragma once

#include "settings/SettingsNamespace.h"
#include "settings/wizard/WizardPageFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class UpDown;
} // namespace platform

namespace settings {

// Wizard page 3: registering strip sizes from the templates and deleting
// them, with the settings dialog's operations and messages. Unlike the
// dialog it lists the templates' whole texts, keeps the template list (and
// the picked template on the question's Cancel) after a registration, and
// puts the focus back on the template box.
class frmSetupWiz2 : public settings::WizardPageFrame
{
    Q_OBJECT

public:
    explicit frmSetupWiz2(settings::WizardServices services);

    QComboBox *Combo1 = nullptr;  // template
    QLineEdit *Text4 = nullptr;   // hidden: the kind of the last pick
    QLineEdit *Text20 = nullptr;  // width
    UpDown *UpDown2 = nullptr;
    QLineEdit *Text21 = nullptr;  // height
    UpDown *UpDown3 = nullptr;
    QLineEdit *Text1 = nullptr;   // width warning
    QLabel *Label22 = nullptr;    // height warning
    QLineEdit *Text5 = nullptr;   // name to register
    QLabel *Label6 = nullptr;     // "登録完了"
    QPushButton *Command5 = nullptr; // "登　　録(&I)"
    QPushButton *Command6 = nullptr; // "ｷｬﾝｾﾙ" of the registration
    QComboBox *Combo10 = nullptr; // deletion list
    QPushButton *Command7 = nullptr; // "削　除(&K)"
    QPushButton *Command15 = nullptr; // "<  戻る(&B)"
    QPushButton *Command1 = nullptr;  // "次へ(&N) >"
    QPushButton *Command16 = nullptr;
    QPushButton *Command9 = nullptr;

private:
    QWidget *createTemplateFrame();
    QWidget *createSizeFrame();
    QWidget *createNameRow();
    QWidget *createDeletionFrame();
    void connectHandlers();
    void loadStep();
    void fillDeletionList();

    void combo1Click();
    void upDown2Change();
    void upDown3Change();
    void command5Click();
    bool askAboutKindName(const QString &name);
    void command6Click();
    void command7Click();
};

} // namespace settings
