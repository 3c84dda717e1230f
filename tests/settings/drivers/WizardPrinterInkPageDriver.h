/*
 * Gives tests the wizard's printer-and-ink page controls by design name, each looked up again
 * inside the page widget given at construction. Unlike the font and summary page drivers, it
 * derives straight from WindowDriver, so it has no heading band accessor.
 */
#pragma once

#include "settings/wizard/ColorSwatch.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace testsupport {

// The wizard's printer-and-ink page, frmSetupWiz6, by its controls' design
// names.
class WizardPrinterInkPageDriver : public WindowDriver
{
public:
    explicit WizardPrinterInkPageDriver(QWidget &page)
        : WindowDriver(page)
    {
    }

    QComboBox *printerBox() const { return find<QComboBox>("Combo5"); }
    QRadioButton *inkjetOption() const { return find<QRadioButton>("Option1"); }
    QRadioButton *laserOption() const { return find<QRadioButton>("Option2"); }
    QCheckBox *centredTrayBox() const { return find<QCheckBox>("Check1"); }
    QCheckBox *paperSizeNoticeBox() const { return find<QCheckBox>("Check3"); }
    QCheckBox *hanshibanBox() const { return find<QCheckBox>("CheckHanshiban"); }
    // Swatch 0 to 11.
    settings::ColorSwatch *swatch(int index) const
    {
        // The swatch's design name carries its index in brackets: index 5 gives
        // "PictureUcolor(5)".
        const QByteArray name = "PictureUcolor(" + QByteArray::number(index) + ')';
        return find<settings::ColorSwatch>(name.constData());
    }
    QWidget *chosenInk() const { return find<QWidget>("Picture2"); }
    QLabel *sosokuyoSample() const { return find<QLabel>("Text1"); }
    QLabel *kokorozashiSample() const { return find<QLabel>("Text2"); }
    // The page has both an OK button and a Next button; the tests expect OK hidden and use Next to
    // move on.
    QPushButton *okButton() const { return find<QPushButton>("Command3"); }
    QPushButton *nextButton() const { return find<QPushButton>("Command1"); }
};

} // namespace testsupport
