#include "ui/toolkit/application.h"
