#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

class RichEdit;

// While it lives, boxes held to the file limits take every write: what the
// program composes into a box the user edits is not the user's input, and
// is written whole, as it prints. Each box is held again as it was after.
class FileLimitsLifted
{
public:
    explicit FileLimitsLifted(std::initializer_list<RichEdit *> boxes);
    ~FileLimitsLifted();

    FileLimitsLifted(const FileLimitsLifted &) = delete;
    FileLimitsLifted &operator=(const FileLimitsLifted &) = delete;

private:
    std::vector<std::pair<RichEdit *, bool>> m_held;
};

} // namespace platform
