// tavrel._tavrel: the library for Python. Days cross as counts from
// 1970-01-01, which is what numpy's datetime64[D] holds and what
// date.toordinal() − 719163 gives; the package's Python layer turns them into
// dates, named tuples and arrays. Array calls run without the GIL and report
// the first index they could not answer.
#include <Python.h>
#include <datetime.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tavrel/tavrel.h"

namespace py = pybind11;

namespace {

using tavrel::errc;
using tavrel::sys_days;

// numpy's NaT: the smallest int64.
constexpr std::int64_t kNaT = std::numeric_limits<std::int64_t>::min();

// NaT has a reason of its own, beside the library's.
constexpr errc kNotADate = errc(0xff);

std::string reasonOf(errc e) { return e == kNotADate ? "not a date (NaT)" : std::string(tavrel::describe(e)); }

// A day count as the library's day, or out_of_range for one it does not serve.
tavrel::result<sys_days> dayOf(std::int64_t n) {
    if (n == kNaT) return kNotADate;
    if (n < tavrel::first_day().time_since_epoch().count() || n > tavrel::last_day().time_since_epoch().count())
        return errc::out_of_range;
    return sys_days(std::chrono::days(n));
}

std::int64_t dayCount(sys_days d) { return d.time_since_epoch().count(); }

[[noreturn]] void fail(errc e) { throw py::value_error(reasonOf(e)); }

template <class T>
T valueOf(tavrel::result<T> r) {
    if (!r) fail(r.error());
    return *std::move(r);
}

#pragma pack(push, 1)
struct LunarRecord {
    std::int32_t year;
    std::int8_t month;
    std::int8_t day;
    bool leap;
};
#pragma pack(pop)

// The first index an array call could not answer, and why; -1 when none.
struct Failure {
    std::int64_t index = -1;
    errc error = errc::ok;
    void note(std::int64_t i, errc e) {
        if (index < 0) index = i, error = e;
    }
    py::object reason() const {
        return index < 0 ? py::object(py::none()) : py::object(py::str(reasonOf(error)));
    }
};

// Runs answer(i) for every index without the GIL; answer returns errc::ok
// or why index i has no answer (having written a placeholder).
template <class Answer>
Failure eachIndex(std::int64_t size, Answer answer) {
    Failure failure;
    py::gil_scoped_release unlocked;
    for (std::int64_t i = 0; i < size; ++i)
        if (const errc e = answer(i); e != errc::ok) failure.note(i, e);
    return failure;
}

using Days = py::array_t<std::int64_t, py::array::c_style>;
using Ints = py::array_t<std::int32_t, py::array::c_style>;
using Flags = py::array_t<bool, py::array::c_style>;

// ---- lunar dates ----

// Calendars cross as their index: 0 Chinese, 1 Korean, 2 Vietnamese.
tavrel::calendar calendarOf(int index) {
    if (index < 0 || index >= tavrel::kCalendarCount) throw py::value_error("unknown calendar");
    return tavrel::calendar(index);
}

py::tuple lunarOfDay(std::int64_t n, int cal) {
    const tavrel::lunar_date l = valueOf(tavrel::to_lunar(valueOf(dayOf(n)), calendarOf(cal)));
    return py::make_tuple(l.year, l.month, l.day, l.leap);
}

// (records, first bad index, its reason); a bad record is all zeros.
py::tuple lunarOfDays(const Days& days, int calIndex) {
    const tavrel::calendar cal = calendarOf(calIndex);
    py::array_t<LunarRecord> out(days.size());
    const std::int64_t* in = days.data();
    LunarRecord* rec = out.mutable_data();
    const Failure failure = eachIndex(days.size(), [&](std::int64_t i) {
        const auto day = dayOf(in[i]);
        const auto l = day ? tavrel::to_lunar(*day, cal) : tavrel::result<tavrel::lunar_date>(day.error());
        rec[i] = l ? LunarRecord{std::int32_t(l->year), std::int8_t(l->month), std::int8_t(l->day), l->leap} : LunarRecord{};
        return l.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

std::int64_t dayOfLunar(int year, int month, int day, bool leap, int cal) {
    return dayCount(valueOf(tavrel::to_gregorian({year, month, day, leap}, calendarOf(cal))));
}

// Equal-sized arrays in, day counts out (NaT where there is none).
py::tuple daysOfLunar(const Ints& years, const Ints& months, const Ints& days, const Flags& leaps, int calIndex) {
    const tavrel::calendar cal = calendarOf(calIndex);
    const std::int64_t size = years.size();
    if (months.size() != size || days.size() != size || leaps.size() != size)
        throw py::value_error("the arrays differ in size");
    Days out(size);
    const std::int32_t *y = years.data(), *m = months.data(), *d = days.data();
    const bool* leap = leaps.data();
    std::int64_t* result = out.mutable_data();
    const Failure failure = eachIndex(size, [&](std::int64_t i) {
        const auto day = tavrel::to_gregorian({y[i], m[i], d[i], leap[i]}, cal);
        result[i] = day ? dayCount(*day) : kNaT;
        return day.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

// The one-date path, in the C API for speed: a datetime.date in, a
// LunarDate out, the type the package hands over at import.
PyObject* lunarDateType = nullptr;

PyObject* lunarOfDate(PyObject*, PyObject* date) {
    if (!PyDate_Check(date)) {
        PyErr_SetString(PyExc_TypeError, "expected a datetime.date");
        return nullptr;
    }
    // Python's dates are proleptic Gregorian, as std::chrono's are.
    const std::chrono::year_month_day ymd{std::chrono::year(PyDateTime_GET_YEAR(date)),
                                          std::chrono::month(unsigned(PyDateTime_GET_MONTH(date))),
                                          std::chrono::day(unsigned(PyDateTime_GET_DAY(date)))};
    const auto l = tavrel::to_lunar(sys_days(ymd));
    if (!l) {
        PyErr_SetString(PyExc_ValueError, std::string(tavrel::describe(l.error())).c_str());
        return nullptr;
    }
    PyObject* fields = Py_BuildValue("((iiiO))", l->year, l->month, l->day, l->leap ? Py_True : Py_False);
    if (!fields) return nullptr;
    PyObject* made = PyTuple_Type.tp_new(reinterpret_cast<PyTypeObject*>(lunarDateType), fields, nullptr);
    Py_DECREF(fields);
    return made;
}

PyMethodDef lunarOfDateMethod = {"lunar_of_date", lunarOfDate, METH_O, "The LunarDate of a datetime.date."};

// And the other way: (year, month, day, leap) in, a datetime.date out.
PyObject* dateOfLunar(PyObject*, PyObject* const* args, Py_ssize_t count) {
    if (count != 4) {
        PyErr_SetString(PyExc_TypeError, "expected year, month, day and leap");
        return nullptr;
    }
    int fields[3];
    for (int i = 0; i < 3; ++i) {
        int overflow = 0;
        const long v = PyLong_AsLongAndOverflow(args[i], &overflow);
        if (v == -1 && PyErr_Occurred()) return nullptr;
        // A number the library's int cannot hold is no date of it; never
        // one cut down to size.
        constexpr long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (overflow != 0 || v < lo || v > hi) {
            PyObject* text = PyObject_Str(args[i]);
            PyErr_Format(PyExc_OverflowError, "%U does not fit a 32-bit integer", text);
            Py_XDECREF(text);
            return nullptr;
        }
        fields[i] = int(v);
    }
    const int leap = PyObject_IsTrue(args[3]);
    if (leap < 0) return nullptr;
    const auto day = tavrel::to_gregorian({fields[0], fields[1], fields[2], leap == 1});
    if (!day) {
        PyErr_SetString(PyExc_ValueError, std::string(tavrel::describe(day.error())).c_str());
        return nullptr;
    }
    // Python's dates are proleptic Gregorian of years 1 to 9999.
    const std::chrono::year_month_day ymd(*day);
    if (int(ymd.year()) < 1 || int(ymd.year()) > 9999) {
        PyErr_Format(PyExc_ValueError, "day %lld after 1970-01-01 is outside Python's dates (years 1-9999)",
                     static_cast<long long>(dayCount(*day)));
        return nullptr;
    }
    return PyDate_FromDate(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

PyMethodDef dateOfLunarMethod = {"date_of_lunar", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(dateOfLunar)),
                                 METH_FASTCALL, "The datetime.date of a lunar date."};

std::string lunarText(int year, int month, int day, bool leap) { return tavrel::to_string(tavrel::lunar_date{year, month, day, leap}); }

// Languages cross as their index: 0 zh-Hans, 1 zh-Hant, 2 en, 3 ko, 4 vi.
tavrel::language languageOf(int index) {
    if (index < 0 || index >= tavrel::kLanguageCount) throw py::value_error("unknown language");
    return tavrel::language(index);
}

// "甲辰年（龙）正月初一", "First Month 1, Year of the Dragon (jia-chen)"
std::string lunarDateText(int year, int month, int day, bool leap, int lang, int cal) {
    return tavrel::lunar_date_text(tavrel::lunar_date{year, month, day, leap}, languageOf(lang), calendarOf(cal));
}

// ---- the calendar in force ----

py::tuple civilOfDay(std::int64_t n) {
    const tavrel::civil_date c = valueOf(tavrel::to_civil(valueOf(dayOf(n))));
    return py::make_tuple(c.year, c.month, c.day);
}

// ---- terms, festivals, pillars ----

// (name, day, hour, minute, minutes east of UTC)
py::list termsOf(int year, int cal, int lang) {
    py::list out;
    for (const tavrel::solar_term& t : valueOf(tavrel::terms_of_year(year, calendarOf(cal))))
        out.append(py::make_tuple(std::string(t.name(languageOf(lang))), dayCount(t.day), t.hour, t.minute, t.utc_offset));
    return out;
}

py::list festivalsOf(int lunarYear, int cal, int lang) {
    py::list out;
    for (const tavrel::festival_day& f : valueOf(tavrel::festivals_of_year(lunarYear, calendarOf(cal))))
        out.append(py::make_tuple(std::string(tavrel::name(f.which, languageOf(lang))), dayCount(f.day), std::string(tavrel::key(f.which))));
    return out;
}

// The calendar's civil time at a UTC minute, in minutes east of UTC.
int utcOffsetAt(int cal, std::int64_t utcMinute) {
    return tavrel::utc_offset(calendarOf(cal), std::chrono::sys_time<std::chrono::minutes>(std::chrono::minutes(utcMinute)));
}

py::tuple pillarsOf(std::int64_t n, int hour, int minute, bool lunarMonths, int cal, int langIndex) {
    const tavrel::language lang = languageOf(langIndex);
    const tavrel::civil_date date = valueOf(tavrel::to_civil(valueOf(dayOf(n))));
    const auto p = valueOf(tavrel::pillars_of(date, hour, minute,
                                              lunarMonths ? tavrel::pillar_start::lunar_months : tavrel::pillar_start::solar_terms,
                                              calendarOf(cal)));
    return py::make_tuple(p.year.name(lang), p.month.name(lang), p.day.name(lang), p.hour.name(lang));
}

// ---- working days ----

// An array call works on its own copy of the arrangements, taken while it
// holds the GIL, so that another thread adding to them cannot pull them
// away from under it. The copy shares the arrangements' map.
const tavrel::holiday_overlay& overlayOf(const tavrel::holiday_overlay* o) {
    static const tavrel::holiday_overlay none;
    return o ? *o : none;
}

tavrel::country countryOf(int c) {
    if (c < 0 || c >= tavrel::kCountryCount) throw py::value_error("not a country");
    return tavrel::country(c);
}

// A country's span, in the words of its error.
template <class T>
T countryValue(const tavrel::result<T>& r, tavrel::country c) {
    if (!r && r.error() == tavrel::errc::no_workday_data) throw py::value_error(std::string(tavrel::describe(r.error(), c)));
    return valueOf(r);
}

py::tuple statusTuple(const tavrel::day_status& s) {
    auto text = [](std::string_view t) { return t.empty() ? py::object(py::none()) : py::object(py::str(std::string(t))); };
    return py::make_tuple(dayCount(s.day), s.workday, std::string(tavrel::key(s.reason)), text(s.name), s.statutory,
                          s.announced, text(s.key), s.in_lieu(), std::string(tavrel::key(s.where)), s.provisional(),
                          text(tavrel::provisional_note(s)));
}

py::tuple statusOfDay(std::int64_t n, const tavrel::holiday_overlay* o, int c) {
    return statusTuple(countryValue(tavrel::status_of(valueOf(dayOf(n)), countryOf(c), overlayOf(o)), countryOf(c)));
}

bool isWorkday(std::int64_t n, const tavrel::holiday_overlay* o, int c) {
    return countryValue(tavrel::is_workday(valueOf(dayOf(n)), countryOf(c), overlayOf(o)), countryOf(c));
}

py::tuple areWorkdays(const Days& days, const tavrel::holiday_overlay* o, int c) {
    const tavrel::country where = countryOf(c);
    const tavrel::holiday_overlay overlay = overlayOf(o);
    Flags out(days.size());
    const std::int64_t* in = days.data();
    bool* result = out.mutable_data();
    const Failure failure = eachIndex(days.size(), [&](std::int64_t i) {
        const auto day = dayOf(in[i]);
        const auto w = day ? tavrel::is_workday(*day, where, overlay) : tavrel::result<bool>(day.error());
        result[i] = w.value_or(false);
        return w.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

// Per day: workday, reason (0 weekday, 1 weekend, 2 holiday, 3 make-up),
// holiday (0 none, 1 元旦 … 8 special), statutory, announced.
#pragma pack(push, 1)
struct StatusRecord {
    bool workday;
    std::uint8_t reason;
    std::uint8_t holiday;
    bool statutory;
    bool announced;
};
#pragma pack(pop)

py::tuple statusOfDays(const Days& days, const tavrel::holiday_overlay* o, int c) {
    const tavrel::country where = countryOf(c);
    const tavrel::holiday_overlay overlay = overlayOf(o);
    py::array_t<StatusRecord> out(days.size());
    const std::int64_t* in = days.data();
    StatusRecord* rec = out.mutable_data();
    const Failure failure = eachIndex(days.size(), [&](std::int64_t i) {
        const auto day = dayOf(in[i]);
        const auto s = day ? tavrel::status_of(*day, where, overlay) : tavrel::result<tavrel::day_status>(day.error());
        rec[i] = s ? StatusRecord{s->workday, std::uint8_t(s->reason), std::uint8_t(s->which), s->statutory, s->announced}
                   : StatusRecord{};
        return s.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

int workdaysBetween(std::int64_t a, std::int64_t b, const tavrel::holiday_overlay* o, int c) {
    return countryValue(tavrel::workdays_between(valueOf(dayOf(a)), valueOf(dayOf(b)), countryOf(c), overlayOf(o)),
                        countryOf(c));
}

py::tuple workdaysBetweenArrays(const Days& from, const Days& to, const tavrel::holiday_overlay* o, int c) {
    const tavrel::country where = countryOf(c);
    const tavrel::holiday_overlay overlay = overlayOf(o);
    const std::int64_t size = from.size();
    if (to.size() != size) throw py::value_error("the arrays differ in size");
    py::array_t<std::int64_t> out(size);
    const std::int64_t *a = from.data(), *b = to.data();
    std::int64_t* result = out.mutable_data();
    const Failure failure = eachIndex(size, [&](std::int64_t i) {
        const auto x = dayOf(a[i]), y = dayOf(b[i]);
        const auto n = !x ? tavrel::result<int>(x.error())
                          : !y ? tavrel::result<int>(y.error()) : tavrel::workdays_between(*x, *y, where, overlay);
        result[i] = n.value_or(0);
        return n.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

std::int64_t addWorkdays(std::int64_t n, int k, const tavrel::holiday_overlay* o, int c) {
    return dayCount(countryValue(tavrel::add_workdays(valueOf(dayOf(n)), k, countryOf(c), overlayOf(o)), countryOf(c)));
}

py::tuple addWorkdaysArrays(const Days& days, const Ints& steps, const tavrel::holiday_overlay* o, int c) {
    const tavrel::country where = countryOf(c);
    const tavrel::holiday_overlay overlay = overlayOf(o);
    const std::int64_t size = days.size();
    if (steps.size() != size) throw py::value_error("the arrays differ in size");
    Days out(size);
    const std::int64_t* in = days.data();
    const std::int32_t* k = steps.data();
    std::int64_t* result = out.mutable_data();
    const Failure failure = eachIndex(size, [&](std::int64_t i) {
        const auto day = dayOf(in[i]);
        const auto to = day ? tavrel::add_workdays(*day, k[i], where, overlay) : tavrel::result<sys_days>(day.error());
        result[i] = to ? dayCount(*to) : kNaT;
        return to.error();
    });
    return py::make_tuple(out, failure.index, failure.reason());
}

py::list arrangementOf(int year, const tavrel::holiday_overlay* o, int c) {
    py::list out;
    const tavrel::year_arrangement a = countryValue(tavrel::arrangement_of(year, countryOf(c), overlayOf(o)), countryOf(c));
    for (const tavrel::day_status& s : a.days) out.append(statusTuple(s));
    return out;
}

// ---- the chart of a birth ----

std::string baziChart(std::int64_t instant, int offset, double longitude, int sex, int time, int zi, int luck, int fromYear,
                      int toYear) {
    if (sex < 0 || sex > 1 || time < 0 || time > 2 || zi < 0 || zi > 1 || luck < 0 || luck > 2)
        throw py::value_error("not a choice of the chart");
    tavrel::birth b;
    b.instant = std::chrono::sys_seconds(std::chrono::seconds(instant));
    b.utc_offset = offset;
    b.longitude = longitude;
    b.sex = tavrel::gender(sex);
    b.time = tavrel::solar_time(time);
    b.zi = tavrel::zi_hour(zi);
    b.luck = tavrel::luck_convention(luck);
    if (fromYear <= toYear && toYear - fromYear > 199) throw py::value_error("at most 200 years");
    return tavrel::chart_json(valueOf(tavrel::chart_of(b)), fromYear, toYear);
}

// The places a text names (all with None), each a tuple: name, Chinese
// name, region, country, zone, longitude, latitude; and why they are not one.
py::list placesNamed(std::optional<std::string> text) {
    py::list out;
    auto add = [&](const tavrel::place& p) {
        out.append(py::make_tuple(std::string(p.name), std::string(p.zh), std::string(p.region), std::string(p.country),
                                  std::string(p.zone), p.longitude, p.latitude));
    };
    if (!text) {
        for (const tavrel::place& p : tavrel::places()) add(p);
    } else {
        for (const tavrel::place& p : tavrel::places_named(*text)) add(p);
    }
    return out;
}

std::string describePlaces(const std::string& text) { return tavrel::describe_places(text, tavrel::places_named(text)); }

// ---- the almanac ----

// The almanac's record as nested dicts: each record a dict in the record's
// order, each list of words a tuple, each list of records a list of dicts,
// a field without a value None.
class DictFields final : public tavrel::almanac_visitor {
public:
    DictFields() { stack_.push_back(py::dict()); }
    py::dict result() const { return stack_.front(); }

    void text(std::string_view key, std::string_view, std::string_view value) override { set(key, py::str(value.data(), value.size())); }
    void number(std::string_view key, std::string_view, int value) override { set(key, py::int_(value)); }
    void flag(std::string_view key, std::string_view, bool value) override { set(key, py::bool_(value)); }
    void none(std::string_view key, std::string_view) override { set(key, py::none()); }
    void words(std::string_view key, std::string_view, const tavrel::word_list& value) override {
        py::tuple t(value.size());
        for (int i = 0; i < value.size(); ++i) t[size_t(i)] = py::str(value[i].data(), value[i].size());
        set(key, t);
    }
    void begin_record(std::string_view key, std::string_view) override {
        py::dict d;
        set(key, d);
        stack_.push_back(d);
    }
    void end_record() override { stack_.pop_back(); }
    void begin_rows(std::string_view key, std::string_view) override {
        rows_ = py::list();
        set(key, rows_);
    }
    void begin_row() override { stack_.push_back(py::dict()); }
    void end_row() override {
        rows_.append(stack_.back());
        stack_.pop_back();
    }
    void end_rows() override {}

private:
    void set(std::string_view key, py::object value) { stack_.back()[py::str(key.data(), key.size())] = std::move(value); }
    std::vector<py::dict> stack_;
    py::list rows_;
};

py::dict almanacRecord(const tavrel::day_almanac& a, tavrel::language lang = tavrel::language::zh_hans) {
    DictFields fields;
    tavrel::visit_almanac(a, fields, lang);
    return fields.result();
}

py::dict almanacOf(std::int64_t n, int lang) {
    return almanacRecord(valueOf(tavrel::almanac_of(valueOf(dayOf(n)))), languageOf(lang));
}

// A date or a lunar date as text, by the calendar's one grammar.
std::int64_t dayOfText(const std::string& text) {
    // A date as the records write it, by an era, as the command reads it.
    if (tavrel::looks_like_era(text)) {
        const auto r = tavrel::from_era(text);
        if (!r) throw py::value_error("not a date: " + tavrel::echo(text) + " (" + r.error + ")");
        return dayCount(r.value->day);
    }
    const auto d = tavrel::parse_date(text);
    if (!d) throw py::value_error("not a date: " + tavrel::echo(text) + " (" + d.error + ")");
    return dayCount(*d);
}

// The era dates of a day, each a tuple: dynasty, emperor, era, year, month,
// leap, day, text, beyond_reign.
py::list eraDatesOf(std::int64_t n, int lang, int cal) {
    py::list out;
    for (const tavrel::era_date& e : tavrel::era_dates(valueOf(dayOf(n)), languageOf(lang), calendarOf(cal)))
        out.append(py::make_tuple(std::string(e.dynasty), std::string(e.emperor), std::string(e.era), e.year, e.month, e.leap, e.day,
                                  e.text, e.beyond_reign));
    return out;
}

// The day of an era date and the note it comes with ("" for none).
py::tuple dayOfEra(const std::string& text, int cal) {
    const auto r = tavrel::from_era(text, calendarOf(cal));
    if (!r) throw py::value_error("not an era date: " + tavrel::echo(text) + " (" + r.error + ")");
    return py::make_tuple(dayCount(r.value->day), r.value->note);
}

std::int64_t dayOfLunarText(const std::string& text, int cal) {
    const auto d = tavrel::parse_lunar(text, calendarOf(cal));
    if (!d) throw py::value_error("not a lunar date: " + tavrel::echo(text) + " (" + d.error + ")");
    return dayCount(*d);
}

py::list almanacKeys() {
    py::list out;
    for (std::string_view k : tavrel::almanac_keys()) out.append(py::str(k.data(), k.size()));
    return out;
}

py::list pickDays(const std::string& activity, std::int64_t a, std::int64_t b, bool off, bool huangdao,
                  const tavrel::holiday_overlay* o, int lang, int c) {
    tavrel::pick_filter filter;
    filter.off = off;
    filter.huangdao = huangdao;
    filter.holidays = &overlayOf(o);
    filter.where = countryOf(c);
    const tavrel::activity_words named = tavrel::find_activity(activity);
    if (!named.known()) {
        std::string closest;
        for (std::string_view c : named.closest) closest += (closest.empty() ? "" : ", ") + std::string(c);
        throw py::value_error("not an activity of the almanac: " + activity + "; the closest are " + closest);
    }
    // Each day's almanac, and with off its note when its 休 may change.
    py::list out;
    for (const tavrel::day_almanac& d :
         countryValue(tavrel::pick_days(activity, valueOf(dayOf(a)), valueOf(dayOf(b)), filter), filter.where)) {
        std::string note;
        if (off)
            if (const auto s = tavrel::status_of(d.day, filter.where, *filter.holidays)) note = tavrel::provisional_note(*s);
        out.append(py::make_tuple(almanacRecord(d, languageOf(lang)), note));
    }
    return out;
}

// A notice read, as (year, title, number, issued day or None, amends, days
// as (day, work, holiday), arrangement file text, holidays missing);
// ValueError with the line and the reason.
py::tuple noticeTuple(const tavrel::notice_reading& r) {
    if (!r) throw py::value_error(tavrel::describe(r.error));
    py::list days;
    for (const tavrel::notice_day& d : r->days) days.append(py::make_tuple(dayCount(d.day), d.work, int(d.which)));
    py::list missing;
    for (const tavrel::holiday h : r->missing) missing.append(std::string(tavrel::name(h)));
    return py::make_tuple(r->year, r->title, r->number, r->issued ? py::object(py::int_(dayCount(*r->issued))) : py::object(py::none()),
                          r->amends, days, tavrel::arrangement_text(*r), py::tuple(missing));
}

// Over `known` (a person's files), or over an earlier notice's year and days.
py::tuple readNotice(const std::string& text, const tavrel::holiday_overlay* o, std::optional<int> overYear,
                     const std::vector<std::tuple<std::int64_t, bool, int>>& overDays) {
    if (!overYear) return noticeTuple(tavrel::read_notice(text, overlayOf(o)));
    tavrel::notice over;
    over.year = *overYear;
    for (const auto& [day, work, which] : overDays)
        over.days.push_back({valueOf(dayOf(day)), work, tavrel::holiday(std::clamp(which, 0, int(tavrel::holiday::special)))});
    return noticeTuple(tavrel::read_notice(text, over));
}

py::list almanacActivities() {
    py::list out;
    for (std::string_view w : tavrel::almanac_activities()) out.append(std::string(w));
    return out;
}

}  // namespace

PYBIND11_MODULE(_tavrel, m) {
    m.doc() = "The Chinese lunisolar calendar: the tavrel C++ library. Use the tavrel package, not this module.";
    PYBIND11_NUMPY_DTYPE(LunarRecord, year, month, day, leap);
    PYBIND11_NUMPY_DTYPE(StatusRecord, workday, reason, holiday, statutory, announced);

    m.attr("NAT") = kNaT;
    m.attr("FIRST_DAY") = dayCount(tavrel::first_day());
    m.attr("LAST_DAY") = dayCount(tavrel::last_day());
    m.attr("FIRST_WORKDAY_DAY") = dayCount(tavrel::first_workday_day());
    m.attr("LAST_WORKDAY_DAY") = dayCount(tavrel::last_workday_day());

    PyDateTime_IMPORT;
    m.def("set_lunar_type", [](py::object type) {
        if (!PyType_Check(type.ptr()) || !PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(type.ptr()), &PyTuple_Type))
            throw py::type_error("a tuple type");
        Py_XDECREF(lunarDateType);
        lunarDateType = type.release().ptr();
    });
    m.add_object("lunar_of_date",
                 py::reinterpret_steal<py::object>(PyCFunction_NewEx(&lunarOfDateMethod, nullptr, nullptr)));
    m.add_object("date_of_lunar",
                 py::reinterpret_steal<py::object>(PyCFunction_NewEx(&dateOfLunarMethod, nullptr, nullptr)));
    m.def("rokuyo_names", [](int lang) {
        py::list names;
        for (int i = 0; i < 6; ++i) names.append(py::str(std::string(tavrel::name(tavrel::rokuyo(i), languageOf(lang)))));
        return names;
    });
    m.def("lunar_of_day", &lunarOfDay);
    m.def("lunar_of_days", &lunarOfDays);
    m.def("day_of_lunar", &dayOfLunar);
    m.def("days_of_lunar", &daysOfLunar);
    m.def("lunar_text", &lunarText);
    m.def("lunar_date_text", &lunarDateText);
    m.def("civil_of_day", &civilOfDay);
    m.def("terms_of", &termsOf);
    m.def("festivals_of", &festivalsOf);
    m.def("utc_offset_at", &utcOffsetAt);
    m.def("pillars_of", &pillarsOf);

    py::class_<tavrel::holiday_overlay>(m, "Overlay")
        .def(py::init<>())
        .def("add",
             [](tavrel::holiday_overlay& o, const std::string& text) {
                 if (const auto bad = o.add(text)) throw py::value_error(tavrel::describe(bad));
             })
        .def("empty", [](const tavrel::holiday_overlay& o) { return o.empty(); });
    m.def("first_workday_day", [](int c) { return dayCount(tavrel::first_workday_day(countryOf(c))); });
    py::list names;
    for (int h = 0; h <= int(tavrel::holiday::special); ++h) names.append(std::string(tavrel::name(tavrel::holiday(h))));
    m.attr("HOLIDAY_NAMES") = names;
    m.def("status_of_day", &statusOfDay, py::arg("day"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("status_of_days", &statusOfDays, py::arg("days"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("is_workday", &isWorkday, py::arg("day"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("is_workday_builtin", [](std::int64_t n) { return valueOf(tavrel::is_workday(valueOf(dayOf(n)))); });
    m.def("are_workdays", &areWorkdays, py::arg("days"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("workdays_between", &workdaysBetween, py::arg("a"), py::arg("b"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("workdays_between_arrays", &workdaysBetweenArrays, py::arg("a"), py::arg("b"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("add_workdays", &addWorkdays, py::arg("day"), py::arg("n"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("add_workdays_arrays", &addWorkdaysArrays, py::arg("days"), py::arg("n"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("arrangement_of", &arrangementOf, py::arg("year"), py::arg("overlay").none(true), py::arg("country") = 0);
    m.def("almanac_of", &almanacOf);
    m.def("bazi_chart", &baziChart);
    m.def("places", &placesNamed, py::arg("text") = py::none());
    m.def("describe_places", &describePlaces);
    m.def("pick_days", &pickDays, py::arg("activity"), py::arg("a"), py::arg("b"), py::arg("off"), py::arg("huangdao"),
          py::arg("overlay").none(true), py::arg("lang"), py::arg("country") = 0);
    m.def("almanac_activities", &almanacActivities);
    m.def("read_notice", &readNotice, py::arg("text"), py::arg("overlay").none(true), py::arg("over_year").none(true),
          py::arg("over_days"));
    m.def("almanac_keys", &almanacKeys);
    m.def("day_of_text", &dayOfText);
    m.def("day_of_lunar_text", &dayOfLunarText);
    m.def("era_dates_of", &eraDatesOf);
    m.def("day_of_era", &dayOfEra);
    m.def("activity_synonyms", [] {
        py::list out;
        for (std::string_view w : tavrel::activity_synonyms()) out.append(py::str(w.data(), w.size()));
        return out;
    });
}
