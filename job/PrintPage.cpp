/*
 * Owns a direct print's page model; finish unloads it, and the destructor calls finish.
 */
#include "job/PrintPage.h"

#include "page/model/PageModel.h"

namespace job {

PrintPage::PrintPage(core::ProgramState &state)
    : m_model(std::make_unique<page::PageModel>(state))
{
}

PrintPage::~PrintPage()
{
    finish();
}

void PrintPage::finish()
{
    m_model->unload();
}

} // namespace job
