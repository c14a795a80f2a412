/*
 * Reads procfs and sysfs files whole into strings. readAll either reads on from the current
 * position or preads from the start, into a buffer that doubles whenever it fills. readWholeFile
 * opens, reads and closes, keeping the errno of the read. readAttribute keeps only the first line.
 * HeldFile keeps one descriptor open and rereads it from offset 0 at each call, reopening it after
 * any failure.
 */
#include "platform/host/linux/proc_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qv::host::procfs {

namespace {

// The file of fd into out, from where it stands or (fromStart) from its start; false (out
// emptied, errno set) on an error.
bool readAll(int fd, std::string& out, bool fromStart) {
    size_t used = 0;
    out.clear();
    // Starting from the string's current capacity, with a 4096-byte minimum, lets a reused buffer
    // skip reallocation.
    out.resize(out.capacity() < 4096 ? 4096 : out.capacity());
    for (;;) {
        // Doubling when full, as from 4096 to 8192, keeps growth amortised.
        if (used == out.size()) out.resize(out.size() * 2);
        // pread at offset used does not depend on the descriptor's position, so a held file can be
        // reread from its start without seeking.
        ssize_t n = fromStart ? ::pread(fd, out.data() + used, out.size() - used, static_cast<off_t>(used))
                              : ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.clear();
            return false;
        }
        // Only end of file stops the loop; short reads simply continue.
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    out.resize(used);
    return true;
}

}  // namespace

bool readWholeFile(const char* path, std::string& out) {
    out.clear();
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool read = readAll(fd, out, false);
    // errno is saved because close may overwrite it.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return read;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::string s;
    if (!readWholeFile(path.c_str(), s)) return std::nullopt;
    return s;
}

std::optional<std::string> readAttribute(const std::string& path) {
    auto s = readWholeFile(path);
    if (!s) return std::nullopt;
    size_t end = s->find('\n');
    // Without a newline the whole text is kept.
    if (end != std::string::npos) s->resize(end);
    return s;
}

HeldFile::HeldFile(std::string path) : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_CLOEXEC)) {}

HeldFile::~HeldFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool HeldFile::read(std::string& out) {
    // A descriptor that failed to open, in the constructor or after an earlier error, is retried
    // at every read.
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        out.clear();
        return false;
    }
    if (readAll(fd_, out, true)) return true;
    // Opened afresh at the next read.
    const int saved = errno;
    ::close(fd_);
    fd_ = -1;
    errno = saved;
    return false;
}

}  // namespace qv::host::procfs
