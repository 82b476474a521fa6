#pragma once

#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace Crownspire {

/// One moment of stereo sound.
struct AudioFrame {
  float Left = 0;
  float Right = 0;
};

/// An Ogg Vorbis file that is decoded piece by piece. Mono comes out on both sides.
class VorbisStream {
 public:
  /// Throws when the file can't be read or holds no sound.
  explicit VorbisStream(const std::string& path);

  /// Frames a second.
  double Rate() const { return rate_; }
  double Seconds() const { return seconds_; }

  void Seek(double seconds);
  /// Appends the next piece; false at the end.
  bool Decode(std::vector<AudioFrame>& frames);

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Closer> file_;
  double rate_ = 0;
  double seconds_ = 0;
};

}  // namespace Crownspire
