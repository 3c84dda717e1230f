#pragma once

#include <memory>

namespace core {
class ProgramState;
} // namespace core

namespace page {
class PageModel;
} // namespace page

namespace job {

// A page composed for a direct print only. Unlike the editor's page it
// leaves the editor window alone; the page holds its own size, so the
// editor's page keeps the size it was composed for. A finished page stays
// readable until it is dropped.
class PrintPage
{
public:
    explicit PrintPage(core::ProgramState &state);
    ~PrintPage();
    PrintPage(const PrintPage &) = delete;
    PrintPage &operator=(const PrintPage &) = delete;

    page::PageModel &model() { return *m_model; }
    const page::PageModel &model() const { return *m_model; }

    // The page is done with: its unload runs now rather than whenever the
    // page is dropped.
    void finish();

private:
    std::unique_ptr<page::PageModel> m_model;
};

} // namespace job
