/*
 * Stores images as single files in one folder, each a fixed header followed by the zlib-packed
 * pixels. digest() feeds name(), and the resulting name is what load(), has() and save() take;
 * load() also wants the size and compares it with the header. A file that is missing, damaged or
 * of another size counts as a miss. load() renews a file's modification time and prune() deletes
 * by that time, so the folder itself is the only record of use.
 */
#include "art/picture_cache.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'B', 'R', 'M', 'P', 'I', 'C', '0', '1'};

// Written and read back as raw memory, so field order and types are the file format. Changing them
// needs a new kMagic, which turns files already on disk into misses.
struct Header {
  char magic[8];
  int32_t width, height;
  uint64_t packed_bytes;
};

// Passing an earlier result as `h` continues that hash over more bytes; name() folds the parameter
// into the contents' digest this way.
uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace

PictureCache::PictureCache(fs::path dir, std::uintmax_t budget_bytes)
    : dir_(std::move(dir)), budget_(budget_bytes) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
}

uint64_t PictureCache::digest(const std::string& contents) {
  return fnv1a(contents.data(), contents.size());
}

// Size and kind stay readable after the 16 hex digits, as in "...-64x32-rgba.pic". prune()
// recognises pictures by the ".pic" ending.
std::string PictureCache::name(uint64_t digest, double param, int w, int h, const char* kind) {
  const uint64_t hash = fnv1a(&param, sizeof param, digest);
  char out[96];
  std::snprintf(out, sizeof out, "%016llx-%dx%d-%s.pic", static_cast<unsigned long long>(hash), w,
                h, kind);
  return out;
}

std::optional<Image> PictureCache::load(const std::string& name, int w, int h) const {
  const fs::path file = dir_ / name;
  std::ifstream in(file, std::ios::binary);
  Header head{};
  if (!in.read(reinterpret_cast<char*>(&head), sizeof head)) return std::nullopt;
  // Checked before the buffer is allocated, so a damaged length cannot ask for huge memory: a 10 x
  // 10 picture allows at most 400 * 2 + 1024 = 1824 packed bytes.
  if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.width != w || head.height != h ||
      head.packed_bytes > (uint64_t(w) * h * 4) * 2 + 1024)
    return std::nullopt;
  std::vector<unsigned char> packed(head.packed_bytes);
  if (!in.read(reinterpret_cast<char*>(packed.data()), std::streamsize(packed.size())))
    return std::nullopt;
  Image img{w, h, std::vector<uint32_t>(size_t(w) * h)};
  uLongf size = uLongf(img.pixels.size() * 4);
  // `size` goes in as the room available and comes back as the bytes written, so data that unpacks
  // to too few pixels is refused as well.
  if (uncompress(reinterpret_cast<Bytef*>(img.pixels.data()), &size, packed.data(),
                 uLong(packed.size())) != Z_OK ||
      size != img.pixels.size() * 4)
    return std::nullopt;
  std::error_code ec;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // used: pruned last
  return img;
}

bool PictureCache::has(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(dir_ / name, ec);
}

void PictureCache::save(const std::string& name, const Image& img) const {
  const uLong raw = uLong(img.pixels.size() * 4);
  std::vector<unsigned char> packed(compressBound(raw));
  uLongf packed_size = uLongf(packed.size());
  if (compress2(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(img.pixels.data()), raw,
                Z_BEST_SPEED) != Z_OK)
    return;
  Header head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.width = img.width, head.height = img.height, head.packed_bytes = packed_size;
  // A file of its own, renamed into place: a reader never sees half of one.
  const fs::path tmp = dir_ / (name + ".tmp-" + std::to_string(::getpid()));
  {
    std::ofstream out(tmp, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed_size));
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return;
    }
  }
  std::error_code ec;
  fs::rename(tmp, dir_ / name, ec);
  if (ec) fs::remove(tmp, ec);
}

void PictureCache::prune() const {
  struct File {
    fs::path path;
    fs::file_time_type time;
    std::uintmax_t size;
  };
  std::vector<File> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir_, ec)) {
    // A picture still being written ends in ".tmp-" and a process id, so it is neither counted nor
    // deleted here.
    if (e.path().extension() != ".pic" || !e.is_regular_file(ec)) continue;
    files.push_back({e.path(), e.last_write_time(ec), e.file_size(ec)});
    total += files.back().size;
  }
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // With sizes 100, 80 and 60, oldest first, and a budget of 150, only the first goes: 240 drops
  // to 140. A file that cannot be removed stays in the total, so the next one is tried.
  for (const auto& f : files) {
    if (total <= budget_) break;
    if (fs::remove(f.path, ec)) total -= f.size;
  }
}

}  // namespace art
