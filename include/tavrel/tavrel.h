// The Chinese lunisolar calendar, and Korea's, Vietnam's and Japan's: days, lunar dates, solar terms, festivals, 六曜,
// the four pillars, the almanac of a day, and the days off and make-up
// workdays of mainland China.
// Texts are UTF-8.
#pragma once

#include "almanac.h"
#include "almanac_record.h"
#include "month_view.h"
#include "parse.h"
#include "anniversary.h"
#include "bazi.h"
#include "places.h"
#include "calendars.h"
#include "date.h"
#include "describe.h"
#include "eras.h"
#include "festivals.h"
#include "holidays.h"
#include "notice.h"
#include "language.h"
#include "lunar.h"
#include "moon.h"
#include "names.h"
#include "pillars.h"
#include "rokuyo.h"
#include "terms.h"
