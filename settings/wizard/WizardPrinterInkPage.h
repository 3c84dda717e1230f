#pragma once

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

protected:
    bool canMoveOn() override;

private:
    void createPrinterFrame();
    void createColorFrame();
    void loadStep();
    void connectHandlers();
    void setSampleColor(const QColor &color);
    void fillPrinterBox();
    void printerChosen(int index);
    void printerKindClick(bool laser);
    void swatchClick(int index);
    void takeChosenInk();

    QGroupBox *m_printerFrame = nullptr;
    QLabel *m_printerLabel = nullptr;
    QComboBox *m_printerBox = nullptr;
    QRadioButton *m_inkjetOption = nullptr; // "インクジェットプリンタ"
    QRadioButton *m_laserOption = nullptr;  // "レーザープリンタ"
    QCheckBox *m_centredTrayBox = nullptr;
    QCheckBox *m_paperSizeNoticeBox = nullptr;
    QCheckBox *m_hanshibanBox = nullptr;
    QGroupBox *m_inkFrame = nullptr;
    std::array<settings::ColorSwatch *, SwatchCount> m_swatches{};
    QLabel *m_chosenLabel = nullptr;
    QWidget *m_chosenInk = nullptr;        // the chosen colour
    QLabel *m_sosokuyoSample = nullptr;    // "粗/供/養"
    QLabel *m_kokorozashiSample = nullptr; // "志"
    QPushButton *m_okButton = nullptr;     // hidden "OK"
};

} // namespace settings
