#pragma once

#include "settings/wizard/WizardServices.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace settings {

// The set-up wizard's start page: no caption and no title-bar buttons,
// white, centred. Its load marks the wizard as running in the status bar.
// "次へ(&N) >" closes it and then opens the font page modeless, so that a
// caller waiting on it modal goes on while the wizard runs; "ｷｬﾝｾﾙ" (and
// Esc) ends the wizard.
class WizardStartPage : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSplash")

public:
    static inline const QString Guidance
        = QStringLiteral("はじめに初期設定を行います。初期設定ウィザードは、画面のメッセージにしたがって一連"
                         "の設定ができます。");
    static inline const QString RunningStatus = QStringLiteral("初期設定ウィザード実行中");

    explicit WizardStartPage(settings::WizardServices services);

    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void nextClick();

    settings::WizardServices m_services;
    bool m_moving = false;
    bool m_centred = false;
    QLabel *m_guidanceLabel = nullptr;
    QPushButton *m_cancelButton = nullptr; // "ｷｬﾝｾﾙ"
    QPushButton *m_nextButton = nullptr;   // "次へ(&N) >"
};

} // namespace settings
