#include "ui/toolkit/form.h"
