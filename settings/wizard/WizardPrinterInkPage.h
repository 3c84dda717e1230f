#pragma once

#include "settings/SettingsNamespace.h"
#include "settings/wizard/WizardPageFrame.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace settings {

class ColorSwatch;

// Wizard page 2: the printer, the paper-size notice and the grey-ink
// colour. Every choice takes effect at once: the current printer, the main
// window's paper-size notice, the program's grey ink. The page shows the
// printer that is current when it opens and leaves it current.
class WizardPrinterInkPage : public settings::WizardPageFrame
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSetupWiz6")

public:
    static constexpr int SwatchCount = 12;
    // The swatches' colours, 0x00BBGGRR, upper row 0..5, lower row 6..11.
    static constexpr std::array<uint32_t, SwatchCount> SwatchColors{0x000000, 0x1F1F1F, 0x3F3F3F, 0x5F5F5F,
                                                                    0x6F6F6F, 0x7F7F7F, 0x8F8F8F, 0x9F9F9F,
                                                                    0xAFAFAF, 0xBFBFBF, 0xCFCFCF, 0xDFDFDF};

    explicit WizardPrinterInkPage(settings::WizardServices services);

    QGroupBox *Frame1 = nullptr;
    QLabel *Label8 = nullptr;
    QComboBox *Combo5 = nullptr;
    QRadioButton *Option1 = nullptr; // "インクジェットプリンタ"
    QRadioButton *Option2 = nullptr; // "レーザープリンタ"
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *CheckHanshiban = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<settings::ColorSwatch *, SwatchCount> PictureUcolor{};
    QLabel *Label1 = nullptr;
    QWidget *Picture2 = nullptr;     // the chosen colour
    QLabel *Text1 = nullptr;         // "粗/供/養"
    QLabel *Text2 = nullptr;         // "志"
    QPushButton *Command3 = nullptr; // hidden "OK"
    QPushButton *Command2 = nullptr; // "<  戻る(&B)"
    QPushButton *Command1 = nullptr; // "次へ(&N) >"
    QPushButton *Command16 = nullptr;
    QPushButton *Command9 = nullptr;

protected:
    bool canMoveOn() override;

private:
    void createPrinterFrame();
    void createColorFrame();
    void loadStep();
    void connectHandlers();
    void setSampleColor(const QColor &color);
    void fillPrinterBox();
    void combo5Click(int index);
    void printerKindClick(bool laser);
    void swatchClick(int index);
    void command3Click();
};

} // namespace settings
