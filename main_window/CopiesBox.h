#pragma once

#include <QString>

#include <optional>

// The copies box and its spinner: 1 to 1000 copies.
namespace copiesbox {

constexpr int MinimumCopies = 1;
constexpr int MaximumCopies = 1000;

// The value a text typed into the copies box gives the spinner: the number
// rounded to a whole one (a half to even). Nothing for an empty text, a
// text that is no number, 0, a number above 1000, or one that rounds below 1:
// the spinner then keeps its value.
std::optional<int> spinnerValueFor(const QString &text);

} // namespace copiesbox
