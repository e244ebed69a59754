/*
 * Collects the --holidays values in the order given, has the library load them and the holiday
 * folder into the overlay, then turns its report into messages on standard error and an exit
 * status.
 */
#include "Arrangements.h"

#include "CommandSupport.h"
#include "tavrel/arrangement_files.h"

namespace cli {

int loadArrangements(const Arguments& a, Io& io, tavrel::holiday_overlay& overlay, BadFile bad) {
    std::vector<std::string> files;
    for (const Arguments::Given& g : a.options)
        if (g.name == "holidays") files.push_back(*g.value);
    const tavrel::arrangement_report report =
        tavrel::load_arrangements(overlay, io.holidayFolder, files, io.readFile);
    for (const std::string& note : report.notes) io.err += "tavrel: note: " + note + "\n";
    for (const std::string& problem : report.problems)
        io.err += "tavrel: " + problem + (bad == BadFile::skip ? " (left out)" : "") + "\n";
    // Notes do not touch the status; an incomplete report gives kBadData under refuse alone.
    return report.complete() || bad == BadFile::skip ? kOk : kBadData;
}

}  // namespace cli
