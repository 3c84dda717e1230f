#pragma once

#include "platform/ui/UpDown.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>

namespace testsupport {

// The size registration as the settings dialog's tab 1 and the wizard's
// sizes page show it; the two windows give some of its controls other
// design names.
class SizeRegistrationDriver : public WindowDriver
{
public:
    struct Names
    {
        const char *templateBox, *widthWarning, *doneLabel, *registerButton, *cancelButton, *deleteButton;
    };
    static constexpr Names DialogNames{"Combo4", "Label25", "Label12", "Command7", "Command20", "Command8"};
    static constexpr Names WizardNames{"Combo1", "Text1", "Label6", "Command5", "Command6", "Command7"};

    SizeRegistrationDriver(QWidget &window, Names names)
        : WindowDriver(window)
        , m_names(names)
    {
    }

    // The registration's own area, visible whenever its tab or page is.
    QWidget *panel() const { return find<QWidget>("sizeRegistration"); }
    QComboBox *templateBox() const { return find<QComboBox>(m_names.templateBox); }
    QLineEdit *pickedKindBox() const { return find<QLineEdit>("Text4"); }
    QLineEdit *widthBox() const { return find<QLineEdit>("Text20"); }
    platform::UpDown *widthSpinner() const { return find<platform::UpDown>("UpDown2"); }
    QLineEdit *heightBox() const { return find<QLineEdit>("Text21"); }
    platform::UpDown *heightSpinner() const { return find<platform::UpDown>("UpDown3"); }
    QLabel *widthWarning() const { return find<QLabel>(m_names.widthWarning); }
    QLabel *heightWarning() const { return find<QLabel>("Label22"); }
    QLineEdit *nameBox() const { return find<QLineEdit>("Text5"); }
    QLabel *doneLabel() const { return find<QLabel>(m_names.doneLabel); }
    QPushButton *registerButton() const { return find<QPushButton>(m_names.registerButton); }
    QPushButton *cancelButton() const { return find<QPushButton>(m_names.cancelButton); }
    QComboBox *deletionBox() const { return find<QComboBox>("Combo10"); }
    QPushButton *deleteButton() const { return find<QPushButton>(m_names.deleteButton); }

    // Picks a template as the user does, by the kind it starts with.
    void pickTemplate(const QString &kindStart) const
    {
        QComboBox *box = templateBox();
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).startsWith(kindStart)) {
                box->setCurrentIndex(i);
                emit box->activated(i);
                return;
            }
        }
        throw std::logic_error("no template " + kindStart.toStdString());
    }

    // Registers a size from a template under a name, as typed.
    void registerSize(const QString &kindStart, const QString &name, const QString &width = {},
                      const QString &height = {}) const
    {
        pickTemplate(kindStart);
        nameBox()->setText(name);
        if (!width.isEmpty())
            widthBox()->setText(width);
        if (!height.isEmpty())
            heightBox()->setText(height);
        registerButton()->click();
    }

private:
    Names m_names;
};

} // namespace testsupport
