#pragma once
// Reading a whole file that comes from outside (a save file, a script) safely: only a
// regular file (through any links) of at most `max_bytes`, read by its length, never
// blocking. A FIFO, a device or a huge file is refused with a reason instead.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
  enum Kind { Read, Absent, Unreadable, NotAFile } kind = Absent;
  std::string text;  // the whole file, when Read
  std::string why;   // what stood in the way, otherwise: "is not a regular file"
};

FileRead read_whole_file(const std::filesystem::path& file, std::uintmax_t max_bytes);

// Writes all of `data` to `fd`, going on after interruptions; false if the write failed.
bool write_all(int fd, const std::string& data);

}  // namespace platform
