#pragma once
// 16-bit PCM and the WAV files the game's audio layer loads.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "sound/stereo.h"

namespace sound {

struct Pcm16 {
  int sample_rate = kSampleRate;
  int channels = 2;
  std::vector<std::int16_t> samples;  // interleaved, left first
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Rounds to 16 bits; samples are clamped to +-32767, so none sits at full scale.
Pcm16 to_pcm16(const Stereo& buffer);

std::vector<std::uint8_t> encode_wav(const Pcm16& pcm);
// Reads a 16-bit PCM WAV; throws std::runtime_error naming what is wrong with it.
Pcm16 decode_wav(std::span<const std::uint8_t> bytes);

// Both throw std::runtime_error with the path when the file cannot be written or read.
void write_wav(const std::filesystem::path& path, const Pcm16& pcm);
Pcm16 read_wav(const std::filesystem::path& path);

}  // namespace sound
