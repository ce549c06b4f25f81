#include "ui/toolkit/message_box.h"
