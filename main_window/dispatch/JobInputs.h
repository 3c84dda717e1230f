#pragma once

#include "layout/LayoutInputs.h"
#include "page/EditorServices.h"
#include "page/PagePrintPlan.h"

class NoshiMain;
class ProgramState;

// What a job reads of the main window at the moment it needs it.
namespace jobinputs {

// The main window's entries as the layout reads them: inscription, name
// style, font, name, joint-name count, size classes and bold. The input
// forms and the job state are filled in by the dispatcher.
LayoutInputs mainWindowEntries(const NoshiMain &main);

// What the page printer reads when a job prints: the job's paper, the
// printer offsets, the printing options and the copies boxes.
page::PagePrintInput pagePrintInput(const NoshiMain &main, const ProgramState &state,
                                    const QString &editorCopiesText);

// The printing options and copies box the editor's print reads of the main
// window.
page::EditorPrintOptions editorPrintOptions(const NoshiMain &main);

} // namespace jobinputs
