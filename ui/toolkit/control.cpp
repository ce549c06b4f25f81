#include "ui/toolkit/control.h"
