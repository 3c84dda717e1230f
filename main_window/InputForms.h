#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutWriteBack.h"
#include "main_window/forms/InputFormServices.h"

#include <QString>

namespace platform {
class ProgramFolders;
class WindowRegistry;
} // namespace platform

namespace mainwindow {

struct MainWindowHooks;

// The four input forms as the rest of the program sees them.

// Registers the forms with the window registry; each is made, owned by the
// main window, the first time it is touched.
void defineInputForms(platform::WindowRegistry &windows, InputFormServices services);

// Wires the main window's hooks: the forms shown modal, the two previews,
// the object file of the name options form.
void wireInputFormHooks(MainWindowHooks &hooks, platform::WindowRegistry &windows, const platform::ProgramFolders &folders);

// The boxes of the four forms as they stand. A form that is not loaded is
// read as a fresh one would hold them, without loading it.
void readInputForms(platform::WindowRegistry &windows, layout::LayoutInputs &inputs);
layout::HeadingOptionsForm readHeadingOptions(platform::WindowRegistry &windows);
layout::NameOptionsForm readNameOptions(platform::WindowRegistry &windows);
layout::TwoLineNameForm readTwoLineName(platform::WindowRegistry &windows);
layout::JointNamesForm readJointNames(platform::WindowRegistry &windows);

// Writes a text into a form's box, loading the form first when needed, as
// a write into a box of a form that is not loaded does. The main window's
// own boxes (inscription, name) are not the forms' and are left alone.
void writeFormControl(platform::WindowRegistry &windows, layout::LayoutControl control, const QString &text);

// The name options form's object-file box; empty while the form is not loaded.
QString insertedObjectFile(platform::WindowRegistry &windows);

// The forms shown modal over the main window; they return when the form
// is hidden or unloaded.
void showHeadingOptionsForm(platform::WindowRegistry &windows);
void showNameOptionsForm(platform::WindowRegistry &windows);
void showTwoLineNameForm(platform::WindowRegistry &windows);
void showJointNamesForm(platform::WindowRegistry &windows, bool allSevenNames);

} // namespace mainwindow
