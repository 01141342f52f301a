#pragma once
// Sample buffers and the mixer. Samples are floats where 1.0 is full scale.

#include <cstddef>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;

  Stereo() = default;
  explicit Stereo(std::size_t frames) : left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
};

std::size_t frames_for(double seconds);
double seconds_of(std::size_t frames);
double db_to_gain(double db);
double gain_to_db(double gain);

// What happens to the part of a sound that runs past the end of the buffer: dropped, or
// continued from the start, so that a loop's last notes ring on into its first bar.
enum class Edge { clip, wrap };

// Adds `src` at frame `at`, placed by equal-power panning (-1 left, 0 centre, 1 right).
void mix_into(Stereo& dst, const Mono& src, std::size_t at, float gain, float pan,
              Edge edge = Edge::clip);
void mix_into(Stereo& dst, const Stereo& src, std::size_t at, float gain, Edge edge = Edge::clip);

void scale(Stereo& buffer, float gain);
float peak(const Stereo& buffer);
double rms(const Stereo& buffer);

// A short raised-cosine fade at each end so an effect starts and stops on silence.
void fade_ends(Stereo& buffer, double fade_in_s, double fade_out_s);

}  // namespace sound
