/*
 * Plays a recorded tone through the mixer and measures the loudest sample of each stretch. Time
 * passes just as frames are mixed or skipped, so every check depends on the stretches taken before
 * it.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Crownspire {
namespace {

/// Half a second of a tone at level 0.5, then half a second of silence, at half the mixer's rate.
VorbisStream Tone() {
  return VorbisStream(FIXTURES "/tone.ogg");
}

/// The loudest moment of the next stretch of time.
float Peak(Mixer& mixer, double seconds) {
  std::vector<AudioFrame> frames(static_cast<std::size_t>(seconds * Mixer::Rate));
  mixer.Mix(frames);
  float peak = 0;
  for (const AudioFrame& frame : frames) peak = std::max(peak, std::abs(frame.Right));
  return peak;
}

TEST(Mixer, MusicSeeksLoopsAndPauses) {
  Mixer mixer;
  mixer.MusicVolume = 0.5f;
  MusicVoice& voice = *mixer.FindMusic(mixer.PlayMusic(Tone(), 1, 0, 0));
  // From 0.6 to 0.9 the recording is silent. The next stretch passes its end at 1.0 and runs on to
  // 0.2 in the tone, whose peak is 0.5 * 0.5 = 0.25.
  voice.Seek(0.6);
  EXPECT_NEAR(Peak(mixer, 0.3), 0, 0.02);
  EXPECT_NEAR(Peak(mixer, 0.3), 0.25, 0.04);
  EXPECT_NEAR(voice.Position(), 0.2, 0.001);

  voice.Paused = true;
  EXPECT_EQ(Peak(mixer, 0.1), 0);
  voice.Paused = false;
  mixer.Skip(0.4);
  EXPECT_NEAR(voice.Position(), 0.6, 0.001);
  EXPECT_NEAR(Peak(mixer, 0.1), 0, 0.02);
}

TEST(Mixer, NewMusicFadesTheOldOut) {
  Mixer mixer;
  const int old = mixer.PlayMusic(Tone(), 1, 0, 0);
  mixer.Skip(0.05);
  // The new music has volume 0, so what is heard is the old one, at half its level of 0.5 midway
  // through the fade.
  const int next = mixer.PlayMusic(Tone(), 0, 0.4f, 0.4f);
  mixer.Skip(0.2);
  EXPECT_NEAR(Peak(mixer, 0.02), 0.25, 0.04);
  mixer.Skip(0.2);
  EXPECT_EQ(mixer.FindMusic(old), nullptr);
  EXPECT_NE(mixer.FindMusic(next), nullptr);
}

TEST(Mixer, AHigherPitchEndsSoonerAndManySoundsStayInRange) {
  Mixer mixer;
  const auto clip = std::make_shared<SoundClip>(Tone());
  // Five tones of 0.5 add up to 2.5 and are held at 1. At double pitch the tone is over after a
  // quarter of a second.
  for (int count = 0; count < 5; ++count) mixer.PlaySound(clip, 1, 2);
  EXPECT_EQ(Peak(mixer, 0.3), 1);
  EXPECT_NEAR(Peak(mixer, 1), 0, 0.05);
}

}  // namespace
}  // namespace Crownspire
