/*
 * Wraps libvorbisfile: the constructor opens the file and reads its rate and length, and each
 * `Decode` continues from where the last one or a `Seek` left off.
 */
#include "engine/audio/vorbis_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace Crownspire {

VorbisStream::VorbisStream(const std::string& path) {
  // Held without `Closer` until it is open, since a failed open leaves nothing to clear.
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) throw std::runtime_error("Can't decode " + path);
  file_.reset(file.release());
  rate_ = static_cast<double>(ov_info(file_.get(), -1)->rate);
  seconds_ = ov_time_total(file_.get(), -1);
  if (seconds_ <= 0) throw std::runtime_error("No sound in " + path);
}

void VorbisStream::Seek(double seconds) {
  ov_time_seek(file_.get(), seconds);
}

bool VorbisStream::Decode(std::vector<AudioFrame>& frames) {
  constexpr int MostFrames = 2048;
  float** channels = nullptr;
  const long count = ov_read_float(file_.get(), &channels, MostFrames, nullptr);
  if (count <= 0) return false;
  // With one channel, both sides read channel 0; channels past the second are not used.
  const int right = ov_info(file_.get(), -1)->channels > 1 ? 1 : 0;
  for (long index = 0; index < count; ++index) frames.push_back({channels[0][index], channels[right][index]});
  return true;
}

void VorbisStream::Closer::operator()(OggVorbis_File* file) const {
  // This frees what the decoder holds and closes the file, but not the struct itself.
  ov_clear(file);
  delete file;
}

}  // namespace Crownspire
