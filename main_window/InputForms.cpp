/*
 * Registers the four input form dialogs with the window registry and exposes the functions the
 * main window's hooks call to show, read and write them. Each dialog is built by a factory the
 * first time it is touched, parented to the main window and connected to it. Reads use loaded(),
 * which never builds a form, and fall back to default values. Writes and modal shows use touch(),
 * which may build the form first.
 */
#include "main_window/InputForms.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "main_window/forms/HeadingOptionsDialog.h"
#include "main_window/forms/JointNamesDialog.h"
#include "main_window/forms/NameOptionsDialog.h"
#include "main_window/forms/TwoLineNameDialog.h"
#include "main_window/previews/HeadingPreview.h"
#include "main_window/previews/NamePreview.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using platform::ProgramFolders;
using platform::WindowRegistry;
using layout::HeadingOptionsForm;
using layout::JointNamesForm;
using layout::LayoutControl;
using layout::LayoutInputs;
using layout::NameOptionsForm;
using layout::TwoLineNameForm;

namespace mainwindow {

namespace {

// The main window is the connection's context object, so the connection ends if the main window is
// destroyed before the form.
void connectToMainWindow(HeadingOptionsDialog &form, MainWindow &main)
{
    QObject::connect(
        &form, &HeadingOptionsDialog::headingOptionsChanged, &main,
        [&main](bool twoLineHeading, bool title) { main.setHeadingOptions(twoLineHeading, title); });
}

void connectToMainWindow(NameOptionsDialog &form, MainWindow &main)
{
    QObject::connect(&form, &NameOptionsDialog::objectFileChosen, &main, &MainWindow::setStatusText);
}

// The two-line name form sends nothing to the main window, but defineForm calls
// connectToMainWindow for every form type, so this empty overload is still needed.
void connectToMainWindow(TwoLineNameDialog &, MainWindow &) { }

void connectToMainWindow(JointNamesDialog &form, MainWindow &main)
{
    QObject::connect(&form, &JointNamesDialog::jointNameCountChanged, &main, &MainWindow::setJointNameCount);
}

// The generic maker passes only the parent. The NameOptionsDialog specialization below also passes
// the services' chooseObjectFile callback.
template <class Form>
Form *makeForm(MainWindow *main, const InputFormServices &)
{
    return new Form(main);
}

template <>
NameOptionsDialog *makeForm<NameOptionsDialog>(MainWindow *main, const InputFormServices &services)
{
    return new NameOptionsDialog(main, services.chooseObjectFile);
}

template <class Form>
void defineForm(WindowRegistry &windows, const InputFormServices &services)
{
    // services is captured by value because defineInputForms received it by value and returns long
    // before the factory runs. windows is captured by reference, so the registry must outlive its
    // own factories.
    windows.define<Form>([&windows, services]() -> Form * {
        // A form is owned by the main window; none can be made without it.
        MainWindow *main = windows.loaded<MainWindow>();
        if (!main)
            return nullptr;
        Form *form = makeForm<Form>(main, services);
        connectToMainWindow(*form, *main);
        // The callback is copied into the lambda and checked before each call, so an empty
        // openEnlargedView makes the request do nothing. Using form as the context ties the
        // connection's life to the form.
        QObject::connect(form, &InputFormDialog::enlargedViewRequested, form,
                         [form, open = services.openEnlargedView](const QString &text) {
                             if (open)
                                 open(form, text);
                         });
        return form;
    });
}

// Shows a form modal; it may be gone when the wait ends.
template <class Form, class Prepare>
void showModal(WindowRegistry &windows, Prepare prepare)
{
    // When touch yields no form, neither prepare nor exec runs.
    QPointer<Form> form = windows.touch<Form>();
    if (!form)
        return;
    // prepare runs before exec, so the furigana flag or the joint-name limit is in place before
    // the modal loop starts.
    prepare(*form);
    form->exec();
}

} // namespace

// Each form type gets its own factory, and each factory holds its own copy of services.
void defineInputForms(WindowRegistry &windows, InputFormServices services)
{
    defineForm<HeadingOptionsDialog>(windows, services);
    defineForm<NameOptionsDialog>(windows, services);
    defineForm<TwoLineNameDialog>(windows, services);
    defineForm<JointNamesDialog>(windows, services);
}

void wireInputFormHooks(MainWindowHooks &hooks, WindowRegistry &windows, const ProgramFolders &folders)
{
    hooks.headingPreview = HeadingPreview(windows, folders);
    hooks.namePreview = NamePreview(windows);
    // Every hook ignores its MainWindow argument and reaches the forms through windows, which is
    // captured by reference and must outlive the hooks.
    hooks.showHeadingOptionsForm = [&windows](MainWindow &) { showHeadingOptionsForm(windows); };
    hooks.showNameOptionsForm = [&windows](MainWindow &) { showNameOptionsForm(windows); };
    hooks.showTwoLineNameForm = [&windows](MainWindow &) { showTwoLineNameForm(windows); };
    hooks.showJointNamesForm
        = [&windows](MainWindow &, bool allSeven) { showJointNamesForm(windows, allSeven); };
    hooks.insertedObjectFile = [&windows](MainWindow &) { return insertedObjectFile(windows); };
    hooks.readInputForms = [&windows](MainWindow &, LayoutInputs &inputs) { readInputForms(windows, inputs); };
    hooks.writeFormControl = [&windows](MainWindow &, LayoutControl control, const QString &text) {
        writeFormControl(windows, control, text);
    };
}

HeadingOptionsForm readHeadingOptions(WindowRegistry &windows)
{
    const HeadingOptionsDialog *form = windows.loaded<HeadingOptionsDialog>();
    return form ? form->entries() : HeadingOptionsForm{};
}

NameOptionsForm readNameOptions(WindowRegistry &windows)
{
    const NameOptionsDialog *form = windows.loaded<NameOptionsDialog>();
    return form ? form->entries() : NameOptionsForm{};
}

TwoLineNameForm readTwoLineName(WindowRegistry &windows)
{
    if (const TwoLineNameDialog *form = windows.loaded<TwoLineNameDialog>())
        return form->entries();
    // A fresh form has the empty title chosen, whose rule sets the name's limit.
    TwoLineNameForm fresh;
    // The fresh value takes its limit from the rule for an empty title, so it matches what a newly
    // made dialog would report.
    fresh.personalNameMaxLength = TwoLineNameDialog::nameLimitForTitle(QString()).maxCharacters;
    return fresh;
}

JointNamesForm readJointNames(WindowRegistry &windows)
{
    const JointNamesDialog *form = windows.loaded<JointNamesDialog>();
    return form ? form->entries() : JointNamesForm{};
}

void readInputForms(WindowRegistry &windows, LayoutInputs &inputs)
{
    inputs.headingOptions = readHeadingOptions(windows);
    inputs.nameOptions = readNameOptions(windows);
    inputs.twoLineName = readTwoLineName(windows);
    inputs.jointNames = readJointNames(windows);
}

void writeFormControl(WindowRegistry &windows, LayoutControl control, const QString &text)
{
    // If touch yields no form, the text is dropped. The inscription and name cases break without
    // any action.
    switch (control) {
    case LayoutControl::TitleRight:
    case LayoutControl::TitleLeft:
    case LayoutControl::TwoLineHeadingRight:
    case LayoutControl::TwoLineHeadingLeft:
        if (HeadingOptionsDialog *form = windows.touch<HeadingOptionsDialog>())
            form->writeBack(control, text);
        break;
    case LayoutControl::CompanyName:
    case LayoutControl::TwoLinePersonalName:
        if (TwoLineNameDialog *form = windows.touch<TwoLineNameDialog>())
            form->writeBack(control, text);
        break;
    case LayoutControl::InscriptionBox:
    case LayoutControl::NameBox:
        break;
    }
}

QString insertedObjectFile(WindowRegistry &windows)
{
    // Going through readNameOptions means this never builds the form. While the form is unloaded,
    // the result is the path held by a default NameOptionsForm.
    return readNameOptions(windows).embeddedFilePath;
}

void showHeadingOptionsForm(WindowRegistry &windows)
{
    showModal<HeadingOptionsDialog>(windows, [](HeadingOptionsDialog &) {});
}

void showNameOptionsForm(WindowRegistry &windows)
{
    // With no main window loaded, oneName is false. The flag is computed before the form opens and
    // passed to it through prepare.
    const MainWindow *main = windows.loaded<MainWindow>();
    const bool oneName = main && main->oneNameChosen();
    showModal<NameOptionsDialog>(windows,
                                 [oneName](NameOptionsDialog &form) { form.setFuriganaApplies(oneName); });
}

void showTwoLineNameForm(WindowRegistry &windows)
{
    showModal<TwoLineNameDialog>(windows, [](TwoLineNameDialog &) {});
}

void showJointNamesForm(WindowRegistry &windows, bool allSevenNames)
{
    // Every show applies exactly one of the two calls, so showing the form with false after
    // showing it with true limits it to three names again.
    showModal<JointNamesDialog>(windows, [allSevenNames](JointNamesDialog &form) {
        if (allSevenNames)
            form.enableAllSevenNames();
        else
            form.limitJointNamesToThree();
    });
}

} // namespace mainwindow
