#pragma once

// The page of two vertical rich-text halves.
namespace page {
}
