// What the settings windows and the printing dialogs read of, and write
// into, the main window: the size and inscription lists, the size classes
// and bold boxes, the font and the printing options.

#include "main_window/DropDownComboBox.h"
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

QStringList MainWindow::sizeListItems() const
{
    return itemsOf(m_sizeBox);
}

int MainWindow::sizeSelection() const
{
    return m_sizeBox->currentIndex();
}

void MainWindow::appendSizeName(const QString &name)
{
    appendQuietly(m_sizeBox, name);
}

void MainWindow::refillSizeList(const QStringList &names)
{
    const QSignalBlocker quiet(m_sizeBox);
    m_sizeBox->clear();
    m_sizeBox->addItems(names);
    m_sizeBox->setCurrentIndex(-1);
    m_sizeBox->setEditText(QString());
}

QStringList MainWindow::inscriptionListItems() const
{
    return itemsOf(m_inscriptionBox);
}

QString MainWindow::inscriptionText() const
{
    return m_inscriptionBox->currentText();
}

void MainWindow::appendInscription(const QString &inscription)
{
    appendQuietly(m_inscriptionBox, inscription);
}

// Emptying the text at the end runs the heading preview, once.
void MainWindow::refillInscriptionList(const QStringList &inscriptions)
{
    {
        const QSignalBlocker quiet(m_inscriptionBox);
        const QString text = m_inscriptionBox->currentText();
        m_inscriptionBox->clear();
        m_inscriptionBox->addItem(PlainInscription);
        m_inscriptionBox->addItems(inscriptions);
        m_inscriptionBox->setCurrentIndex(-1);
        m_inscriptionBox->setEditText(text);
    }
    m_inscriptionBox->setEditText(QString());
}

// The buttons carry their design names, the names the settings windows
// give them too.
QAbstractButton *MainWindow::sizeClassButton(core::SizeClassControl control) const
{
    return m_area->findChild<QAbstractButton *>(core::sizeClassControlName(control));
}

bool MainWindow::sizeClassControl(core::SizeClassControl control) const
{
    return sizeClassButton(control)->isChecked();
}

void MainWindow::setSizeClassControl(core::SizeClassControl control, bool value)
{
    QAbstractButton *target = sizeClassButton(control);
    if (qobject_cast<QRadioButton *>(target) && !value)
        return;
    target->setChecked(value);
}

QString MainWindow::fontName() const
{
    return m_fontBox->currentText();
}

void MainWindow::setFontName(const QString &fontName)
{
    m_fontBox->setEditText(fontName);
}

void MainWindow::setPaperSizeNotice(bool on)
{
    m_tellPaperSizeBox->setChecked(on);
}

void MainWindow::setDriverDependent(bool on)
{
    m_leaveDriverPaperBox->setChecked(on);
}

void MainWindow::setPlacement(core::StripPlacement placement)
{
    switch (placement) {
    case core::StripPlacement::TrayCentre:
        m_trayCentreOption->setChecked(true);
        break;
    case core::StripPlacement::GuideRight:
        m_guideRightOption->setChecked(true);
        break;
    case core::StripPlacement::GuideLeft:
        m_guideLeftOption->setChecked(true);
        break;
    case core::StripPlacement::None:
        break;
    }
}

} // namespace mainwindow
