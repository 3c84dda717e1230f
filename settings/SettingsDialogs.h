#pragma once

// The detailed-settings dialog and the set-up wizard.
namespace settings {
}
