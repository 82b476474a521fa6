/*
 * Wraps nlohmann's ordered JSON in light handles, and writes JSON text directly where no tree is
 * needed. A handle shares ownership of its document and points to one node in it, with the path
 * that error messages show; a missing member is a handle without a node, which reads as null.
 * Changes copy the value first unless the handle is the sole owner of a whole document. The writer
 * appends to a buffer instead, using one flag to place commas and scanning eight bytes at a time
 * for characters to escape.
 */
#include "base/json.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"

namespace Crownspire {

using Node = nlohmann::ordered_json;

struct Json::Document {
  Node Root;
  std::string Name;
};

/// The bridge between a handle and the library's node.
struct JsonAccess {
  static const Node& Read(const Json& json) {
    static const Node absent;
    // A handle without a node reads as this shared null, so callers needn't test for one.
    return json.node_ != nullptr ? *static_cast<const Node*>(json.node_) : absent;
  }

  static Json Own(Node node, std::string name = "JSON") {
    Json json;
    json.document_ = std::make_shared<Json::Document>(Json::Document{std::move(node), std::move(name)});
    json.node_ = &json.document_->Root;
    return json;
  }

  /// Copies the value first when other handles can see it.
  static Node& Write(Json& json) {
    // A default handle has no document and a use count of 0, so it gets a new one here as well.
    // The copy starts with an empty path and the name "JSON". Other handles point into the old
    // tree, where a change could move the nodes under them.
    if (json.document_.use_count() != 1 || json.node_ != &json.document_->Root) json = Own(Read(json));
    return json.document_->Root;
  }

  static Json Child(const Json& parent, const Node* node, std::string path) {
    Json child;
    // Sharing the document keeps the node alive after the parent is gone. It also raises the use
    // count, so a later change to the parent copies first and the child keeps its value.
    child.document_ = parent.document_;
    child.node_ = node;
    child.path_ = std::move(path);
    return child;
  }

