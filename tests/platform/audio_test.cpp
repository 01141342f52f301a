/*
 * Plays short silent WAV files through MixerAudio and asks SDL_mixer directly what is sounding, so
 * a handle is judged by the mixer's own state and not by what the class reports. The fixture
 * writes two three-second sounds into a scratch folder before each test and gathers the log in
 * memory. The handle tests share one order: play, note the channel or stream, stop, play something
 * else, then stop the spent handle again. Apart from the test without a device, they need SDL to
 * open one.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "runtime/fakes.h"
#include "tests/scratch_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A silent 16-bit stereo WAV of `ms` milliseconds.
void write_wav(const fs::path& file, int ms) {
  // 3000 ms gives 132300 frames and, at 4 bytes a frame, 529200 bytes. The product is 32-bit and
  // wraps for sounds beyond about 97 seconds.
  const uint32_t frames = 44100u * uint32_t(ms) / 1000u, data = frames * 4;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus the samples.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
  out.write("data", 4);
  u32(data);
  std::vector<char> zeros(data);
  out.write(zeros.data(), zeros.size());
}

struct AudioTest : ::testing::Test {
  testing_support::ScratchDir scratch{"bramble-sounds"};
  const fs::path dir = scratch.path();
  rt::fakes::FakeLog log;
  void SetUp() override {
    write_wav(dir / "song1.wav", 3000);
    write_wav(dir / "CS.wav", 3000);
  }
  int debug_lines_with(const std::string& word) const {
    return int(std::count_if(log.lines.begin(), log.lines.end(), [&](auto& l) {
      return l.starts_with("debug: ") && l.find(word) != l.npos;
    }));
  }
  // The mixer channel playing now, if exactly one is.
  static int only_playing_channel() {
    int found = -1, count = 0;
    // Asking for -1 channels changes nothing and returns how many there are.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
      if (Mix_Playing(c)) found = c, ++count;
    return count == 1 ? found : -1;
  }
};

TEST_F(AudioTest, WithoutAnAudioDeviceTheGamePlaysSilently) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied, because setting the variable may invalidate the pointer just read.
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  {
    // The inner scope destroys the audio before the driver's name is put back.
    MixerAudio audio(dir, log);
    EXPECT_FALSE(audio.has_device());
    auto channel = audio.play("song1", 0, 9999);
    ASSERT_TRUE(channel);
    channel->stop();
    channel->stop();
    audio.play_effect("CS");
    audio.preload();
    EXPECT_EQ(debug_lines_with("silently"), 1) << "one line says so, once";
  }
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST_F(AudioTest, AMissingSoundPlaysSilentlyWithOneDebugLine) {
  MixerAudio audio(dir, log);
  ASSERT_TRUE(audio.has_device()) << "the tests run with SDL_AUDIODRIVER=dummy";
  audio.play("HS");
  audio.play("HS");
  EXPECT_EQ(debug_lines_with("HS"), 1);
  EXPECT_EQ(only_playing_channel(), -1);
}

TEST_F(AudioTest, AStoppedPlaysHandleLeavesALaterSoundOnItsChannelAlone) {
  MixerAudio audio(dir, log);
  ASSERT_TRUE(audio.has_device());
  auto music = audio.play("song1", 0, 9999);
  const int channel = only_playing_channel();
  ASSERT_GE(channel, 0);
  music->stop();
  EXPECT_FALSE(Mix_Playing(channel));
  auto click = audio.play("CS");
  ASSERT_EQ(only_playing_channel(), channel) << "the freed channel is taken again";
  music->stop();  // the old handle: its play is over
  EXPECT_TRUE(Mix_Playing(channel));
  click->stop();
  EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(AudioTest, APlayFromAStartPositionStopsLikeAnyOther) {
  MixerAudio audio(dir, log);
  ASSERT_TRUE(audio.has_device());
  // Starts halfway into the three-second sound.
  auto music = audio.play("song1", 1500, 2);
  const int channel = only_playing_channel();
  ASSERT_GE(channel, 0);
  music->stop();
  EXPECT_EQ(only_playing_channel(), -1);
  // Its chunk is freed once the channel is reused; the new play is unaffected.
  audio.play("CS");
  EXPECT_EQ(only_playing_channel(), channel);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(AudioTest, LongSoundsAreStreamedOneAtATimeAndOldHandlesLeaveTheNewOneAlone) {
  // The fixture's 3-second sounds go to a mixer channel and these 13-second ones to the music
  // stream, so the limit lies somewhere between.
  write_wav(dir / "long1.wav", 13000);
  write_wav(dir / "long2.wav", 13000);
  MixerAudio audio(dir, log);
  ASSERT_TRUE(audio.has_device());
  auto first = audio.play("long1", 0, 9999);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(only_playing_channel(), -1) << "streamed, not on a mixer channel";
  auto second = audio.play("long2", 2000, 1);
  first->stop();
  EXPECT_TRUE(Mix_PlayingMusic()) << "the new sound took over; the old handle is spent";
  second->stop();
  EXPECT_FALSE(Mix_PlayingMusic());
  auto third = audio.play("long1");
  // There is just one music stream, so a spent handle that halted it blindly would silence the
  // third sound.
  second->stop();
  EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace platform
