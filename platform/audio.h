#pragma once
// Sound through SDL2_mixer. Sounds are WAV files "<folder>/<name>.wav", loaded on first
// use (or by preload()). A long one (the music) is streamed from its file instead, and
// one streamed sound plays at a time. With no audio device, or a sound file missing, the
// game plays silently: one debug line, never a failure.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class MixerAudio : public rt::Audio {
 public:
  MixerAudio(std::filesystem::path sounds_folder, rt::Log& log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  rt::ChannelPtr play(const std::string& sound, double start_ms = 0, int repeats = 0) override;
  bool has_device() const { return open_; }
  void preload();  // every sound of the folder, so the first play does not wait on disk

  // The mixer's state behind the channel handles; they outlive the mixer safely.
  struct Mixer;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;   // in memory
    _Mix_Music* music = nullptr;  // streamed
  };
  const Sound& sound(const std::string& name);
  int start(Mix_Chunk* chunk, double start_ms, int repeats);
  rt::ChannelPtr stream(_Mix_Music* music, const std::string& name, double start_ms, int repeats);

  std::filesystem::path folder_;
  rt::Log& log_;
  bool open_ = false;
  std::map<std::string, Sound> sounds_;  // neither: missing or unreadable (logged once)
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace platform
