#include "layout/InscriptionLayout.h"
