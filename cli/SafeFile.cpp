/*
 * Builds the new contents in a hidden temporary file, which open() creates, write() fills and
 * commit() moves over the target. Two fields hold the state: an `fd_` of -1 refuses further
 * writing, and an empty `temp_` means there is no temporary file left to remove. Any failed step
 * after creation goes through fail(), which sets both.
 */
#include "SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace cli {

std::unique_ptr<OutputFile> AtomicFile::open(const std::string& path, std::string& error) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return error = "not a file name", nullptr;

    // The new file keeps the mode of the one it replaces, or takes the usual
    // mode of a new file (mkstemp's is 0600).
    struct stat old {};
    mode_t mode = 0666;
    if (stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return error = "not a regular file", nullptr;
        mode = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once; with 022 a new file
        // gets 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }

    // The same folder as the target, since rename cannot cross file systems: "/a/b.ics" gives
    // "/a/.b.ics." and six characters that mkstemp fills in within the buffer.
    std::string pattern = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return error = std::strerror(errno), nullptr;
    std::unique_ptr<AtomicFile> file(new AtomicFile(fd, path, name.data()));
    if (fchmod(fd, mode) != 0) return file->fail(errno, error), nullptr;
    return file;
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) close(fd_);
    if (!temp_.empty()) unlink(temp_.c_str());
}

bool AtomicFile::fail(int err, std::string& error) {
    error = std::strerror(err);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    unlink(temp_.c_str());
    temp_.clear();
    return false;
}

bool AtomicFile::write(std::string_view data, std::string& error) {
    if (fd_ < 0) return error = "the file was given up", false;
    for (size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno, error);
        }
        // The system may take fewer bytes than offered; the loop goes on from there.
        done += size_t(n);
    }
    return true;
}

bool AtomicFile::commit(std::string& error) {
    if (fd_ < 0) return error = "the file was given up", false;
    // Before the rename, or a crash could leave the target's name on data that never reached the
    // disk.
    if (fsync(fd_) != 0) return fail(errno, error);
    const int fd = fd_;
    // Cleared before close, so that neither fail() nor the destructor closes the descriptor a
    // second time.
    fd_ = -1;
    if (close(fd) != 0) return fail(errno, error);
    if (rename(temp_.c_str(), path_.c_str()) != 0) return fail(errno, error);
    // The file now bears its final name, and the destructor must have nothing to unlink.
    temp_.clear();
    return true;
}

}  // namespace cli
