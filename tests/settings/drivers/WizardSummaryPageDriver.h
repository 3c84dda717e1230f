#pragma once

#include "tests/settings/drivers/WindowDriver.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>

// The wizard's summary page, frmSetupWiz5, by its controls' design names.
class WizardSummaryPageDriver : public WindowDriver
{
public:
    explicit WizardSummaryPageDriver(QWidget &page)
        : WindowDriver(page)
    {
    }

    QLineEdit *fontBox() const { return find<QLineEdit>("Text2"); }
    QListWidget *inscriptionList() const { return find<QListWidget>("List2"); }
    QLineEdit *inkBox() const { return find<QLineEdit>("Text7"); }
    QTableWidget *sizeGrid() const { return find<QTableWidget>("MSFlexGrid1"); }
};