  static Json Member(const Json& parent, const Node* node, std::string_view key) {
    return Child(parent, node, std::string(parent.path_.empty() ? "" : parent.path_ + ".").append(key));
  }
};

namespace {

constexpr int MaxDepth = 64;

const Node& Expect(const Json& json, bool fits, std::string_view kind) {
  // Null counts as missing, whether the member is absent or written as null.
  if (!fits) json.Fail(json.IsNull() ? "is missing" : fmt::format("must be {}", kind));
  return JsonAccess::Read(json);
}

/// The double that prints like the float, so that 0.1f is written as 0.1.
double Widen(float value) {
  // A plain cast would turn 0.1f into 0.10000000149011612. The shortest text for the float is
  // "0.1", and reading that back gives the double 0.1.
  return ParseDouble(fmt::format("{}", value)).value_or(value);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : Json(JsonAccess::Own(value)) {}
Json::Json(int value) : Json(JsonAccess::Own(value)) {}
Json::Json(std::int64_t value) : Json(JsonAccess::Own(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : Json(JsonAccess::Own(value)) {}
// Without this overload a string literal would convert to `bool`.
Json::Json(const char* value) : Json(JsonAccess::Own(value)) {}
Json::Json(std::string_view value) : Json(JsonAccess::Own(value)) {}
Json::Json(const std::string& value) : Json(JsonAccess::Own(value)) {}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Node object = Node::object();
  // A key given twice keeps its first place and takes the last value.
  for (const auto& [key, value] : members) object[std::string(key)] = JsonAccess::Read(value);
  return JsonAccess::Own(std::move(object));
}

Json Json::Array(std::initializer_list<Json> items) {
  Node array = Node::array();
  for (const Json& item : items) array.push_back(JsonAccess::Read(item));
  return JsonAccess::Own(std::move(array));
}

Json Json::Parse(std::string_view text, std::string name) {
  const auto limitDepth = [&name](int depth, Node::parse_event_t, Node&) {
    // Dumping recurses into nested values, so the limit also bounds the stack that a parsed text
    // can need.
    if (depth > MaxDepth) throw JsonError(name + " is nested too deeply");
    return true;
  };
  try {
    Node root = Node::parse(text, limitDepth);
    // The name is moved only after parsing has succeeded, because the handlers below still use it.
    return JsonAccess::Own(std::move(root), std::move(name));
  } catch (const Node::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    throw JsonError(fmt::format("{} is not valid JSON at byte {}", name, error.byte));
  } catch (const Node::exception&) {
    throw JsonError(name + " holds a number out of range");
  }
}

std::optional<Json> Json::TryParse(std::string_view text, std::string name) {
  try {
    return Parse(text, std::move(name));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  // With `replace`, bytes that aren't UTF-8 become the replacement character; the library's
  // default would throw.
  return JsonAccess::Read(*this).dump(indent, ' ', false, Node::error_handler_t::replace);
}

bool Json::IsNull() const {
  return JsonAccess::Read(*this).is_null();
}
bool Json::IsBool() const {
  return JsonAccess::Read(*this).is_boolean();
}
bool Json::IsNumber() const {
  return JsonAccess::Read(*this).is_number();
}
bool Json::IsString() const {
  return JsonAccess::Read(*this).is_string();
}
bool Json::IsArray() const {
  return JsonAccess::Read(*this).is_array();
}
bool Json::IsObject() const {
  return JsonAccess::Read(*this).is_object();
}

bool Json::AsBool() const {
  return Expect(*this, IsBool(), "true or false").get<bool>();
}

int Json::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Fail("is out of range");
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
  const Node& node = Expect(*this, IsNumber(), "a whole number");
  if (node.is_number_float()) {
    const double value = node.get<double>();
    // Accepts 3.0 and 1e3 but not 2.5; NaN fails too, as it differs from itself. The bound lies
    // below 2^63, about 9.22e18, so the conversion at the end can't overflow.
    if (value != std::trunc(value) || std::abs(value) > 9e18) Fail("must be a whole number");
  } else if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    Fail("is out of range");
  }
  return node.get<std::int64_t>();
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  // A double such as 1e300 is too large for a float and shows up here as infinity.
  if (std::isinf(value)) Fail("is out of range");
  return value;
}

double Json::AsDouble() const {
  return Expect(*this, IsNumber(), "a number").get<double>();
}

std::string Json::AsString() const {
  return Expect(*this, IsString(), "a text").get<std::string>();
}

Json Json::operator[](std::string_view key) const {
  const Node& node = Expect(*this, IsObject() || IsNull(), "an object");
  const auto found = node.find(key);
  // A missing key gives a handle without a node but with its path, so lookups can be chained:
  // reading `json["a"]["b"]` without an "a" fails with "a.b is missing".
  return JsonAccess::Member(*this, found != node.end() ? &*found : nullptr, key);
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  for (const Node& item : Expect(*this, IsArray() || IsNull(), "a list")) {
    // The size before the push is the item's index, which gives paths such as "units[0]". Null has
    // no items and gives an empty list.
    items.push_back(JsonAccess::Child(*this, &item, fmt::format("{}[{}]", path_, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : Expect(*this, IsObject() || IsNull(), "an object").items()) {
    members.emplace_back(member.key(), JsonAccess::Member(*this, &member.value(), member.key()));
  }
  return members;
}

Json& Json::Set(std::string_view key, Json value) {
  Expect(*this, IsObject() || IsNull(), "an object");
  // A null becomes an object here. The value is moved if it owns its document alone and copied
  // otherwise, so setting an object as a member of itself stores a copy.
  JsonAccess::Write(*this)[std::string(key)] = std::move(JsonAccess::Write(value));
  return *this;
}

Json& Json::Push(Json item) {
  Expect(*this, IsArray() || IsNull(), "a list");
  JsonAccess::Write(*this).push_back(std::move(JsonAccess::Write(item)));
  return *this;
}

void Json::Fail(std::string_view problem) const {
  const std::string name = document_ ? document_->Name : "JSON";
  throw JsonError(path_.empty() ? fmt::format("{} {}", name, problem) : fmt::format("{}: {} {}", name, path_, problem));
}

bool Json::operator==(const Json& other) const {
  // Compares values, not names or paths. The order of an object's members counts, and a missing
  // value equals null.
  return JsonAccess::Read(*this) == JsonAccess::Read(other);
}

namespace {

/// What stands in a JSON text for a byte that it can't hold as it is: the quote, the backslash or a control.
struct Escape {
  std::array<char, 6> Text{};
  std::size_t Size = 0;

  std::string_view View() const { return {Text.data(), Size}; }
};

/// Constant, so that it is ready for texts that are written while the program starts.
constexpr std::array<Escape, 256> Escapes = [] {
  std::array<Escape, 256> escapes{};
  constexpr std::string_view Hex = "0123456789abcdef";
  for (int c = 0; c < 0x20; ++c) escapes[c] = {{'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 15]}, 6};
  for (const auto& [c, shown] :
       {std::pair{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}}) {
    escapes[static_cast<unsigned char>(c)] = {{'\\', shown}, 2};
  }
  return escapes;
}();

// Texts are looked at eight bytes at a time, in a word, since most of their bytes need no escape.
constexpr std::size_t WordBytes = sizeof(std::uint64_t);
// Multiplying this by a byte value repeats that value in all eight bytes: times 0x22 it is
// 0x2222222222222222.
constexpr std::uint64_t EachByte = 0x0101010101010101;
constexpr std::uint64_t HighBits = 0x8080808080808080;

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, WordBytes);
  return word;
}

/// The high bit of each byte of the word that is below the limit, which is at most 0x80. Exact for every byte, because
/// no sum carries into the next one.
std::uint64_t BytesBelow(std::uint64_t word, unsigned char limit) {
  // The sum sets a byte's high bit when its low seven bits reach the limit. With 0x20, a newline
  // gives 0x0a + 0x60 = 0x6a and is reported, while "A" gives 0x41 + 0x60 = 0xa1 and isn't. Or-ing
  // in the word rules out bytes from 0x80 up.
  return ~(((word & ~HighBits) + EachByte * (0x80 - limit)) | word) & HighBits;
}

std::uint64_t BytesToEscape(std::uint64_t word) {
  // The exclusive or turns a matching byte into 0, the only value below 1. The bytes found here
  // must be just those with an entry in `Escapes`, or `Value` would drop a byte or leave it
  // unescaped.
  return BytesBelow(word, 0x20) | BytesBelow(word ^ (EachByte * '"'), 1) | BytesBelow(word ^ (EachByte * '\\'), 1);
}

/// Which byte of the word, counted in the order of the text, holds the first of the bits.
int ByteOf(std::uint64_t bits) {
  // The first byte of the text is the lowest of the word on a little-endian machine and the
  // highest on a big-endian one. Bit 23 there means byte 23 / 8 = 2. The bits must not be 0.
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(bits) / 8;
  return std::countl_zero(bits) / 8;
}

std::uint64_t WithoutByte(std::uint64_t bits, int byte) {
  return bits & ~(std::uint64_t{0x80} << (std::endian::native == std::endian::little ? 8 * byte : 56 - 8 * byte));
}

bool IsAscii(std::string_view text) {
  std::uint64_t high = 0;
  std::size_t at = 0;
  for (; at + WordBytes <= text.size(); at += WordBytes) high |= WordAt(text.data() + at);
  // The bytes left over gather in the lowest byte, whose high bit the mask also covers.
  for (; at < text.size(); ++at) high |= static_cast<unsigned char>(text[at]);
  return (high & HighBits) == 0;
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
  Value(key);
  Append(':');
  // The value after the colon must get no comma, so it counts as a first one.
  first_ = true;
}

void JsonWriter::Value(std::string_view text) {
  Separate();
  // Bytes that aren't UTF-8 are the document's to replace, as it does everywhere else.
  if (!IsAscii(text) && !Strings::IsValid(text)) return Append(Json(text).Dump());
  // The two extra bytes are for the quotes; escapes may need more.
  MakeRoom(text.size() + 2);
  Append('"');
  std::size_t plainFrom = 0;
  // Appends the plain run before the byte, then its escape, and starts the next run after it.
  // Positions must therefore come in ascending order, as they do below.
  const auto escape = [&](std::size_t at) {
    Append(text.substr(plainFrom, at - plainFrom));
    Append(Escapes[static_cast<unsigned char>(text[at])].View());
    plainFrom = at + 1;
  };
  std::size_t at = 0;
  for (; at + WordBytes <= text.size(); at += WordBytes) {
    for (std::uint64_t bits = BytesToEscape(WordAt(text.data() + at)); bits != 0;) {
      const int byte = ByteOf(bits);
      escape(at + byte);
      bits = WithoutByte(bits, byte);
    }
  }
  // Up to seven bytes remain, too few for a word, which would read past the end.
  for (; at < text.size(); ++at) {
    if (Escapes[static_cast<unsigned char>(text[at])].Size != 0) escape(at);
  }
  Append(text.substr(plainFrom));
  Append('"');
}

void JsonWriter::Value(std::int64_t number) {
  Separate();
  // The longest value, -9223372036854775808, has 20 characters, so `to_chars` can't run out of
  // room.
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  Append(std::string_view(digits.data(), end));
}

void JsonWriter::Value(bool value) {
  Separate();
  Append(value ? "true" : "false");
}

void JsonWriter::Value(const Json& value) {
  Separate();
  Append(value.Dump());
}

std::string JsonWriter::Take() {
  // `text_` is longer than what was written, so it is cut to `used_` before it is handed over.
  text_.resize(std::exchange(used_, 0));
  first_ = true;
  return std::move(text_);
}

std::string JsonWriter::TakeCopy() {
  // Unlike `Take`, this leaves the buffer here, so the next text can be written without growing it
  // again.
  std::string copy(text_.data(), used_);
  Clear();
  return copy;
}

void JsonWriter::Clear() {
  used_ = 0;
  first_ = true;
}

void JsonWriter::Open(char bracket) {
  Separate();
  Append(bracket);
  first_ = true;
}

void JsonWriter::Close(char bracket) {
  Append(bracket);
  // The bracket ends a value, so whatever follows needs a comma, even after an empty list: [[],1].
  first_ = false;
}

// Runs once before each value, key or opening bracket. Nothing here checks that brackets match or
// that a key comes before its value; callers must see to that.
void JsonWriter::Separate() {
  if (!first_) Append(',');
  first_ = false;
}

void JsonWriter::Grow(std::size_t bytes) {
  // The size of `text_` is the room and `used_` the part written. Doubling keeps repeated growth
  // cheap, while the second figure serves an empty buffer or a long text: from 0, 10 bytes make
  // 74.
  text_.resize(std::max(2 * text_.size(), used_ + bytes + 64));
}

}  // namespace Crownspire
