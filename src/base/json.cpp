#include "base/json.h"

#include <fmt/core.h>

#include <cmath>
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
    if (json.document_.use_count() != 1 || json.node_ != &json.document_->Root) json = Own(Read(json));
    return json.document_->Root;
  }

  static Json Child(const Json& parent, const Node* node, std::string path) {
    Json child;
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
  if (!fits) json.Fail(json.IsNull() ? "is missing" : fmt::format("must be {}", kind));
  return JsonAccess::Read(json);
}

/// The double that prints like the float, so that 0.1f is written as 0.1.
double Widen(float value) {
  return ParseDouble(fmt::format("{}", value)).value_or(value);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : Json(JsonAccess::Own(value)) {}
Json::Json(int value) : Json(JsonAccess::Own(value)) {}
Json::Json(std::int64_t value) : Json(JsonAccess::Own(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : Json(JsonAccess::Own(value)) {}
Json::Json(const char* value) : Json(JsonAccess::Own(value)) {}
Json::Json(std::string_view value) : Json(JsonAccess::Own(value)) {}
Json::Json(const std::string& value) : Json(JsonAccess::Own(value)) {}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Node object = Node::object();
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
    if (depth > MaxDepth) throw JsonError(name + " is nested too deeply");
    return true;
  };
  try {
    Node root = Node::parse(text, limitDepth);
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
    if (value != std::trunc(value) || std::abs(value) > 9e18) Fail("must be a whole number");
  } else if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    Fail("is out of range");
  }
  return node.get<std::int64_t>();
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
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
  return JsonAccess::Member(*this, found != node.end() ? &*found : nullptr, key);
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  for (const Node& item : Expect(*this, IsArray() || IsNull(), "a list")) {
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
  return JsonAccess::Read(*this) == JsonAccess::Read(other);
}

void JsonWriter::Key(std::string_view key) {
  Value(key);
  text_ += ':';
  first_ = true;
}

void JsonWriter::Value(std::string_view text) {
  Separate();
  // Bytes that aren't UTF-8 are the document's to replace, as it does everywhere else.
  const bool ascii = std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (!ascii && !Strings::IsValid(text)) return Append(Json(text).Dump());
  text_ += '"';
  std::size_t plainFrom = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') continue;
    text_.append(text.substr(plainFrom, at - plainFrom));
    plainFrom = at + 1;
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default: fmt::format_to(std::back_inserter(text_), "\\u{:04x}", static_cast<int>(c));
    }
  }
  text_.append(text.substr(plainFrom));
  text_ += '"';
}

void JsonWriter::Value(std::int64_t number) {
  Separate();
  fmt::format_to(std::back_inserter(text_), "{}", number);
}

void JsonWriter::Value(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonWriter::Value(const Json& value) {
  Separate();
  Append(value.Dump());
}

void JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
  first_ = true;
}

void JsonWriter::Close(char bracket) {
  text_ += bracket;
  first_ = false;
}

void JsonWriter::Separate() {
  if (!first_) text_ += ',';
  first_ = false;
}

void JsonWriter::Append(std::string_view text) {
  text_ += text;
}

}  // namespace Crownspire
