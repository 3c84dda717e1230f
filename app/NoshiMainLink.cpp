#include "app/NoshiMainLink.h"

#include "app/AppNamespace.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace app {

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

NoshiMainLink::NoshiMainLink(WindowRegistry &windows)
    : m_windows(windows)
{
}

NoshiMain *NoshiMainLink::main() const
{
    return m_windows.loaded<NoshiMain>();
}

bool NoshiMainLink::isMainWindowLoaded() const
{
    return main() != nullptr;
}

QStringList NoshiMainLink::sizeListItems() const
{
    const NoshiMain *w = main();
    return w ? itemsOf(w->Combo1) : QStringList();
}

QString NoshiMainLink::sizeText() const
{
    const NoshiMain *w = main();
    return w ? w->Combo1->currentText() : QString();
}

int NoshiMainLink::sizeSelection() const
{
    const NoshiMain *w = main();
    return w ? w->Combo1->currentIndex() : -1;
}

// The size box's handler runs only on the user's pick; an item added to an
// empty list must not become the selection either.
void NoshiMainLink::appendSizeName(const QString &name)
{
    NoshiMain *w = main();
    if (!w)
        return;
    const QSignalBlocker quiet(w->Combo1);
    const int selection = w->Combo1->currentIndex();
    const QString text = w->Combo1->currentText();
    w->Combo1->addItem(name);
    w->Combo1->setCurrentIndex(selection);
    w->Combo1->setEditText(text);
}

void NoshiMainLink::refillSizeList(const QStringList &names)
{
    NoshiMain *w = main();
    if (!w)
        return;
    const QSignalBlocker quiet(w->Combo1);
    w->Combo1->clear();
    w->Combo1->addItems(names);
    w->Combo1->setCurrentIndex(-1);
    w->Combo1->setEditText(QString());
}

QStringList NoshiMainLink::inscriptionListItems() const
{
    const NoshiMain *w = main();
    return w ? itemsOf(w->Combo2) : QStringList();
}

QString NoshiMainLink::inscriptionText() const
{
    const NoshiMain *w = main();
    return w ? w->Combo2->currentText() : QString();
}

void NoshiMainLink::appendInscription(const QString &inscription)
{
    NoshiMain *w = main();
    if (!w)
        return;
    const QSignalBlocker quiet(w->Combo2);
    const int selection = w->Combo2->currentIndex();
    const QString text = w->Combo2->currentText();
    w->Combo2->addItem(inscription);
    w->Combo2->setCurrentIndex(selection);
    w->Combo2->setEditText(text);
}

// Emptying the text at the end runs the heading preview, once.
void NoshiMainLink::refillInscriptionList(const QStringList &inscriptions)
{
    NoshiMain *w = main();
    if (!w)
        return;
    {
        const QSignalBlocker quiet(w->Combo2);
        const QString text = w->Combo2->currentText();
        w->Combo2->clear();
        w->Combo2->addItem(NoshiMain::PlainInscription);
        w->Combo2->addItems(inscriptions);
        w->Combo2->setCurrentIndex(-1);
        w->Combo2->setEditText(text);
    }
    w->Combo2->setEditText(QString());
}

QAbstractButton *NoshiMainLink::button(NoshiMain &w, SizeClassControl control)
{
    switch (control) {
    case SizeClassControl::Option1:
        return w.Option1;
    case SizeClassControl::Option2:
        return w.Option2;
    case SizeClassControl::Option3:
        return w.Option3;
    case SizeClassControl::OptionNB:
        return w.OptionNB;
    case SizeClassControl::Option11:
        return w.Option11;
    case SizeClassControl::Option22:
        return w.Option22;
    case SizeClassControl::Option33:
        return w.Option33;
    case SizeClassControl::OptionOB:
        return w.OptionOB;
    case SizeClassControl::CheckOBold:
        return w.CheckOBold;
    case SizeClassControl::CheckNBold:
        return w.CheckNBold;
    }
    return nullptr;
}

bool NoshiMainLink::sizeClassControl(SizeClassControl control) const
{
    NoshiMain *w = main();
    return w && button(*w, control)->isChecked();
}

// An option is cleared by choosing another of its group, as on screen.
void NoshiMainLink::setSizeClassControl(SizeClassControl control, bool value)
{
    NoshiMain *w = main();
    if (!w)
        return;
    QAbstractButton *target = button(*w, control);
    if (qobject_cast<QRadioButton *>(target) && !value)
        return;
    target->setChecked(value);
}

QString NoshiMainLink::fontName() const
{
    const NoshiMain *w = main();
    return w ? w->Combo4->currentText() : QString();
}

void NoshiMainLink::setFontName(const QString &fontName)
{
    if (NoshiMain *w = main())
        w->Combo4->setEditText(fontName);
}

bool NoshiMainLink::paperSizeNotice() const
{
    const NoshiMain *w = main();
    return w && w->Check3->isChecked();
}

void NoshiMainLink::setPaperSizeNotice(bool checked)
{
    if (NoshiMain *w = main())
        w->Check3->setChecked(checked);
}

bool NoshiMainLink::driverDependent() const
{
    const NoshiMain *w = main();
    return w && w->Check4->isChecked();
}

void NoshiMainLink::setDriverDependent(bool checked)
{
    if (NoshiMain *w = main())
        w->Check4->setChecked(checked);
}

page::StripPlacement NoshiMainLink::placement() const
{
    const NoshiMain *w = main();
    return w ? w->printOptions().placement : page::EditorPrintOptions{}.placement;
}

void NoshiMainLink::setPlacement(page::StripPlacement placement)
{
    NoshiMain *w = main();
    if (!w)
        return;
    switch (placement) {
    case page::StripPlacement::TrayCentre: w->Option4->setChecked(true); break;
    case page::StripPlacement::GuideRight: w->Option5->setChecked(true); break;
    case page::StripPlacement::GuideLeft: w->Option6->setChecked(true); break;
    case page::StripPlacement::None: break;
    }
}

QString NoshiMainLink::statusText() const
{
    const NoshiMain *w = main();
    return w ? w->statusText() : QString();
}

void NoshiMainLink::setStatusText(const QString &text)
{
    if (NoshiMain *w = main())
        w->setStatusText(text);
}

} // namespace app
