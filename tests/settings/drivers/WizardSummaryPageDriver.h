/*
 * Gives tests the wizard summary page's font box, inscription list, ink box and size grid by
 * design name, each searched for inside the page passed in.
 */
#pragma once

#include "tests/settings/drivers/WizardPageDriver.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>

namespace testsupport {

// The wizard's summary page, frmSetupWiz5, by its controls' design names.
class WizardSummaryPageDriver : public WizardPageDriver
{
public:
    explicit WizardSummaryPageDriver(QWidget &page)
        : WizardPageDriver(page)
    {
    }

    QLineEdit *fontBox() const { return find<QLineEdit>("Text2"); }
    QListWidget *inscriptionList() const { return find<QListWidget>("List2"); }
    QLineEdit *inkBox() const { return find<QLineEdit>("Text7"); }
    // Shares the design name "MSFlexGrid1" with the settings dialog's size grid, but the lookup
    // only searches this page.
    QTableWidget *sizeGrid() const { return find<QTableWidget>("MSFlexGrid1"); }
};

} // namespace testsupport
