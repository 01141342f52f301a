#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kRate = 44100, kChannels = 16;
constexpr std::uintmax_t kStreamedBytes = 2u << 20;  // longer than about 12 s of CD sound
}  // namespace

// Which play each mixer channel carries now: a handle stops its channel only while that
// channel still carries its own play, never a later sound that reused the channel.
struct MixerAudio::Mixer {
  std::vector<uint64_t> serial;  // per channel, bumped at every start on it
  uint64_t music_serial = 0;     // the streamed sound's, alike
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

class MusicChannel : public rt::Channel {
 public:
  MusicChannel(std::weak_ptr<MixerAudio::Mixer> mixer, uint64_t serial)
      : mixer_(std::move(mixer)), serial_(serial) {}
  void stop() override {
    auto mixer = mixer_.lock();
    if (!mixer || mixer->music_serial != serial_) return;
    Mix_HaltMusic();
    mixer->music_serial = 0;
  }

 private:
  std::weak_ptr<MixerAudio::Mixer> mixer_;
  uint64_t serial_;
};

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
  Mix_HaltMusic();
  for (auto& [name, s] : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  for (auto& [c, data] : mixer_->owned) Mix_FreeChunk(c);
  mixer_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerAudio::Sound& MixerAudio::sound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second;
  const auto file = folder_ / (name + ".wav");
  std::error_code ec;
  Sound s;
  if (std::filesystem::file_size(file, ec) > kStreamedBytes && !ec)
    s.music = Mix_LoadMUS(file.c_str());
  else
    s.chunk = Mix_LoadWAV(file.c_str());
  if (!s.chunk && !s.music) log_.debug("sound " + name + " plays silently: " + Mix_GetError());
  return sounds_[name] = s;
}

void MixerAudio::preload() {
  if (!open_) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".wav") sound(entry.path().stem().string());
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

// The streamed sound: a new one takes over from the one playing.
rt::ChannelPtr MixerAudio::stream(_Mix_Music* music, const std::string& name, double start_ms,
                                  int repeats) {
  // Plays `repeats + 1` times through; from a start position only the first time.
  const int loops = repeats + 1 > 1 ? repeats + 1 : 1;
  if (Mix_FadeInMusicPos(music, loops, 0, std::max(0.0, start_ms) / 1000.0) != 0) {
    log_.debug("sound " + name + " not played: " + Mix_GetError());
    return std::make_shared<rt::Channel>();
  }
  mixer_->music_serial = mixer_->next_serial++;
  return std::make_shared<MusicChannel>(mixer_, mixer_->music_serial);
}

rt::ChannelPtr MixerAudio::play(const std::string& name, double start_ms, int repeats) {
  if (!open_) return std::make_shared<rt::Channel>();
  const Sound& s = sound(name);
  if (s.music) return stream(s.music, name, start_ms, std::max(0, repeats));
  Mix_Chunk* c = s.chunk;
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
    log_.debug("sound " + name + " not played: " + Mix_GetError());
    return std::make_shared<rt::Channel>();
  }
  const uint64_t serial = mixer_->next_serial++;
  mixer_->serial[size_t(channel)] = serial;
  return std::make_shared<MixerChannel>(mixer_, channel, serial);
}

}  // namespace platform
