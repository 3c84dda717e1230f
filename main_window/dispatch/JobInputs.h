#pragma once

#include "layout/LayoutInputs.h"
#include "main_window/MainWindowNamespace.h"
#include "page/editor/EditorServices.h"
#include "page/model/PagePrintPlan.h"

namespace mainwindow {

class NoshiMain;

// What a job reads of the main window at the moment it needs it.
namespace jobinputs {

// The main window's entries as the layout reads them: inscription, name
// style, font, name, joint-name count, size classes and bold. The input
// forms and the job state are filled in by the dispatcher.
LayoutInputs mainWindowEntries(const NoshiMain &main);

// The printing options every print of the page reads.
page::PrintOptions printOptions(const NoshiMain &main);

// The printing options and copies box the editor's print reads of the main
// window.
page::EditorPrintOptions editorPrintOptions(const NoshiMain &main);

} // namespace jobinputs

} // namespace mainwindow
