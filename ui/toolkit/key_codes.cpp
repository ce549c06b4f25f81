#include "ui/toolkit/key_codes.h"
