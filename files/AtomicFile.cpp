#include "files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ferolka {

namespace {

// The file a save replaces: through symbolic links to their final target, so that a link keeps
// pointing at the saved file. A loop of links leaves the path as given.
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    std::error_code error;
    for (int depth = 0; depth < 128; ++depth) {
        if (!std::filesystem::is_symlink(target, error)) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
}

// Creates a new temporary file beside target with the permissions a new file gets (0666 less
// the umask); -1 when that fails.
int CreateBeside(const std::filesystem::path& target, std::string& name) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.native() + ".ferolka-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false; // a full disk, a file size limit, an I/O error
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = SaveTarget(path);
    std::string temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0) return false;
    // A replaced file keeps its permissions.
    struct stat existing;
    bool ok = ::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode) ||
              ::fchmod(fd, existing.st_mode & 07777) == 0;
    // The data is on the disk before the name points at it: a crash leaves the old file or the new.
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

} // namespace ferolka
