import datetime
from typing import Any, Iterator, Literal, NamedTuple, overload

import numpy as np
import numpy.typing as npt

__version__: str

LUNAR_DTYPE: np.dtype
STATUS_DTYPE: np.dtype

_Errors = Literal["raise", "coerce"]
_Calendar = Literal["chinese", "korean", "vietnamese", "japanese"]
CALENDARS: tuple[str, str, str, str]
_Lang = Literal["zh-Hans", "zh-Hant", "en", "ko", "vi", "ja"] | str
LANGUAGES: tuple[str, str, str, str, str, str]
_Day = datetime.date | np.datetime64
_Days = npt.ArrayLike

class LunarDate(NamedTuple):
    year: int
    month: int
    day: int
    leap: bool = ...
    def text(self, lang: _Lang = ..., calendar: _Calendar = ...) -> str: ...

class CivilDate(NamedTuple):
    year: int
    month: int
    day: int

class DayStatus(NamedTuple):
    date: datetime.date
    workday: bool
    reason: str
    holiday: str | None
    statutory: bool
    announced: bool
    key: str | None = ...
    substitute: bool = ...
    country: str = ...
    provisional: bool = ...
    note: str | None = ...

_Country = Literal["cn", "jp", "kr"]
COUNTRIES: tuple[str, ...]

class Holidays:
    def __init__(self, *texts: str) -> None: ...
    def add(self, text: str) -> Holidays: ...

@overload
def to_lunar(value: _Day, errors: Literal["raise"] = ..., calendar: _Calendar = ...) -> LunarDate: ...
@overload
def to_lunar(value: _Day, errors: Literal["coerce"], calendar: _Calendar = ...) -> LunarDate | None: ...
@overload
def to_lunar(value: _Days, errors: _Errors = ..., calendar: _Calendar = ...) -> np.ndarray: ...
@overload
def rokuyo(value: _Day, lang: _Lang = ..., errors: Literal["raise"] = ...) -> str: ...
@overload
def rokuyo(value: _Day, lang: _Lang, errors: Literal["coerce"]) -> str | None: ...
@overload
def rokuyo(value: _Days, lang: _Lang = ..., errors: _Errors = ...) -> np.ndarray: ...
@overload
def to_gregorian(year: int, month: int, day: int, leap: bool = ..., errors: Literal["raise"] = ...,
                 calendar: _Calendar = ...) -> datetime.date: ...
@overload
def to_gregorian(year: int, month: int, day: int, leap: bool = ...,
                 *, errors: Literal["coerce"], calendar: _Calendar = ...) -> datetime.date | np.datetime64: ...
@overload
def to_gregorian(year: npt.ArrayLike, month: npt.ArrayLike, day: npt.ArrayLike, leap: npt.ArrayLike = ...,
                 errors: _Errors = ..., calendar: _Calendar = ...) -> npt.NDArray[np.datetime64]: ...
def civil(value: _Day) -> CivilDate: ...
def terms(year: int, calendar: _Calendar = ..., lang: _Lang = ...) -> list[tuple[str, datetime.datetime]]: ...
def festivals(year: int, calendar: _Calendar = ..., lang: _Lang = ...) -> list[tuple[str, datetime.date]]: ...
def pillars(moment: datetime.datetime | datetime.date, lunar_months: bool = ...,
            calendar: _Calendar = ..., lang: _Lang = ...) -> tuple[str, str, str, str]: ...
@overload
def is_workday(value: _Day, holidays: Holidays | None = ..., errors: Literal["raise"] = ..., country: _Country = ...) -> bool: ...
@overload
def is_workday(value: _Day, holidays: Holidays | None = ..., *, errors: Literal["coerce"], country: _Country = ...) -> bool | None: ...
@overload
def is_workday(value: _Days, holidays: Holidays | None = ..., errors: _Errors = ..., country: _Country = ...) -> npt.NDArray[np.bool_]: ...
@overload
def status_of(value: _Day, holidays: Holidays | None = ..., errors: Literal["raise"] = ..., country: _Country = ...) -> DayStatus: ...
@overload
def status_of(value: _Day, holidays: Holidays | None = ..., *, errors: Literal["coerce"], country: _Country = ...) -> DayStatus | None: ...
@overload
def status_of(value: _Days, holidays: Holidays | None = ..., errors: _Errors = ..., country: _Country = ...) -> np.ndarray: ...
@overload
def workdays_between(start: _Day, end: _Day, holidays: Holidays | None = ..., errors: Literal["raise"] = ..., country: _Country = ...) -> int: ...
@overload
def workdays_between(start: _Day, end: _Day, holidays: Holidays | None = ...,
                     *, errors: Literal["coerce"], country: _Country = ...) -> int | None: ...
