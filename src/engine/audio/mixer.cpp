/*
 * Mixes looping music and short decoded sounds into blocks of stereo frames. `Mix` clears the
 * block, lets each voice add to it, and then clamps the sum and drops the voices that have ended.
 * `Skip` moves the music's position and fade by time alone; the stream catches up in the next
 * `AddTo`. A pointer from `FindMusic` holds only until the list of voices changes.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Crownspire {
namespace {

constexpr std::size_t MostSounds = 24;
/// Even a fade of no time takes this long, which keeps it from clicking.
constexpr float ShortestFade = 0.005f;

/// Adds the signal as it is between two frames.
void AddSample(AudioFrame& output, const std::vector<AudioFrame>& frames, double cursor, float gain) {
  // Reads the frame after the cursor too, so callers must make sure that there is one. At 2.25 the
  // result is three quarters of frame 2 and one quarter of frame 3.
  const auto index = static_cast<std::size_t>(cursor);
  const auto part = static_cast<float>(cursor - static_cast<double>(index));
  output.Left += gain * std::lerp(frames[index].Left, frames[index + 1].Left, part);
  output.Right += gain * std::lerp(frames[index].Right, frames[index + 1].Right, part);
}

}  // namespace

SoundClip::SoundClip(VorbisStream stream) : Rate(stream.Rate()) {
  while (stream.Decode(Frames)) continue;
  Frames.shrink_to_fit();
}

MusicVoice::MusicVoice(int id, VorbisStream stream, float volume, float fadeInSeconds)
    : id_(id), stream_(std::move(stream)), volume_(volume), fadeSpeed_(1 / std::max(fadeInSeconds, ShortestFade)) {}

void MusicVoice::Seek(double seconds) {
  // Wraps as the loop does: 130 seconds into a clip of 60 is 10. Negative and non-finite times
  // give the start.
  position_ = std::isfinite(seconds) && seconds > 0 ? std::fmod(seconds, stream_.Seconds()) : 0;
  mustSeek_ = true;
}

void MusicVoice::FadeOut(float seconds) {
  // The fade starts from the present level, so a voice at 0.5 that fades out over 2 seconds is
  // silent after 1.
  fadeSpeed_ = -1 / std::max(seconds, ShortestFade);
}

void MusicVoice::Skip(double seconds) {
  if (Paused) return;
  Advance(seconds);
  mustSeek_ = true;
}

void MusicVoice::AddTo(std::span<AudioFrame> output, float gain) {
  if (Paused) return;
  if (mustSeek_) {
    stream_.Seek(position_);
    buffered_.clear();
    cursor_ = 0;
    mustSeek_ = false;
  }
  const double step = stream_.Rate() / Mixer::Rate;
  const auto count = static_cast<double>(output.size());
  // The two extra frames cover the rounding down and the neighbour that `AddSample` reads. With
  // the cursor at 0.5, a step of 0.5 and 4 output frames, 4 are buffered; the last read is at 2.0
  // and uses frames 2 and 3.
  if (!Buffer(static_cast<std::size_t>(cursor_ + step * count) + 2)) return;

  // `Advance` moves `fade_` over the whole block at once, so the loop climbs the same slope frame
  // by frame from the old value.
  float fade = fade_;
  Advance(count / Mixer::Rate);
  for (AudioFrame& frame : output) {
    fade = std::clamp(fade + fadeSpeed_ / Mixer::Rate, 0.0f, 1.0f);
    AddSample(frame, buffered_, cursor_, gain * volume_ * fade);
    cursor_ += step;
  }
  const double played = std::floor(cursor_);
  buffered_.erase(buffered_.begin(), buffered_.begin() + static_cast<std::ptrdiff_t>(played));
  cursor_ -= played;
}

void MusicVoice::Advance(double seconds) {
  position_ = std::fmod(position_ + seconds, stream_.Seconds());
  fade_ = std::clamp(fade_ + fadeSpeed_ * static_cast<float>(seconds), 0.0f, 1.0f);
}

bool MusicVoice::Buffer(std::size_t frames) {
  while (buffered_.size() < frames) {
    if (stream_.Decode(buffered_)) continue;
    stream_.Seek(0);
    // A stream that gives nothing even from its start would keep this loop running forever.
    if (!stream_.Decode(buffered_)) return false;
  }
  return true;
}

int Mixer::PlayMusic(VorbisStream stream, float volume, float fadeInSeconds, float fadeOutSeconds) {
  for (MusicVoice& voice : music_) voice.FadeOut(fadeOutSeconds);
  // Paused voices end as soon as they are told to fade out, so they go here. The new voice also
  // starts at fade 0, but its speed is positive.
  DropEnded();
  return music_.emplace_back(++lastId_, std::move(stream), volume, fadeInSeconds).Id();
}

MusicVoice* Mixer::FindMusic(int id) {
  const auto voice = std::ranges::find(music_, id, &MusicVoice::Id);
  return voice != music_.end() ? &*voice : nullptr;
}

void Mixer::PlaySound(std::shared_ptr<const SoundClip> clip, float volume, float pitch) {
  // Written this way round, the test also turns away NaN. A step of 0 would never reach the clip's
  // end.
  if (!(pitch > 0)) return;
  if (sounds_.size() == MostSounds) sounds_.erase(sounds_.begin());
  const double step = pitch * clip->Rate / Rate;
  sounds_.push_back({std::move(clip), volume, step});
}

void Mixer::Mix(std::span<AudioFrame> output) {
  std::ranges::fill(output, AudioFrame());
  for (MusicVoice& voice : music_) voice.AddTo(output, MusicVolume);
  for (SoundVoice& voice : sounds_) {
    for (AudioFrame& frame : output) {
      // Tested before each frame, because `AddSample` needs a next one to read.
      if (voice.Ended()) break;
      AddSample(frame, voice.Clip->Frames, voice.Cursor, voice.Volume * SoundVolume);
      voice.Cursor += voice.Step;
    }
  }
  for (AudioFrame& frame : output) frame = {std::clamp(frame.Left, -1.0f, 1.0f), std::clamp(frame.Right, -1.0f, 1.0f)};
  DropEnded();
}

void Mixer::Skip(double seconds) {
  for (MusicVoice& voice : music_) voice.Skip(seconds);
  DropEnded();
}

void Mixer::DropEnded() {
  std::erase_if(music_, [](const MusicVoice& voice) { return voice.Ended(); });
  std::erase_if(sounds_, [](const SoundVoice& voice) { return voice.Ended(); });
}

}  // namespace Crownspire
