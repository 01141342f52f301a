/*
 * Checks the WAV code from both sides: the exact bytes the encoder lays down, and what the decoder
 * accepts or refuses. A small three-frame sound feeds most tests, and the malformed cases each
 * spoil a good encoding of it, so the bytes come from the encoder under test. The last test covers
 * the step before encoding, from float stereo to 16-bit samples.
 */
#include "sound/wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace sound {
namespace {

// Little-endian. The top byte is made unsigned before its shift, because a byte of 128 or more
// moved up 24 bits does not fit a signed int.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8;
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

// Six interleaved samples make three stereo frames; they include zero, both extremes in use and
// odd values of either sign.
Pcm16 three_frames() {
  Pcm16 pcm;
  pcm.samples = {0, -1, 32767, -32767, 1234, -4321};
  return pcm;
}

TEST(Wav, HeaderDescribesStereo16BitAt44100) {
  const auto bytes = encode_wav(three_frames());
  // A 44-byte header, then six samples of two bytes.
  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(tag(bytes, 0), "RIFF");
  // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
  EXPECT_EQ(u32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(tag(bytes, 8), "WAVE");
  EXPECT_EQ(tag(bytes, 12), "fmt ");
  EXPECT_EQ(u32(bytes, 16), 16u);
  EXPECT_EQ(u16(bytes, 20), 1u);       // integer PCM
  EXPECT_EQ(u16(bytes, 22), 2u);       // channels
  EXPECT_EQ(u32(bytes, 24), 44100u);   // frames a second
  EXPECT_EQ(u32(bytes, 28), 176400u);  // bytes a second
  EXPECT_EQ(u16(bytes, 32), 4u);       // bytes a frame
  EXPECT_EQ(u16(bytes, 34), 16u);      // bits a sample
  EXPECT_EQ(tag(bytes, 36), "data");
  EXPECT_EQ(u32(bytes, 40), 12u);
  EXPECT_EQ(u16(bytes, 44 + 4), 32767u);  // little-endian samples, left first
  // -32767 in two's complement.
  EXPECT_EQ(u16(bytes, 44 + 6), 0x8001u);
}

TEST(Wav, FileRoundTrip) {
  const auto path = std::filesystem::path(testing::TempDir()) / "bramble_roundtrip.wav";
  write_wav(path, three_frames());
  const Pcm16 back = read_wav(path);
  EXPECT_EQ(back.sample_rate, 44100);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.frames(), 3u);
  EXPECT_EQ(back.samples, three_frames().samples);
  std::filesystem::remove(path);
}

TEST(Wav, ReadsPastChunksItDoesNotKnow) {
  auto bytes = encode_wav(three_frames());
  // A 3-byte "LIST" chunk, padded to 4, between the format and the data.
  const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 36 is where the format chunk ends: 12 bytes of RIFF header, 8 of chunk header and 16 of
  // format.
  bytes.insert(bytes.begin() + 36, std::begin(list), std::end(list));
  EXPECT_EQ(decode_wav(bytes).samples, three_frames().samples);
}

TEST(Wav, MalformedFilesAreRefused) {
  const auto good = encode_wav(three_frames());
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
  };
  // Every case starts from its own copy of the good bytes. The last one renames the format chunk,
  // so the data chunk turns up before any format is known.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"not RIFF", [](auto& b) { b[0] = 'X'; }},
      {"not WAVE", [](auto& b) { b[8] = 'X'; }},
      {"float samples", [](auto& b) { b[20] = 3; }},
      {"8-bit samples", [](auto& b) { b[34] = 8; }},
      {"block size wrong", [](auto& b) { b[32] = 3; }},
      {"data runs past the end", [](auto& b) { b.resize(b.size() - 2); }},
      {"half a frame",
       [](auto& b) {
         // Ten bytes are two and a half frames of four bytes. The stated size and the bytes
         // present agree, leaving the split frame as the thing to refuse.
         b[40] = 10;
         b.resize(44 + 10);
       }},
      {"no data chunk", [](auto& b) { b.resize(36); }},
      {"data before format", [](auto& b) { std::memcpy(&b[12], "junk", 4); }},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    c.spoil(bytes);
    EXPECT_THROW(decode_wav(bytes), std::runtime_error) << c.what;
  }
}

TEST(Wav, MissingFileNamesItsPath) {
  try {
    read_wav("/nonexistent/bramble/song1.wav");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/bramble/song1.wav"), std::string::npos);
  }
  EXPECT_THROW(write_wav("/nonexistent/bramble/song1.wav", three_frames()), std::runtime_error);
}

TEST(Wav, QuantisingRoundsAndStaysOffFullScale) {
  Stereo s(3);
  s.left = {0.5f, 1.5f, -2.0f};
  s.right = {-0.25f, 1.0f, 1e-6f};
  const Pcm16 pcm = to_pcm16(s);
  // Samples alternate left and right. 0.5 scales to 16383.5 and rounds to 16384, -0.25 to -8191.75
  // and -8192. Values beyond 1 are held at 32767 or -32767, so -32768 does not appear.
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{16384, -8192, 32767, 32767, -32767, 0}));
}

}  // namespace
}  // namespace sound
