#pragma once

#include "settings/wizard/WizardPageFrame.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace settings {

// Wizard page 1: the inscription font. Its load takes the main window's
// font box as the wizard's font; "ﾌｫﾝﾄの変更(&F)" chooses another through
// the font dialog and writes it into the main window's font box at once.
// The samples show the font across and, one character a line, down.
class WizardFontPage : public settings::WizardPageFrame
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSetupWiz7")

public:
    static inline const QString DefaultFace = QStringLiteral("ＭＳ 明朝");
    static inline const QString AcrossSample = QStringLiteral("あぁアァ亜字");
    static inline const QString ChoiceNote
        = QStringLiteral("　　　　　　　　　　//　使用する書体（フォント）を登録しました。");

    explicit WizardFontPage(settings::WizardServices services);

protected:
    bool canMoveOn() override;

private:
    void createControls();
    void loadStep();
    void setSamples();
    void fontClick();
    bool chooseFont();

    QString &wizardFontName() const;

    QGroupBox *m_fontFrame = nullptr;
    QLabel *m_chosenLabel = nullptr;
    QLineEdit *m_fontNameBox = nullptr;        // the chosen font's name
    QPushButton *m_changeFontButton = nullptr; // "ﾌｫﾝﾄの変更(&F)"
    QGroupBox *m_sampleFrame = nullptr;
    QLineEdit *m_acrossSample = nullptr;
    QLabel *m_ochugenSample = nullptr;    // down: "御中元"
    QLabel *m_oseiboSample = nullptr;     // down: "御歳暮"
    QLabel *m_characterSample = nullptr;  // down: "亜　字"
    QLineEdit *m_sampleFontBox = nullptr; // hidden: the samples' font name
};

} // namespace settings