@overload
def workdays_between(start: _Days, end: _Days, holidays: Holidays | None = ...,
                     errors: _Errors = ..., country: _Country = ...) -> npt.NDArray[np.int64]: ...
@overload
def add_workdays(value: _Day, n: int, holidays: Holidays | None = ..., errors: Literal["raise"] = ..., country: _Country = ...) -> datetime.date: ...
@overload
def add_workdays(value: _Day, n: int, holidays: Holidays | None = ...,
                 *, errors: Literal["coerce"], country: _Country = ...) -> datetime.date | np.datetime64: ...
@overload
def add_workdays(value: _Days, n: npt.ArrayLike, holidays: Holidays | None = ...,
                 errors: _Errors = ..., country: _Country = ...) -> npt.NDArray[np.datetime64]: ...
def arrangement(year: int, holidays: Holidays | None = ..., country: _Country = ...) -> list[DayStatus]: ...
def holidays(year: int, country: _Country = ..., holidays: Holidays | None = ...) -> list[tuple[datetime.date, str]]: ...

def bazi(moment: datetime.datetime, gender: Literal["male", "female"] = ..., tz: str | datetime.tzinfo | None = ...,
         longitude: float | None = ..., solar_time: Literal["clock", "mean", "true"] = ..., zi: str = ...,
         qiyun: Literal["second", "minute", "shichen"] = ..., repeated: Literal["earlier", "later"] | None = ...,
         years: tuple[int, int] | None = ..., place: str | Place | None = ...) -> dict: ...

class Place(NamedTuple):
    name: str
    zh: str
    region: str
    country: str
    zone: str
    longitude: float
    latitude: float

def places(name: str | None = ...) -> list[Place]: ...
def place(name: str) -> Place: ...
def parse_date(text: str) -> datetime.date: ...

class EraDate(NamedTuple):
    dynasty: str
    emperor: str
    era: str
    year: int
    month: int
    leap: bool
    day: int
    text: str
    beyond_reign: bool

def era_dates(day: datetime.date | np.datetime64, lang: str = ..., calendar: _Calendar = ...) -> list[EraDate]: ...
def from_era(text: str, calendar: _Calendar = ...) -> datetime.date: ...
def parse_lunar(text: str, calendar: str = ...) -> datetime.date: ...

class Record:
    @property
    def _fields(self) -> tuple[str, ...]: ...
    def _asdict(self) -> dict[str, Any]: ...
    def __getitem__(self, key: str) -> Any: ...

# The almanac's records. The fields are the library's, in its order: the
# test suite checks these against ALMANAC_FIELDS.
class AlmanacLunar(Record):
    year: int
    month: int
    leap: bool
    day: int
    text: str

class Nayin(Record):
    year: str
    month: str
    day: str

class Directions(Record):
    joy: str
    wealth: str
    fortune: str
    yang_noble: str
    yin_noble: str

class AlmanacHour(Record):
    start: str
    pillar: str
    god: str
    god_type: str
    clash: str
    sha: str
    yi: tuple[str, ...]
    ji: tuple[str, ...]

class Almanac(Record):
    date: datetime.date
    weekday: str
    lunar: AlmanacLunar
    year_pillar: str
    month_pillar: str
    day_pillar: str
    yi: tuple[str, ...]
    ji: tuple[str, ...]
    duty: str
    god: str
    god_type: str
    mansion: str
    mansion_luck: str
    clash: str
    clash_pillar: str
    sha: str
    pengzu: tuple[str, str]
    fetus: str
    nayin: Nayin
    nine_star: str
    directions: Directions
    good_gods: tuple[str, ...]
    bad_gods: tuple[str, ...]
    phenology: str
    nine_days: str | None
    dog_days: str | None
    plum_rain: str | None
    hours: list[AlmanacHour]

ACTIVITIES: tuple[str, ...]
ACTIVITY_SYNONYMS: tuple[str, ...]
ALMANAC_FIELDS: tuple[str, ...]

def almanac(value: _Day, lang: str = ...) -> Almanac: ...
class Picked(Iterator[Almanac]):
    notes: dict[datetime.date, str]
    def __iter__(self) -> Picked: ...
    def __next__(self) -> Almanac: ...
    def __bool__(self) -> bool: ...
    @property
    def note(self) -> str | None: ...

def pick(activity: str, start: _Day, end: _Day, off: bool = ..., huangdao: bool = ...,
         holidays: Holidays | None = ..., lang: str = ..., country: _Country = ...) -> Picked: ...

class Notice(NamedTuple):
    year: int
    title: str
    number: str
    issued: datetime.date | None
    amends: bool
    days: tuple[tuple[datetime.date, bool, str], ...]
    arrangement: str
    missing: tuple[str, ...] = ...

def read_notice(text: str, over: Notice | None = ..., holidays: Holidays | None = ...) -> Notice: ...
