#include "CalendarSupport.h"
