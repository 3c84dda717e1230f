#include "page/PageModel.h"
