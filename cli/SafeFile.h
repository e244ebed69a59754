// Writing a file whole or not at all.
#pragma once

#include <string>

namespace cli {

// Writes `data` to a temporary file in the folder of `path` and renames it
// into place once it is complete and on disk; on any error the temporary
// file is removed, whatever was at `path` stays as it was, and `error` says
// what went wrong.
bool writeWholeFile(const std::string& path, const std::string& data, std::string& error);

}  // namespace cli
