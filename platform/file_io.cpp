/*
 * Moves whole files and buffers through POSIX descriptors, looping over short transfers and
 * interruptions. Reading checks the path, opens it, then judges the open descriptor, so the file
 * examined is the one read.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {

// 1048576 gives "1 MB", 1500 gives "1500 bytes".
std::string size_text(std::uintmax_t bytes) {
  return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                 : std::to_string(bytes) + " bytes";
}

// Reads `size` bytes from `fd`; false if the file ended early or failed.
bool read_exactly(int fd, std::string& out, size_t size) {
  out.resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before the size fstat reported.
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

FileRead read_whole_file(const fs::path& file, std::uintmax_t max_bytes) {
  std::error_code ec;
  // Does not follow a final link, so a dangling one passes as existing and is reported separately
  // when open fails with ENOENT.
  const auto link = fs::symlink_status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    return {FileRead::Unreadable, {}, "cannot be looked at (" + ec.message() + ")"};
  if (!fs::exists(link)) return {FileRead::Absent, {}, "does not exist"};
  // Non-blocking, so that opening a FIFO never waits for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {FileRead::NotAFile, {}, "is a link to nothing"};
    return {FileRead::Unreadable, {}, std::string("cannot be read (") + std::strerror(errno) + ")"};
  }
  struct stat st {};
  // Each refusal below replaces the whole result, so partly read text is never returned.
  FileRead out{FileRead::Read, {}, {}};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    out = {FileRead::NotAFile, {}, "is not a regular file"};
  else if (std::uintmax_t(st.st_size) > max_bytes)
    out = {FileRead::NotAFile, {}, "is larger than " + size_text(max_bytes)};
  else if (!read_exactly(fd, out.text, size_t(st.st_size)))
    out = {FileRead::Unreadable, {}, "cannot be read whole"};
  ::close(fd);
  return out;
}

bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, or the loop could spin without progress.
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace platform
