"""The window's grid as a screen reader meets it over the accessibility bus
(AT-SPI): a table of days whose cells are named with their full dates, the
selected day marked, and a focus event naming the new day on every move.
    atspi_check.py PROGRAM_PID WINDOW_X WINDOW_Y"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
win_x, win_y = int(sys.argv[2]), int(sys.argv[3])


def fail(why):
    print(f"atspi: {why}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def pump_until(condition, seconds=5):
    """Pumps events until the condition holds or the time is up."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end and not condition():
        context.iteration(False)
        time.sleep(0.01)
    return condition()


def find(node, role, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


app = None
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    fail("the program never showed up on the accessibility bus")

grid = find(app, pyatspi.ROLE_TABLE)
if grid is None:
    fail("no table in the window")
table = grid.queryTable()
if (table.nRows, table.nColumns) != (6, 7):
    fail(f"the table is {table.nRows}x{table.nColumns}, not 6x7")
if table.getColumnDescription(0) != "星期一":
    fail(f"column 0 is {table.getColumnDescription(0)!r}")

# February 2008 begins on a Friday, so the 1st is at row 0, column 4.
expected = {
    (1, 3): "2008年2月7日 星期四，戊子年（鼠）正月初一，春节，休（春节）",   # a festival, a day off
    (0, 0): "",
    (1, 0): "2008年2月4日 星期一，丁亥年（猪）十二月廿八，立春 19:01",  # a term
}
for (row, column), name in expected.items():
    got = table.getAccessibleAt(row, column).name
    if got != name:
        fail(f"cell {row},{column} is {got!r}, not {name!r}")
selected = table.getAccessibleAt(1, 3)
if not selected.getState().contains(pyatspi.STATE_SELECTED):
    fail("the selected day is not marked selected")

# Focus the grid with a click on the 7th, then move with the keys: each move
# must tell a listener which day now has focus.
heard = []
def listen(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append(event.source.name)
pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
cell = selected.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(cell.x + cell.width // 2), str(cell.y + cell.height // 2), "click", "1"], check=True)
pump_until(lambda: table.getAccessibleAt(1, 3).getState().contains(pyatspi.STATE_FOCUSED), 3)
want = [("Right", "2008年2月8日 星期五，戊子年（鼠）正月初二，休（春节）"),
        ("Down", "2008年2月15日 星期五，戊子年（鼠）正月初九"),
        ("Left", "2008年2月14日 星期四，戊子年（鼠）正月初八")]
for key, name in want:
    subprocess.run(["xdotool", "key", key], check=True)
    if not pump_until(lambda: name in heard):
        fail(f"no focus event for {name!r} after {key}; heard {heard}")
if not table.getAccessibleAt(2, 3).getState().contains(pyatspi.STATE_SELECTED):
    fail("after the moves the 14th is not the selected cell")

# A leap-month day, after month steps from the keyboard: eighteen months
# back, August 2006 begins on a Tuesday and its 24th begins 闰七月.
for _ in range(18):
    subprocess.run(["xdotool", "key", "ctrl+Prior"], check=True)
    pump(0.05)
want = "2006年8月24日 星期四，丙戌年（狗）闰七月初一"
if not pump_until(lambda: table.getAccessibleAt(3, 3).name == want):
    fail(f"in August 2006, row 3 column 3 is {table.getAccessibleAt(3, 3).name!r}")
print("atspi: table of days, names, selection and focus events as a screen reader sees them")
