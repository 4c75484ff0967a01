// Reading regular files only, with a size limit: see FileRead.h.
#include "display/FileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>      // open: O_NONBLOCK so that opening a FIFO never waits for a writer
#include <sys/stat.h>   // fstat: what the name turned out to be, once it is open
#include <unistd.h>

namespace display {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

std::string sizeText(size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes) + " bytes";
}

ReadResult failed(ReadResult r, const std::string& what, std::string* why) {
    if (why) *why = what;
    return r;
}

}  // namespace

ReadResult readRegularFile(const std::string& path, size_t maxBytes, std::string* text, std::string* why) {
    // The name is opened first and looked at afterwards, so that what is checked is what is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return failed(ReadResult::Absent, "does not exist", why);
        return failed(ReadResult::Failed, std::string("cannot be read (") + std::strerror(errno) + ")", why);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return failed(ReadResult::Failed, std::string("cannot be read (") + std::strerror(e) + ")", why);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(ReadResult::NotRegular, kindOf(st.st_mode), why);
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return failed(ReadResult::TooLarge, "is larger than " + sizeText(maxBytes), why);
    }
    // Read to the end, but never past the limit: the file may grow while it is read.
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return failed(ReadResult::Failed, std::string("cannot be read (") + std::strerror(e) + ")", why);
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return failed(ReadResult::TooLarge, "is larger than " + sizeText(maxBytes), why);
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    *text = std::move(out);
    return ReadResult::Ok;
}

}  // namespace display
