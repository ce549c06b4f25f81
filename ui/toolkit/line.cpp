#include "ui/toolkit/line.h"
