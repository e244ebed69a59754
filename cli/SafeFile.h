// Writing a file whole or not at all.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace cli {

// Where a long output goes, piece by piece; it lands only on commit().
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // False and a reason on failure; the file is then given up.
    virtual bool write(std::string_view data, std::string& error) = 0;
    virtual bool commit(std::string& error) = 0;
};

// A temporary file in the folder of `path`, renamed into place once it is
// complete and on disk. Until then, and if anything fails or the object goes
// without commit(), whatever was at `path` stays as it was and the temporary
// file is removed.
class AtomicFile final : public OutputFile {
public:
    static std::unique_ptr<OutputFile> open(const std::string& path, std::string& error);
    ~AtomicFile() override;
    bool write(std::string_view data, std::string& error) override;
    bool commit(std::string& error) override;

private:
    AtomicFile(int fd, std::string path, std::string temp) : fd_(fd), path_(std::move(path)), temp_(std::move(temp)) {}
    bool fail(int err, std::string& error);
    int fd_;
    std::string path_, temp_;
};

}  // namespace cli
