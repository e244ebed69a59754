// The texts of --help and --version.
#pragma once

#include <string_view>

namespace cli {

std::string_view calHelp();
std::string_view convertHelp();
std::string_view termsHelp();
std::string_view moonHelp();
std::string_view pillarsHelp();
std::string_view icsHelp();
std::string_view workdayHelp();
std::string_view workdaysHelp();
std::string_view holidaysHelp();
std::string_view almanacHelp();
std::string_view pickHelp();
std::string_view baziHelp();
// The view covers static text that ends in a newline, so it may be kept for the whole run and
// written out unchanged.
std::string_view versionText();

}  // namespace cli
