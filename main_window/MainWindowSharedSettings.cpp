// What the settings windows and the printing dialogs read of, and write
// into, the main window: the size and inscription lists, the size classes
// and bold boxes, the font and the printing options.

#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindowNamespace.h"
#include "main_window/MainWindow.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace mainwindow {

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Adds an item with no handler run; an item added to an empty list does
// not become the selection either.
void appendQuietly(QComboBox *box, const QString &item)
{
    const QSignalBlocker quiet(box);
    const int selection = box->currentIndex();
    const QString text = box->currentText();
    box->addItem(item);
    box->setCurrentIndex(selection);
    box->setEditText(text);
}

} // namespace

QStringList MainWindow::sizeNames() const
{
    return itemsOf(Combo1);
}

int MainWindow::sizeRow() const
{
    return Combo1->currentIndex();
}

void MainWindow::appendSizeName(const QString &name)
{
    appendQuietly(Combo1, name);
}

void MainWindow::refillSizeNames(const QStringList &names)
{
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    Combo1->addItems(names);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

QStringList MainWindow::inscriptionItems() const
{
    return itemsOf(Combo2);
}

QString MainWindow::inscriptionText() const
{
    return Combo2->currentText();
}

void MainWindow::appendInscription(const QString &inscription)
{
    appendQuietly(Combo2, inscription);
}

// Emptying the text at the end runs the heading preview, once.
void MainWindow::refillInscriptions(const QStringList &inscriptions)
{
    {
        const QSignalBlocker quiet(Combo2);
        const QString text = Combo2->currentText();
        Combo2->clear();
        Combo2->addItem(PlainInscription);
        Combo2->addItems(inscriptions);
        Combo2->setCurrentIndex(-1);
        Combo2->setEditText(text);
    }
    Combo2->setEditText(QString());
}

// The buttons carry their design names, the names the settings windows
// give them too.
QAbstractButton *MainWindow::sizeClassButton(core::SizeClassControl control) const
{
    return m_area->findChild<QAbstractButton *>(core::sizeClassControlName(control));
}

bool MainWindow::sizeClassChosen(core::SizeClassControl control) const
{
    return sizeClassButton(control)->isChecked();
}

void MainWindow::chooseSizeClass(core::SizeClassControl control, bool value)
{
    QAbstractButton *target = sizeClassButton(control);
    if (qobject_cast<QRadioButton *>(target) && !value)
        return;
    target->setChecked(value);
}

QString MainWindow::fontName() const
{
    return Combo4->currentText();
}

void MainWindow::setFontName(const QString &fontName)
{
    Combo4->setEditText(fontName);
}

void MainWindow::setTellPaperSize(bool on)
{
    Check3->setChecked(on);
}

void MainWindow::setLeaveDriverPaper(bool on)
{
    Check4->setChecked(on);
}

void MainWindow::setPlacement(page::StripPlacement placement)
{
    switch (placement) {
    case page::StripPlacement::TrayCentre:
        Option4->setChecked(true);
        break;
    case page::StripPlacement::GuideRight:
        Option5->setChecked(true);
        break;
    case page::StripPlacement::GuideLeft:
        Option6->setChecked(true);
        break;
    case page::StripPlacement::None:
        break;
    }
}

} // namespace mainwindow
