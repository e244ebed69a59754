// The grid of days as assistive technology sees it: a table of seven columns
// (the weekdays, as column headers) and six week rows, each cell named with
// its full date, the selected day marked selected and, while the grid has
// focus, focused.
#pragma once

namespace ui {

// Makes every GridImage answer as such a table (once per program).
void installGridAccessible();

}  // namespace ui
