#pragma once

#include "tests/settings/drivers/WindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The inscription registration as the settings dialog's tab 2 and the
// wizard's inscriptions page show it; the two windows give some of its
// controls other design names.
class InscriptionRegistrationDriver : public WindowDriver
{
public:
    struct Names
    {
        const char *suggestionBox, *doneLabel, *deletionBox;
    };
    static constexpr Names DialogNames{"Combo1", "Label17", "Combo5"};
    static constexpr Names WizardNames{"Combo2", "Label16", "Combo1"};

    InscriptionRegistrationDriver(QWidget &window, Names names)
        : WindowDriver(window)
        , m_names(names)
    {
    }

    // The registration's own area, visible whenever its tab or page is.
    QWidget *panel() const { return find<QWidget>("inscriptionRegistration"); }
    QComboBox *suggestionBox() const { return find<QComboBox>(m_names.suggestionBox); }
    QLineEdit *registrationBox() const { return find<QLineEdit>("Text10"); }
    QLabel *doneLabel() const { return find<QLabel>(m_names.doneLabel); }
    QPushButton *registerButton() const { return find<QPushButton>("Command11"); }
    QPushButton *cancelButton() const { return find<QPushButton>("Command12"); }
    QComboBox *deletionBox() const { return find<QComboBox>(m_names.deletionBox); }
    QPushButton *deleteButton() const { return find<QPushButton>("Command13"); }

    // Types an inscription into the registration box and registers it.
    void registerInscription(const QString &text) const
    {
        registrationBox()->setText(text);
        registerButton()->click();
    }

private:
    Names m_names;
};

} // namespace testsupport
