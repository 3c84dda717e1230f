#include "settings/SettingsDialogs.h"
