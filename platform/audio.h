#pragma once
// Sound through SDL2_mixer. Sounds are WAV files "<folder>/<name>.wav", loaded on first
// use (or by preload()). With no audio device, or a sound file missing, the game plays
// silently: one debug line, never a failure.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

struct Mix_Chunk;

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
  Mix_Chunk* chunk(const std::string& sound);
  int start(Mix_Chunk* chunk, double start_ms, int repeats);

  std::filesystem::path folder_;
  rt::Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: missing or unreadable (logged once)
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace platform
