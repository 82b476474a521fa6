/*
 * Finds pictures by name in a bundle described by an index file, and turns them into texture
 * regions when they are drawn. Sprites share their data with the bundle, so a handle outlives a
 * change of bundle. A request for a region picks how often to halve the picture for its drawn
 * size, and loads that copy if its texture is gone. Loading takes the result of a worker thread if
 * one was started, or decodes on the spot, then hands the texels to an atlas or a texture of their
 * own. A band of a taller picture loads nothing itself and cuts its part out of the whole one's
 * region.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/render/read_ahead.h"
#include "engine/render/sprite_data.h"

namespace Crownspire {
namespace {

/// Plain filtering copes with up to about 1.8 texels across a pixel.
constexpr float MostTexelsPerPixel = 1.8f * 1.8f;

// The transparent comparison lets a `string_view` be looked up without making a string of it.
std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> bundle;
std::string bundleFolder;

std::shared_ptr<SpriteData> ReadEntry(const std::string& folder, const std::vector<std::string>& smaller,
                                      const std::string& name, const Json& entry) {
  auto data = std::make_shared<SpriteData>();
  data->Name = name;
  data->File = folder + "/" + name + ".png";
  for (const std::string& other : smaller) data->SmallerFiles.push_back(other + "/" + name + ".png");
  data->Size = {entry["width"].AsFloat(), entry["height"].AsFloat()};
  data->Repeats = entry["repeat"].Or(false);
  // A list of any other length leaves the default, the centre; the border below is treated
  // likewise.
  if (const auto pivot = entry["pivot"].AsList<float>(); pivot.size() == 2) data->Pivot = {pivot[0], pivot[1]};
  if (const auto edge = entry["border"].AsList<float>(); edge.size() == 4) {
    data->Border = {edge[0], edge[1], edge[2], edge[3]};
  }
  return data;
}

}  // namespace

// The pointer leads into this object: a later call for a band overwrites the region, and a copy's
// region holds only while its texture lives.
const TextureRegion* SpriteData::RegionFor(float pixelArea) {
  if (Whole) {
    // The whole picture covers as many times the area as it has bands: one of 4 bands drawn on
    // 5000 pixels asks for the whole at 20000.
    const TextureRegion* whole = Whole->RegionFor(pixelArea * static_cast<float>(Bands));
    if (whole == nullptr) return nullptr;
    bandRegion_ = *whole;
    const float height = whole->Uv.Size().Y / static_cast<float>(Bands);
    // Counted from Max.Y, the top edge. Of 4 bands, band 0 takes the quarter next to Max.Y and
    // band 3 the one next to Min.Y.
    const float bottom = whole->Uv.Max.Y - height * static_cast<float>(Band + 1);
    bandRegion_.Uv = {{whole->Uv.Min.X, bottom}, {whole->Uv.Max.X, bottom + height}};
    return &bandRegion_;
  }
  // Before the first load the full size is 0x0, which gives 0 halvings and so an empty copy that
  // triggers the load. A failure is kept in `broken_`, so a bad file isn't tried again at each
  // drawing.
  if (!broken_ && copies_[HalvingsFor(pixelArea)].Life.expired()) {
    broken_ = !Log::Guarded("loading a sprite", [&] { Load(pixelArea); });
  }
  // The halvings are worked out anew, because loading may just have set the full size.
  return broken_ ? nullptr : &copies_[HalvingsFor(pixelArea)].Region;
}

int SpriteData::HalvingsFor(float pixelArea) const {
  return HalvingsFor(fullSize_, Bands, pixelArea, Textures::LargestSide());
}

// A picture of 1024x1024 drawn on 40000 pixels may have up to 129600 texels. It has 1048576, then
// 262144, then 65536, so it is halved twice. The result is an index into `copies_`, hence the cap
// at 4 halvings, even if the picture is still too big then.
int SpriteData::HalvingsFor(Extent full, int bands, std::optional<float> pixelArea, int largestSide) {
  const auto tooBig = [&] { return largestSide > 0 && std::max(full.first, full.second) > largestSide; };
  float area = static_cast<float>(full.first) * static_cast<float>(full.second);
  const auto tooDense = [&] { return pixelArea && area > *pixelArea * MostTexelsPerPixel; };
  int halvings = 0;
  for (; halvings < Copies - 1 && (tooBig() || tooDense()); ++halvings) {
    full = Texels::HalvedSize(full.first, full.second, bands);
    area /= 4;
  }
  return halvings;
}

// With a limit of 2048, 5000x3000 becomes 2500x1500 and then 1250x750.
SpriteData::Extent SpriteData::Fitted(Extent full, int bands, int largestSide) {
  for (int halvings = HalvingsFor(full, bands, std::nullopt, largestSide); halvings > 0; --halvings) {
    full = Texels::HalvedSize(full.first, full.second, bands);
  }
  return full;
}

/// With no area, at full size, or as much smaller as the graphics driver needs. No picture when the file is unreadable.
SpriteData::Decoded SpriteData::Decode(const std::string& file, const std::string& bytes,
                                       const std::vector<std::string>& smaller, float pixelArea, int bands,
                                       int largestSide) {
  // `own` holds the bytes that the views below point into when none were read ahead. A file that
  // can't be read gives an empty string, a size of 0x0 and in the end no picture.
  const std::string own = bytes.empty() ? Files::Read(file).value_or("") : std::string();
  const std::string_view original = bytes.empty() ? own : bytes;
  std::string_view png = original;
  Decoded decoded{.File = file, .Full = PngSize(png).value_or(Extent(0, 0)), .LargestSide = largestSide};
  // A picture that the driver can't take whole is taken from the set that gives the most pixels once it fits, and of
  // two that give as many, from the one that needs fewer halvings: a smaller set's own picture beats a larger one
  // halved.
  const auto sharpness = [&](Extent size) {
    const int longest = std::max(size.first, size.second);
    return std::pair(largestSide <= 0 || longest <= largestSide, longest);
  };
  Extent fitted = Fitted(decoded.Full, bands, largestSide);
  std::string sharper;
  for (const std::string& other : smaller) {
    // Once the choice fits without halving, the remaining sets, being smaller, can't beat it. An
    // unreadable file stops here too, as its size is 0x0 both ways.
    if (fitted == decoded.Full) break;
    std::optional<std::string> content = Files::Read(other);
    const std::optional<Extent> size = content ? PngSize(*content) : std::nullopt;
    if (!size) continue;
    const Extent candidate = Fitted(*size, bands, largestSide);
    // A tie goes to the candidate. Under a limit of 2048, a picture 4096 wide fits at 2048 once
    // halved, and a smaller set's 2048 replaces it.
    if (sharpness(candidate) < sharpness(fitted)) continue;
    sharper = std::move(*content);
    // The view must follow at once, since assigning to `sharper` ends the bytes that it may have
    // pointed into.
    png = sharper;
    decoded.File = other;
    decoded.Full = *size;
    fitted = candidate;
  }
  const auto read = [&](std::string_view content) {
    // An area of 0 means unknown here and must become none: passed on as a number, it would halve
    // the picture as often as possible.
    decoded.Halvings =
        HalvingsFor(decoded.Full, bands, pixelArea > 0 ? std::optional(pixelArea) : std::nullopt, largestSide);
    decoded.Picture = Texels::FromPng(content, decoded.Halvings, bands);
  };
  read(png);
  // A damaged copy loses nothing: the file's own picture is halved instead.
  if (!decoded.Picture && decoded.File != file) {
    Log::Warning("Can't read {}, so {} is drawn halved instead", decoded.File, file);
    decoded.File = file;
    decoded.Full = PngSize(original).value_or(Extent(0, 0));
    read(original);
  }
  return decoded;
}

// All bands pass the request on to their whole picture, so it is decoded once for them together.
void SpriteData::DecodeAhead(float pixelArea) {
  if (Whole) return Whole->DecodeAhead(pixelArea * static_cast<float>(Bands));
  if (File.empty() || decoding_.valid()) return;
  if (std::ranges::any_of(copies_, [](const Copy& copy) { return !copy.Life.expired(); })) return;
  try {
    // `std::async` copies the arguments and `Decode` is static, so the worker touches no member of
    // this object. The limit is read here, on the calling thread. Destroying the future waits for
    // the worker to finish.
    decoding_ = std::async(std::launch::async, Decode, File, FileBytes, SmallerFiles, pixelArea, Bands,
                           Textures::LargestSide());
  } catch (const std::system_error& error) {
    // It is then decoded when it is drawn.
    Log::Warning("No thread to decode {} ahead: {}", File, error.what());
  }
}

void SpriteData::Load(float pixelArea) {
  Decoded decoded;
  // Waits for whatever is left to decode and leaves `decoding_` invalid, so the result is used at
  // most once.
  if (decoding_.valid()) decoded = decoding_.get();
  // One decoded ahead for a smaller size than this, or before the renderer told the driver's limit, is read again.
  const int largestSide = Textures::LargestSide();
  // Too many halvings can't be undone: one decoded with 3 is useless where 1 is needed. Too few
  // are fine, as the rest are made up below.
  if (decoded.Picture && (decoded.Halvings > HalvingsFor(decoded.Full, Bands, pixelArea, largestSide) ||
                          decoded.LargestSide != largestSide)) {
    decoded = {};
  }
  // `Made` is copied and kept, so the picture can be loaded again after its texture is gone.
  if (!decoded.Picture && File.empty()) decoded = {Texels(Made), "", {Made.Width, Made.Height}};
  if (!decoded.Picture) decoded = Decode(File, FileBytes, SmallerFiles, pixelArea, Bands, largestSide);
  if (!decoded.Picture) throw std::runtime_error("Can't read " + File);
  Texels& picture = *decoded.Picture;
  // Must be set before the halvings are worked out, which depend on it. It is the size in the
  // chosen file, which may be one of the smaller set's.
  fullSize_ = decoded.Full;
  const int halvings = HalvingsFor(pixelArea);
  for (int done = decoded.Halvings; done < halvings; ++done) picture = picture.Halved(Bands);

  Copy& copy = copies_[halvings];
  // Repeating is a setting of the whole texture, so such a picture can't share a page with others.
  const bool shares = !Repeats && Textures::SuitsAtlas(picture);
  copy.Region = shares ? Textures::AddToAtlas(picture)
                       : Textures::AddAlone(std::move(picture), Repeats,
                                            decoded.File.empty() ? "a picture made in the game" : decoded.File);
  copy.Life = copy.Region.Page->weak_from_this();
}

void Sprite::UseBundle(const std::string& folder, const std::vector<std::string>& smaller) {
  if (folder == bundleFolder) return;
  const std::string path = folder + "/index.json";
  const std::optional<std::string> index = Files::Read(path);
  if (!index) throw std::runtime_error("Can't read " + path);
  // Filled apart and moved into place at the end, so an index that throws halfway leaves the
  // former bundle in use.
  decltype(bundle) sprites;
  const Json entries = Json::Parse(*index, path);
  for (const auto& [name, entry] : entries.Members()) sprites[name] = ReadEntry(folder, smaller, name, entry);
  // A second pass, because a band may be listed before the picture that it belongs to.
  for (const auto& [name, entry] : entries.Members()) {
    const Json band = entry["band"];
    if (band.IsNull()) continue;
    SpriteData& data = *sprites[name];
    const auto whole = sprites.find(band["of"].AsString());
    if (whole == sprites.end()) band["of"].Fail("names no picture");
    data.Whole = whole->second;
    data.Band = band["number"].AsInt();
    data.Bands = band["count"].AsInt();
    if (data.Bands < 1 || data.Band < 0 || data.Band >= data.Bands) band.Fail("has no such band");
    // The whole picture must know its bands too, or halving it could mix rows of two of them.
    data.Whole->Bands = data.Bands;
    data.File.clear();
    data.SmallerFiles.clear();
  }
  bundle = std::move(sprites);
  bundleFolder = folder;
}

Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  if (const auto entry = bundle.find(name); entry != bundle.end()) sprite.data_ = entry->second;
  return sprite;
}

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) Log::Error("Unknown sprite: {}", name);
  return sprite;
}

std::vector<Sprite> SpritesIn(std::string_view folder) {
  // The slash keeps "flags" from also matching names such as "flags2/red".
  const std::string prefix = std::string(folder) + "/";
  std::vector<Sprite> sprites;
  for (const auto& [name, data] : bundle) {
    if (name.starts_with(prefix)) sprites.push_back(Sprite::Find(name));
  }
  return sprites;
}

void DecodeAhead(const Sprite& sprite, Vec2 drawnPixels) {
  // Without a size the product is 0, which asks for the full size.
  if (sprite) sprite.Data()->DecodeAhead(drawnPixels.X * drawnPixels.Y);
}

void ReadAhead(const Sprite& sprite) {
  // A band has no file of its own, so the whole picture's bytes are kept, once for all its bands.
  SpriteData& data = sprite.Data()->Whole ? *sprite.Data()->Whole : *sprite.Data();
  if (data.FileBytes.empty()) data.FileBytes = Files::Read(data.File).value_or("");
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  Sprite sprite;
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return sprite;
  // Four bytes to a pixel: 10x10 needs exactly 400, and any other count gives none. `Texels`
  // copies the pixels on the strength of this.
  if (bitmap.Pixels.size() != std::size_t{4} * bitmap.Width * bitmap.Height) return sprite;
  sprite.data_ = std::make_shared<SpriteData>();
  sprite.data_->Size = {static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)};
  sprite.data_->Made = std::move(bitmap);
  return sprite;
}

const std::string& Sprite::Name() const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::string none;
  return data_ ? data_->Name : none;
}

Vec2 Sprite::Size() const {
  return data_ ? data_->Size : Vec2();
}

Vec2 Sprite::Pivot() const {
  return data_ ? data_->Pivot : Vec2{0.5f, 0.5f};
}

}  // namespace Crownspire
