#include "core/ProgramState.h"
