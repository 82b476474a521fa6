#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"

namespace Crownspire::Protocol {

/// Writes the members of a record into a JSON object, or reads them from one. A record lists them once, in `Visit`.
class Fields {
 public:
  template <class T>
  void operator()(std::string_view key, T& member) {
    if (!reading_) {
      object_.Set(key, Write(member));
    } else if (const Json json = object_[key]; !json.IsNull()) {
      Read(json, member);
    }
  }

  template <class T>
  static Json Write(T& value) {
    if constexpr (IsRecord<T>) {
      Fields fields(Json::Object(), false);
      value.Visit(fields);
      return std::move(fields.object_);
    } else if constexpr (IsList<T>) {
      Json array = Json::Array();
      for (auto& item : value) array.Push(Write(item));
      return array;
    } else {
      return value;
    }
  }

  template <class T>
  static void Read(const Json& json, T& value) {
    if constexpr (IsRecord<T>) {
      if (!json.IsObject()) json.Fail("must be an object");
      Fields fields(json, true);
      value.Visit(fields);
    } else if constexpr (IsList<T>) {
      if (!json.IsArray()) json.Fail("must be a list");
      for (const Json& item : json.Items()) Read(item, value.emplace_back());
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = json.AsString();
      if (value.find('\0') != std::string::npos) json.Fail("must not hold a NUL");
    } else {
      value = json.As<T>();
    }
  }

 private:
  template <class T>
  static constexpr bool IsRecord = requires {
    &T::Visit;
  };
  template <class T>
  static constexpr bool IsList = requires(T list) {
    list.emplace_back();
  };

  Fields(Json object, bool reading) : object_(std::move(object)), reading_(reading) {}

  Json object_;
  bool reading_;
};

/// Parses a text from the other side, refusing one with more values than any record has.
Json ParseUntrusted(std::string_view text);

/// The compact JSON of a record or of a vector of records.
template <class T>
std::string Encode(T value) {
  return Fields::Write(value).Dump();
}

/// Unknown keys are ignored and absent ones keep their defaults. Anything else amiss throws `JsonError`.
template <class T>
T Decode(std::string_view text) {
  T value;
  Fields::Read(ParseUntrusted(text), value);
  return value;
}

/// The record of an operation that has nothing to say.
struct Empty {
  void Visit(Fields&) {}
};

}  // namespace Crownspire::Protocol
