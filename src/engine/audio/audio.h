#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"

namespace Crownspire {

/// A handle to a piece of music. Once the track has faded out it is no longer alive, and these calls do nothing.
class MusicTrack {
 public:
  MusicTrack() = default;
  MusicTrack(int id, std::string clip) : id_(id), clip_(std::move(clip)) {}

  const std::string& Clip() const { return clip_; }
  bool IsAlive() const;
  bool IsPlaying() const;

  /// In seconds from the clip's start.
  float Position() const;
  void SetPosition(float seconds) const;

  void Pause() const;
  /// Plays on from where the track is.
  void Resume() const;

 private:
  int id_ = 0;
  std::string clip_;
};

/// Music and one-shot sounds. The clip "click" is the file click.ogg of the bundle "audio"; a missing one is logged
/// once and stays silent.
namespace Audio {

enum class Output { Device, Silent };

/// A machine without a sound device gives a warning and goes on silently. Until this call, the output is silent. The
/// device opens on a worker thread, and is heard from the first `Update` after it is open.
void Open(Output output);
void Close();
/// Call it every frame: it moves the tracks on when no device does.
void Update(float seconds);
/// Holds everything still, as while the window is minimised.
void SetSuspended(bool suspended);

/// Starts a looping track that outlives scenes, and fades out the music that was playing.
MusicTrack PlayMusic(std::string_view clip, float volume, float fadeInSeconds, float fadeOutSeconds);
/// A pitch of 2 is an octave higher.
void PlaySound(std::string_view clip, float volume = 1, float pitch = 1);
/// Names each sound as it is asked for, whether or not it can be heard.
Signal<std::string_view>& SoundPlayed();

/// The player's volumes, from 0 to 1, by which each track's or sound's own is multiplied.
float MusicVolume();
void SetMusicVolume(float volume);
float SoundVolume();
void SetSoundVolume(float volume);

}  // namespace Audio
}  // namespace Crownspire
