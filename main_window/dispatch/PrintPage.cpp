#include "main_window/dispatch/PrintPage.h"

#include "core/ProgramState.h"
#include "page/model/PageModel.h"

#include <utility>

namespace mainwindow {

namespace {

// Runs a step of the page's life that would set or clear the editor's page
// names, and puts them back as they were.
template <typename Step>
void keepingEditorPageNames(core::ProgramState &state, Step step)
{
    const QString kindName = state.EditorKindName;
    const QString sizeName = state.EditorSizeName;
    step();
    state.EditorKindName = kindName;
    state.EditorSizeName = sizeName;
}

} // namespace

PrintPage::PrintPage(core::ProgramState &state)
    : m_state(state)
{
    keepingEditorPageNames(m_state, [this] { m_model = std::make_unique<page::PageModel>(m_state); });
}

PrintPage::~PrintPage()
{
    finish();
}

void PrintPage::finish()
{
    keepingEditorPageNames(m_state, [this] { m_model->unload(); });
}

} // namespace mainwindow
