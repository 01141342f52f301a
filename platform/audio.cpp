#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kRate = 44100, kChannels = 16;
}

// Which play each mixer channel carries now: a handle stops its channel only while that
// channel still carries its own play, never a later sound that reused the channel.
struct MixerAudio::Mixer {
  std::vector<uint64_t> serial;  // per channel, bumped at every start on it
  // Chunks made for a play from a start position, freed once their channel is reused.
  std::vector<std::pair<Mix_Chunk*, std::vector<Uint8>>> owned;
  uint64_t next_serial = 1;
};

namespace {

class MixerChannel : public rt::Channel {
 public:
  MixerChannel(std::weak_ptr<MixerAudio::Mixer> mixer, int channel, uint64_t serial)
      : mixer_(std::move(mixer)), channel_(channel), serial_(serial) {}
  void stop() override {
    auto mixer = mixer_.lock();
    if (!mixer || mixer->serial[size_t(channel_)] != serial_) return;
    Mix_HaltChannel(channel_);
    mixer->serial[size_t(channel_)] = 0;  // this play is over for good
  }

 private:
  std::weak_ptr<MixerAudio::Mixer> mixer_;
  int channel_;
  uint64_t serial_;
};

// Bytes of one sample frame of the opened device.
int frame_bytes() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return SDL_AUDIO_BITSIZE(format) / 8 * channels;
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path sounds_folder, rt::Log& log)
    : folder_(std::move(sounds_folder)), log_(log), mixer_(std::make_shared<Mixer>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.debug(std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.debug(std::string("no audio device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  mixer_->serial.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [c, data] : mixer_->owned) Mix_FreeChunk(c);
  mixer_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& sound) {
  auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second;
  const auto file = folder_ / (sound + ".wav");
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) log_.debug("sound " + sound + " plays silently: " + Mix_GetError());
  return chunks_[sound] = c;
}

void MixerAudio::preload() {
  if (!open_) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".wav") chunk(entry.path().stem().string());
}

// Starts `c` on a free channel; from a start position the chunk is played rotated (the
// rest of it, then its start) and cut when the requested time has passed.
int MixerAudio::start(Mix_Chunk* c, double start_ms, int repeats) {
  const int fb = frame_bytes();
  const Uint32 frames = c->alen / Uint32(fb);
  const Uint32 skip = std::min(frames, Uint32(std::max(0.0, start_ms) * kRate / 1000.0));
  Mix_Chunk* play = c;
  std::vector<Uint8> rotated;
  if (skip > 0 && skip < frames) {
    rotated.assign(c->abuf + skip * Uint32(fb), c->abuf + c->alen);
    rotated.insert(rotated.end(), c->abuf, c->abuf + skip * Uint32(fb));
    play = Mix_QuickLoad_RAW(rotated.data(), Uint32(rotated.size()));
    if (!play) return -1;
    play->volume = c->volume;
  }
  int channel = Mix_PlayChannel(-1, play, repeats);
  if (channel < 0) {  // every channel busy: make room once
    mixer_->serial.resize(size_t(Mix_AllocateChannels(int(mixer_->serial.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, play, repeats);
  }
  if (play != c) {
    if (channel < 0) {
      Mix_FreeChunk(play);
      return -1;
    }
    const double ms = double(frames - skip + Uint64(repeats) * frames) * 1000.0 / kRate;
    Mix_ExpireChannel(channel, int(std::lround(ms)));
    mixer_->owned.emplace_back(play, std::move(rotated));
  }
  return channel;
}

rt::ChannelPtr MixerAudio::play(const std::string& sound, double start_ms, int repeats) {
  if (!open_) return std::make_shared<rt::Channel>();
  Mix_Chunk* c = chunk(sound);
  if (!c) return std::make_shared<rt::Channel>();
  // Chunks of earlier plays from a start position, on channels that are free now.
  std::erase_if(mixer_->owned, [](auto& o) {
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == o.first) return false;
    Mix_FreeChunk(o.first);
    return true;
  });
  const int channel = start(c, start_ms, std::max(0, repeats));
  if (channel < 0) {
    log_.debug("sound " + sound + " not played: " + Mix_GetError());
    return std::make_shared<rt::Channel>();
  }
  const uint64_t serial = mixer_->next_serial++;
  mixer_->serial[size_t(channel)] = serial;
  return std::make_shared<MixerChannel>(mixer_, channel, serial);
}

}  // namespace platform
