#pragma once

#include <exception>
#include <utility>

namespace core {

// Runs one step of a routine whose failing steps are skipped: a step that
// raises an error ends there, and the routine goes on with its next step.
// Returns false when the step failed.
template <class Step>
bool skipOnFailure(Step &&step) noexcept
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace core
