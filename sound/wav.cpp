/*
 * Rounds float buffers to 16-bit samples and carries them to and from WAV bytes and files.
 * Encoding writes a fixed 44-byte header and then the samples, while decoding walks the chunks and
 * skips those it does not know. Numbers are built byte by byte, low byte first, so the host's byte
 * order does not matter. Writing encodes everything before touching the disk, and reading loads
 * the whole file before decoding.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace sound {

Pcm16 to_pcm16(const Stereo& buffer) {
  Pcm16 pcm;
  pcm.samples.reserve(buffer.frames() * 2);
  auto quantise = [](float x) {
    // Halves round away from zero, alike on both sides: 0.5 gives 16383.5 and so 16384, -0.5 gives
    // -16384.
    const long v = std::lround(double(x) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
  };
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    pcm.samples.push_back(quantise(buffer.left[i]));
    pcm.samples.push_back(quantise(buffer.right[i]));
  }
  return pcm;
}

namespace {

constexpr std::size_t kHeaderSize = 44;

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back((v >> shift) & 0xFF);
}

void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
  // Takes exactly four characters and leaves out the string's closing null.
  out.insert(out.end(), tag, tag + 4);
}

// Starts from the highest byte, so 44 AC 00 00 in hex becomes 0xAC44, or 44100. There is no bounds
// check: the caller must know that at + size lies within the bytes.
std::uint32_t get(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[at + i];
  return v;
}

bool tag_is(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, bytes.begin() + at);
}

[[noreturn]] void bad(const std::string& why) {
  throw std::runtime_error("not a usable WAV: " + why);
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const Pcm16& pcm) {
  const std::uint64_t data_size = pcm.samples.size() * 2;
  // WAV sizes are 32-bit fields. Testing in 64 bits first means that the narrowing casts below
  // lose nothing.
  if (data_size > 0xFFFFFFFFull - kHeaderSize) throw std::runtime_error("sound too long for WAV");
  const std::uint16_t block_align = static_cast<std::uint16_t>(pcm.channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + data_size);
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 100 stereo frames make 400 data bytes,
  // 436 here and a file of 444.
  put32(out, static_cast<std::uint32_t>(kHeaderSize - 8 + data_size));
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // integer PCM
  put16(out, static_cast<std::uint16_t>(pcm.channels));
  put32(out, static_cast<std::uint32_t>(pcm.sample_rate));
  put32(out, static_cast<std::uint32_t>(pcm.sample_rate) * block_align);
  put16(out, block_align);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, static_cast<std::uint32_t>(data_size));
  // Samples take two bytes each, so the data length is even and needs no padding byte.
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

Pcm16 decode_wav(std::span<const std::uint8_t> bytes) {
  // The length test comes first, so the tags are never read past the end. The RIFF size field
  // itself is not checked.
  if (bytes.size() < 12 || !tag_is(bytes, 0, "RIFF") || !tag_is(bytes, 8, "WAVE")) {
    bad("no RIFF/WAVE header");
  }
  Pcm16 pcm;
  bool have_format = false;
  std::size_t at = 12;
  // A chunk header takes 8 bytes; fewer left over at the end are ignored.
  while (at + 8 <= bytes.size()) {
    const std::size_t size = get(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // Written as a subtraction because body + size could overflow where size_t is 32 bits; the
    // loop condition keeps body within the bytes.
    if (size > bytes.size() - body) bad("a chunk runs past the end of the file");
    if (tag_is(bytes, at, "fmt ")) {
      if (size < 16) bad("format chunk too short");
      if (get(bytes, body, 2) != 1) bad("not integer PCM");
      pcm.channels = static_cast<int>(get(bytes, body + 2, 2));
      pcm.sample_rate = static_cast<int>(get(bytes, body + 4, 4));
      if (pcm.channels < 1 || get(bytes, body + 14, 2) != 16) bad("not 16-bit samples");
      if (get(bytes, body + 12, 2) != std::uint32_t(pcm.channels) * 2) bad("wrong block size");
      have_format = true;
    } else if (tag_is(bytes, at, "data")) {
      // The frame check below needs the file's own channel count, not the default of 2.
      if (!have_format) bad("data before the format chunk");
      if (size % (2 * pcm.channels) != 0) bad("data is not a whole number of frames");
      pcm.samples.resize(size / 2);
      for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // The cast brings back the sign: 0xFFFF becomes -1.
        pcm.samples[i] = static_cast<std::int16_t>(get(bytes, body + 2 * i, 2));
      }
      return pcm;
    }
    // A 5-byte chunk takes 8 + 6 bytes in all. If the last padding byte is absent, `at` passes the
    // end and the loop stops.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  bad(have_format ? "no data chunk" : "no format chunk");
}

void write_wav(const std::filesystem::path& path, const Pcm16& pcm) {
  const std::vector<std::uint8_t> bytes = encode_wav(pcm);
  // Written beside the target and renamed, so an interrupted build leaves no half file.
  std::filesystem::path partial = path;
  // Appends to the whole name, so HS.wav becomes HS.wav.partial in the same folder, where a rename
  // need not copy data.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // One check covers opening, writing and flushing, because a failed stream stays failed. The
    // block then closes the file before the rename.
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

Pcm16 read_wav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // decode_wav sees only bytes, so the path is put in front of its message here.
  try {
    return decode_wav(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

}  // namespace sound
