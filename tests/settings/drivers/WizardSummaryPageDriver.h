#pragma once

#include "tests/support/ControlLookup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>

// The wizard's summary page, frmSetupWiz5, by its controls' design names.
class WizardSummaryPageDriver
{
public:
    explicit WizardSummaryPageDriver(QWidget &page)
        : m_page(page)
    {
    }

    QLineEdit *fontBox() const { return &testsupport::findControl<QLineEdit>(m_page, "Text2"); }
    QListWidget *inscriptionList() const { return &testsupport::findControl<QListWidget>(m_page, "List2"); }
    QLineEdit *inkBox() const { return &testsupport::findControl<QLineEdit>(m_page, "Text7"); }
    QTableWidget *sizeGrid() const { return &testsupport::findControl<QTableWidget>(m_page, "MSFlexGrid1"); }

private:
    QWidget &m_page;
};
