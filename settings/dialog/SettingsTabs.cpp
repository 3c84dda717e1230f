/*
 * Gives tab 0 an editable size list that the dialog can clear, refill or extend, and tab 3 a page
 * whose load and change-mark calls do nothing and whose close question always answers yes.
 */
#include "settings/dialog/SettingsTabs.h"

#include <QComboBox>
#include <QVBoxLayout>

PrintPositionPlaceholder::PrintPositionPlaceholder(QWidget *parent)
    : PrintPositionTab(parent)
{
    auto *layout = new QVBoxLayout(this);
    Combo9 = new QComboBox(this);
    Combo9->setObjectName(QStringLiteral("Combo9"));
    Combo9->setEditable(true);
    layout->addWidget(Combo9);
    layout->addStretch();
}

void PrintPositionPlaceholder::fillNameStyleList() {}

void PrintPositionPlaceholder::refillSizeList(const QStringList &names, bool allSizesFirst)
{
    Combo9->clear();
    if (allSizesFirst)
        Combo9->addItem(AllSizes);
    Combo9->addItems(names);
    // Nothing stays chosen: for names A and B with allSizesFirst set, the list reads 全ての短冊サイズ, A,
    // B and the box shows no text.
    Combo9->setCurrentIndex(-1);
    Combo9->setEditText(QString());
}

void PrintPositionPlaceholder::appendSizeName(const QString &name)
{
    Combo9->addItem(name);
}

CompanyNamePlaceholder::CompanyNamePlaceholder(QWidget *parent)
    : CompanyNameTab(parent)
{
}
