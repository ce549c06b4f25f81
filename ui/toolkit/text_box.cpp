#include "ui/toolkit/text_box.h"
