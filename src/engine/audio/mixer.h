#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/vorbis_stream.h"

namespace Crownspire {

/// A short clip, decoded whole.
struct SoundClip {
  explicit SoundClip(VorbisStream stream);

  std::vector<AudioFrame> Frames;
  double Rate;
};

/// A looping piece of music with its fades.
class MusicVoice {
 public:
  MusicVoice(int id, VorbisStream stream, float volume, float fadeInSeconds);

  int Id() const { return id_; }
  double Position() const { return position_; }
  void Seek(double seconds);
  void FadeOut(float seconds);
  bool Ended() const { return fadeSpeed_ < 0 && (fade_ <= 0 || Paused); }

  /// Moves on without being heard.
  void Skip(double seconds);
  void AddTo(std::span<AudioFrame> output, float gain);

  bool Paused = false;

 private:
  void Advance(double seconds);
  bool Buffer(std::size_t frames);

  int id_;
  VorbisStream stream_;
  float volume_;
  float fade_ = 0;
  float fadeSpeed_;
  double position_ = 0;
  /// Set when the stream no longer stands at the position.
  bool mustSeek_ = false;
  std::vector<AudioFrame> buffered_;
  double cursor_ = 0;
};

/// Adds all that is playing into one stereo signal. It knows no device and no threads.
class Mixer {
 public:
  static constexpr int Rate = 44100;

  /// Fades the other music out, and returns the new voice's id.
  int PlayMusic(VorbisStream stream, float volume, float fadeInSeconds, float fadeOutSeconds);
  /// Null once it has faded out.
  MusicVoice* FindMusic(int id);
  void PlaySound(std::shared_ptr<const SoundClip> clip, float volume, float pitch);

  void Mix(std::span<AudioFrame> output);
  /// Lets time pass for the music without decoding it.
  void Skip(double seconds);

  float MusicVolume = 1;
  float SoundVolume = 1;

 private:
  struct SoundVoice {
    std::shared_ptr<const SoundClip> Clip;
    float Volume;
    double Step;
    double Cursor = 0;

    bool Ended() const { return Cursor + 1 >= static_cast<double>(Clip->Frames.size()); }
  };

  void DropEnded();

  std::vector<MusicVoice> music_;
  std::vector<SoundVoice> sounds_;
  int lastId_ = 0;
};

}  // namespace Crownspire
