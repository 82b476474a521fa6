#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "base/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/audio/mixer.h"

namespace Crownspire {
namespace {

/// A device, or why there is none.
struct Opened {
  SDL_AudioDeviceID Device = 0;
  std::string Error;
};

struct State {
  Mixer Voices;
  SDL_AudioDeviceID Device = 0;
  /// Opening a device can take a tenth of a second, which the launch doesn't wait for. Until it is taken, the game
  /// plays as a silent one.
  std::future<Opened> Opening;
  bool Suspended = false;
  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> Sounds;
  std::set<std::string, std::less<>> BadClips;
  Signal<std::string_view> SoundPlayed;
};

State state;
/// Guards the mixer, which the device's thread reads.
std::mutex mixerMutex;

void FillDevice(void*, Uint8* bytes, int size) {
  const std::scoped_lock lock(mixerMutex);
  state.Voices.Mix({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful of its own on a machine without a sound card, where our one warning says it all.
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* const library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library != nullptr ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler != nullptr) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

std::optional<VorbisStream> OpenClip(std::string_view clip) {
  if (state.BadClips.contains(clip)) return std::nullopt;
  try {
    const auto bundle = AssetBundle::Open("audio");
    if (const auto path = bundle ? bundle->Locate(std::string(clip) + ".ogg") : std::nullopt)
      return VorbisStream(*path);
    Log::Error("Unknown audio clip: {}", clip);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
  state.BadClips.emplace(clip);
  return std::nullopt;
}

Opened OpenDevice() {
  SilenceAlsa();
  SDL_AudioSpec wanted{};
  wanted.freq = Mixer::Rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = FillDevice;
  // The error is kept by thread, so it is read here.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {.Error = SDL_GetError()};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0) return {.Device = device};
  Opened failed{.Error = SDL_GetError()};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return failed;
}

/// Takes the device once it is open; with `wait`, waits for it.
void TakeDevice(bool wait) {
  if (!state.Opening.valid()) return;
  if (!wait && state.Opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const Opened opened = state.Opening.get();
  state.Device = opened.Device;
  if (state.Device == 0) {
    Log::Warning("No sound device, so the game will be silent: {}", opened.Error);
    return;
  }
  // A device starts paused.
  if (!state.Suspended) SDL_PauseAudioDevice(state.Device, 0);
}

/// Runs the action on a track's voice, and tells whether there still is one.
template <class Action>
bool WithVoice(int id, Action action) {
  const std::scoped_lock lock(mixerMutex);
  MusicVoice* voice = state.Voices.FindMusic(id);
  if (voice != nullptr) action(*voice);
  return voice != nullptr;
}

}  // namespace

bool MusicTrack::IsAlive() const {
  return WithVoice(id_, [](const MusicVoice&) {});
}

bool MusicTrack::IsPlaying() const {
  bool playing = false;
  WithVoice(id_, [&](const MusicVoice& voice) { playing = !voice.Paused; });
  return playing;
}

float MusicTrack::Position() const {
  double position = 0;
  WithVoice(id_, [&](const MusicVoice& voice) { position = voice.Position(); });
  return static_cast<float>(position);
}

void MusicTrack::SetPosition(float seconds) const {
  WithVoice(id_, [&](MusicVoice& voice) { voice.Seek(seconds); });
}

void MusicTrack::Pause() const {
  WithVoice(id_, [](MusicVoice& voice) { voice.Paused = true; });
}

void MusicTrack::Resume() const {
  WithVoice(id_, [](MusicVoice& voice) { voice.Paused = false; });
}

void Audio::Open(Output output) {
  Close();
  if (output == Output::Silent) return;
  try {
    state.Opening = std::async(std::launch::async, OpenDevice);
  } catch (const std::system_error&) {
    std::promise<Opened> opened;
    opened.set_value(OpenDevice());
    state.Opening = opened.get_future();
  }
}

void Audio::Close() {
  TakeDevice(true);
  if (state.Device != 0) {
    SDL_CloseAudioDevice(state.Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  state = State();
}

void Audio::Update(float seconds) {
  TakeDevice(false);
  if (state.Device == 0 && !state.Suspended) state.Voices.Skip(seconds);
}

void Audio::SetSuspended(bool suspended) {
  state.Suspended = suspended;
  if (state.Device != 0) SDL_PauseAudioDevice(state.Device, suspended ? 1 : 0);
}

MusicTrack Audio::PlayMusic(std::string_view clip, float volume, float fadeInSeconds, float fadeOutSeconds) {
  std::optional<VorbisStream> stream = OpenClip(clip);
  const std::scoped_lock lock(mixerMutex);
  const int id = stream ? state.Voices.PlayMusic(std::move(*stream), volume, fadeInSeconds, fadeOutSeconds) : 0;
  return {id, std::string(clip)};
}

void Audio::PlaySound(std::string_view clip, float volume, float pitch) {
  state.SoundPlayed.Emit(clip);
  auto sound = state.Sounds.find(clip);
  if (sound == state.Sounds.end()) {
    // A silent game opens the clip too, so that a wrong name shows up in tests.
    std::optional<VorbisStream> stream = OpenClip(clip);
    const bool audible = stream && state.Device != 0;
    // Until the device is taken, it is not known whether the clip will be heard.
    if (!audible && state.Opening.valid()) return;
    sound = state.Sounds.emplace(clip, audible ? std::make_shared<SoundClip>(std::move(*stream)) : nullptr).first;
  }
  const std::scoped_lock lock(mixerMutex);
  if (sound->second) state.Voices.PlaySound(sound->second, volume, pitch);
}

Signal<std::string_view>& Audio::SoundPlayed() {
  return state.SoundPlayed;
}

float Audio::MusicVolume() {
  return state.Voices.MusicVolume;
}

void Audio::SetMusicVolume(float volume) {
  const std::scoped_lock lock(mixerMutex);
  state.Voices.MusicVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::SoundVolume() {
  return state.Voices.SoundVolume;
}

void Audio::SetSoundVolume(float volume) {
  const std::scoped_lock lock(mixerMutex);
  state.Voices.SoundVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace Crownspire
