#pragma once

#include "settings/SettingsNamespace.h"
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

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text9 = nullptr;      // the chosen font's name
    QPushButton *Command1 = nullptr; // "ﾌｫﾝﾄの変更(&F)"
    QGroupBox *Frame2 = nullptr;
    QLineEdit *Text4 = nullptr;       // across
    QLabel *Text1 = nullptr;          // down: "御中元"
    QLabel *Text2 = nullptr;          // down: "御歳暮"
    QLabel *Text3 = nullptr;          // down: "亜　字"
    QLineEdit *Text5 = nullptr;       // hidden: the samples' font name
    QPushButton *Command2 = nullptr;  // "<  戻る(&B)"
    QPushButton *Command4 = nullptr;  // "次へ(&N) >"
    QPushButton *Command16 = nullptr; // "ｷｬﾝｾﾙ"
    QPushButton *Command9 = nullptr;  // "ﾍﾙﾌﾟ(&H)"

protected:
    bool canMoveOn() override;

private:
    void createControls();
    void loadStep();
    void setSamples();
    void fontClick();
    bool chooseFont();

    QString &wizardFontName() const;
};

} // namespace settings
