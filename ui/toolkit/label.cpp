#include "ui/toolkit/label.h"
