#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Crownspire {

/// Malformed text, or a value of the wrong kind. The message names the document and the field, never the value.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value whose members keep their order. It spares its users the JSON library's slow header.
///
/// Copies are cheap and behave as values. Reading is strict, and an absent member is a null that knows its path:
///
///     int level = json["Level"].AsInt();           // throws "Save: Level is missing"
///     float speed = json["Speed"].Or(1.5f);        // the default serves only when it is absent or null
///     Json reply = Json::Object({{"id", id}, {"names", Json::ArrayOf(names)}});
class Json {
 public:
  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(const std::string& value);

  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  static Json Array(std::initializer_list<Json> items = {});
  /// An array of plain values, or of records that have `ToJson()`.
  template <class Range>
  static Json ArrayOf(const Range& items);

  /// `name` is what errors call the document. Nesting deeper than 64 is refused.
  static Json Parse(std::string_view text, std::string name = "JSON");
  static std::optional<Json> TryParse(std::string_view text, std::string name = "JSON");
  /// One line, or indented by `indent` blanks.
  std::string Dump(int indent = -1) const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  /// Any of the above, an enumeration from its number, or a record that has a static `FromJson`.
  template <class T>
  T As() const;
  template <class T>
  T Or(T fallback) const {
    return IsNull() ? fallback : As<T>();
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
  /// Null reads as an empty list, here and in `Items` and `Members`.
  template <class T>
  std::vector<T> AsList() const;

  Json operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  Json& Set(std::string_view key, Json value);
  Json& Push(Json item);

  /// Throws a `JsonError` that names this field, as in `Fail("must be positive")`.
  [[noreturn]] void Fail(std::string_view problem) const;

  bool operator==(const Json& other) const;

 private:
  struct Document;
  friend struct JsonAccess;

  std::shared_ptr<Document> document_;
  const void* node_ = nullptr;
  std::string path_;
};

/// Writes compact JSON straight into a text, as `Json::Dump` would, without building a document first.
///
///     JsonWriter out;
///     out.BeginObject();
///     out.Key("id");
///     out.Value(id);
///     out.EndObject();
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);

  void Value(std::string_view text);
  void Value(const char* text) { Value(std::string_view(text)); }
  void Value(const std::string& text) { Value(std::string_view(text)); }
  void Value(std::int64_t number);
  void Value(int number) { Value(static_cast<std::int64_t>(number)); }
  void Value(bool value);
  /// Any other value, such as a number with a fraction.
  void Value(const Json& value);

  std::string Take();
  /// The text in a string of its own size, for a writer that is used again: it begins afresh with the room it has.
  std::string TakeCopy();
  /// Begins afresh, keeping the room.
  void Clear();
  /// How much it can hold without growing.
  std::size_t Room() const { return text_.size(); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  // Here, so that each append is a comparison and a copy.
  void Append(std::string_view text) {
    MakeRoom(text.size());
    std::memcpy(text_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Append(char c) {
    MakeRoom(1);
    text_[used_++] = c;
  }
  /// Makes sure that this many more bytes fit without growing the text.
  void MakeRoom(std::size_t bytes) {
    if (used_ + bytes > text_.size()) Grow(bytes);
  }
  void Grow(std::size_t bytes);

  /// Longer than what is written, so that most appends are a copy and no more; `used_` tells how much is written.
  std::string text_;
  std::size_t used_ = 0;
  bool first_ = true;
};

template <class Range>
Json Json::ArrayOf(const Range& items) {
  Json array = Array();
  for (const auto& item : items) {
    if constexpr (requires { item.ToJson(); }) {
      array.Push(item.ToJson());
    } else {
      array.Push(item);
    }
  }
  return array;
}

template <class T>
T Json::As() const {
  if constexpr (std::is_same_v<T, bool>) {
    return AsBool();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    return static_cast<T>(AsInt());
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return AsInt64();
  } else if constexpr (std::is_same_v<T, float>) {
    return AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return AsDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return AsString();
  } else {
    return T::FromJson(*this);
  }
}

template <class T>
std::vector<T> Json::AsList() const {
  std::vector<T> list;
  for (const Json& item : Items()) list.push_back(item.As<T>());
  return list;
}

}  // namespace Crownspire
