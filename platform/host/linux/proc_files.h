#pragma once
// Reading procfs and sysfs files: their sizes are unknown beforehand (they report 0 or 4096), so
// they are read in a loop into a growing buffer.
#include <optional>
#include <string>

namespace qv::host::procfs {

// The whole file into out (its capacity is reused); false with errno set when it cannot be read.
bool readWholeFile(const char* path, std::string& out);
std::optional<std::string> readWholeFile(const std::string& path);
// A one-value attribute file: its first line without the line end.
std::optional<std::string> readAttribute(const std::string& path);

// A file held open and read whole from its start at each read: for a procfs file read many times
// a second, this spares the walk of its path at each one. A procfs net file gives the network
// namespace the file was opened in.
class HeldFile {
public:
    // Opens the file now (and again at a read, while it cannot be opened).
    explicit HeldFile(std::string path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The whole file into out (its capacity is reused); false with errno set when it cannot be
    // read.
    bool read(std::string& out);

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace qv::host::procfs
