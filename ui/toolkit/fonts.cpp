#include "ui/toolkit/fonts.h"
