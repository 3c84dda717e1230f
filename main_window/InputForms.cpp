#include "main_window/InputForms.h"

#include "main_window/NoshiMain.h"
#include "main_window/forms/TextBox.h"
#include "main_window/forms/frmTextSub0.h"
#include "main_window/forms/frmTextSub1.h"
#include "main_window/forms/frmTextSub2.h"
#include "main_window/forms/frmTextSub3.h"
#include "main_window/previews/HeadingPreview.h"
#include "main_window/previews/NamePreview.h"
#include "platform/ui/WindowRegistry.h"
#include "main_window/MainWindowNamespace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace mainwindow {

namespace {

template <class Form>
void defineForm(WindowRegistry &windows, const InputFormServices &services)
{
    windows.define<Form>([&windows, services]() -> Form * {
        // A form is owned by the main window; none can be made without it.
        NoshiMain *main = windows.loaded<NoshiMain>();
        return main ? new Form(*main, services) : nullptr;
    });
}

// Shows a form modal; it may be gone when the wait ends.
template <class Form, class Prepare>
void showModal(WindowRegistry &windows, Prepare prepare)
{
    QPointer<Form> form = windows.touch<Form>();
    if (!form)
        return;
    prepare(*form);
    form->exec();
}

} // namespace

void defineInputForms(WindowRegistry &windows, InputFormServices services)
{
    defineForm<frmTextSub0>(windows, services);
    defineForm<frmTextSub1>(windows, services);
    defineForm<frmTextSub2>(windows, services);
    defineForm<frmTextSub3>(windows, services);
}

void wireInputFormHooks(NoshiMainHooks &hooks, WindowRegistry &windows, const ProgramFolders &folders)
{
    hooks.headingPreview = HeadingPreview(windows, folders);
    hooks.namePreview = NamePreview(windows);
    hooks.showHeadingOptionsForm = [&windows](NoshiMain &) { showHeadingOptionsForm(windows); };
    hooks.showNameOptionsForm = [&windows](NoshiMain &) { showNameOptionsForm(windows); };
    hooks.showTwoLineNameForm = [&windows](NoshiMain &) { showTwoLineNameForm(windows); };
    hooks.showJointNamesForm = [&windows](NoshiMain &, bool allSeven) { showJointNamesForm(windows, allSeven); };
    hooks.insertedObjectFile = [&windows](NoshiMain &) { return insertedObjectFile(windows); };
}

HeadingOptionsForm readHeadingOptions(WindowRegistry &windows)
{
    HeadingOptionsForm read;
    if (const frmTextSub0 *form = windows.loaded<frmTextSub0>()) {
        read.Text4 = form->Text4->text();
        read.Text5 = form->Text5->text();
        read.Text1 = form->Text1->text();
        read.Text2 = form->Text2->text();
    }
    return read;
}

NameOptionsForm readNameOptions(WindowRegistry &windows)
{
    NameOptionsForm read;
    if (const frmTextSub1 *form = windows.loaded<frmTextSub1>()) {
        read.Text6 = form->Text6->text();
        read.Text2 = form->Text2->text();
        read.Text5 = {form->Text5[0]->text(), form->Text5[1]->text()};
        read.Text1 = form->Text1->text();
        read.Text9 = form->Text9->text();
        read.Text3 = form->Text3->text();
    }
    return read;
}

TwoLineNameForm readTwoLineName(WindowRegistry &windows)
{
    TwoLineNameForm read;
    // A fresh form has the empty title chosen, whose rule sets the name's limit.
    read.Text8MaxLength = frmTextSub2::nameLimitForTitle(QString()).maxCharacters;
    if (const frmTextSub2 *form = windows.loaded<frmTextSub2>()) {
        read.Text7 = form->Text7->text();
        read.Combo2 = form->Combo2->currentText();
        read.Text8 = form->Text8->text();
        read.Text8MaxLength = form->Text8->maxCharacters();
    }
    return read;
}

JointNamesForm readJointNames(WindowRegistry &windows)
{
    JointNamesForm read;
    if (const frmTextSub3 *form = windows.loaded<frmTextSub3>()) {
        for (int i = 1; i <= frmTextSub3::NameCount; ++i)
            read.txtName[i - 1] = form->txtName[i]->text();
        read.narrowSpacing = form->Option4->isChecked();
    }
    return read;
}

void readInputForms(WindowRegistry &windows, LayoutInputs &inputs)
{
    inputs.headingOptions = readHeadingOptions(windows);
    inputs.nameOptions = readNameOptions(windows);
    inputs.twoLineName = readTwoLineName(windows);
    inputs.jointNames = readJointNames(windows);
}

namespace {

QLineEdit *formBox(WindowRegistry &windows, LayoutControl control)
{
    switch (control) {
    case LayoutControl::TitleRight:
    case LayoutControl::TitleLeft:
    case LayoutControl::TwoLineHeadingRight:
    case LayoutControl::TwoLineHeadingLeft: {
        frmTextSub0 *form = windows.touch<frmTextSub0>();
        if (!form)
            return nullptr;
        return control == LayoutControl::TitleRight            ? form->Text4
               : control == LayoutControl::TitleLeft           ? form->Text5
               : control == LayoutControl::TwoLineHeadingRight ? form->Text1
                                                               : form->Text2;
    }
    case LayoutControl::CompanyName:
    case LayoutControl::TwoLinePersonalName: {
        frmTextSub2 *form = windows.touch<frmTextSub2>();
        if (!form)
            return nullptr;
        return control == LayoutControl::CompanyName ? form->Text7 : form->Text8;
    }
    case LayoutControl::InscriptionBox:
    case LayoutControl::NameBox:
        break;
    }
    return nullptr;
}

} // namespace

void writeFormControl(WindowRegistry &windows, LayoutControl control, const QString &text)
{
    if (QLineEdit *box = formBox(windows, control))
        box->setText(text);
}

QString insertedObjectFile(WindowRegistry &windows)
{
    const frmTextSub1 *form = windows.loaded<frmTextSub1>();
    return form ? form->Text3->text() : QString();
}

void showHeadingOptionsForm(WindowRegistry &windows)
{
    showModal<frmTextSub0>(windows, [](frmTextSub0 &) {});
}

void showNameOptionsForm(WindowRegistry &windows)
{
    showModal<frmTextSub1>(windows, [](frmTextSub1 &) {});
}

void showTwoLineNameForm(WindowRegistry &windows)
{
    showModal<frmTextSub2>(windows, [](frmTextSub2 &) {});
}

void showJointNamesForm(WindowRegistry &windows, bool allSevenNames)
{
    showModal<frmTextSub3>(windows, [allSevenNames](frmTextSub3 &form) {
        if (allSevenNames)
            form.enableAllSevenNames();
        else
            form.LimitJointNamesToThree();
    });
}

} // namespace mainwindow
