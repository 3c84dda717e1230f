#pragma once

#include "settings/SettingsNamespace.h"
#include "settings/wizard/WizardPageFrame.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace settings {

// Wizard page 5: what is registered now, the font, the inscriptions, the
// grey ink and the sizes; "完了(&F) " ends the wizard.
class WizardSummaryPage : public settings::WizardPageFrame
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSetupWiz5")

public:
    static inline const QString DoneNote
        = QStringLiteral("　　　　　　　　　　//　すべての登録が終了しました。");
    // The size grid's heading row; the columns take these widths.
    static const QStringList &gridHeadings();

    explicit WizardSummaryPage(settings::WizardServices services);

    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text2 = nullptr; // the font
    QGroupBox *Frame2 = nullptr;
    QListWidget *List2 = nullptr; // the inscriptions
    QGroupBox *Frame3 = nullptr;
    QLineEdit *Text7 = nullptr; // its background shows the grey ink
    QGroupBox *Frame4 = nullptr;
    QTableWidget *MSFlexGrid1 = nullptr; // the sizes
    QPushButton *Command2 = nullptr;     // "<  戻る(&B)"
    QPushButton *Command1 = nullptr;     // "完了(&F) "

private:
    void createControls();
    void loadStep();
    void fillSizeGrid();
};

} // namespace settings
