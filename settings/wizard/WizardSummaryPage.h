#pragma once

#include "settings/wizard/WizardPageFrame.h"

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

    explicit WizardSummaryPage(settings::WizardServices services);

private:
    void createControls();
    void loadStep();
    void fillSizeGrid();

    QLineEdit *m_fontBox = nullptr;
    QListWidget *m_inscriptionList = nullptr;
    QLineEdit *m_inkBox = nullptr; // its background shows the grey ink
    QTableWidget *m_sizeGrid = nullptr;
};

} // namespace settings
