#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"

namespace Crownspire::Protocol {

/// Writes the members of a record as JSON, or reads them from a JSON object. A record lists them once, in `Visit`.
class Fields {
 public:
  template <class T>
  void operator()(std::string_view key, T& member) {
    if (writer_ != nullptr) {
      writer_->Key(key);
      Write(*writer_, member);
    } else if (const Json json = object_[key]; !json.IsNull()) {
      Read(json, member);
    }
  }

  template <class T>
  static void Write(JsonWriter& out, T& value) {
    if constexpr (IsRecord<T>) {
      out.BeginObject();
      Fields fields(out);
      value.Visit(fields);
      out.EndObject();
    } else if constexpr (IsList<T>) {
      out.BeginArray();
      for (auto& item : value) Write(out, item);
      out.EndArray();
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      out.Value(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      out.Value(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
      out.Value(static_cast<std::int64_t>(value));
    } else {
      out.Value(Json(value));
    }
  }

  template <class T>
  static void Read(const Json& json, T& value) {
    if constexpr (IsRecord<T>) {
      if (!json.IsObject()) json.Fail("must be an object");
      Fields fields(json);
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

  explicit Fields(Json object) : object_(std::move(object)) {}
  explicit Fields(JsonWriter& writer) : writer_(&writer) {}

  Json object_;
  JsonWriter* writer_ = nullptr;
};

/// Parses a text from the other side, refusing one with more values than any record has.
Json ParseUntrusted(std::string_view text);

/// A writer of this thread's that keeps the room it has grown to, so that each reply is written into one buffer and
/// copied out at its size. Replies that grew by doubling left their worker's heap in pieces, which the transport's
/// thread, freeing the reply, then had to gather up under the lock of the heap that the worker was busy with. A lease
/// taken while another is held gets a writer of its own.
class LeasedWriter {
 public:
  LeasedWriter();
  ~LeasedWriter();
  LeasedWriter(const LeasedWriter&) = delete;
  LeasedWriter& operator=(const LeasedWriter&) = delete;

  JsonWriter& Writer() { return *writer_; }
  std::string Text() { return writer_->TakeCopy(); }

 private:
  JsonWriter* writer_;
  JsonWriter own_;
};

/// The compact JSON of a record or of a vector of records.
template <class T>
std::string Encode(T value) {
  LeasedWriter out;
  Fields::Write(out.Writer(), value);
  return out.Text();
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
