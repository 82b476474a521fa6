#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

constexpr std::string_view SavesCollection = "saves";
constexpr std::string_view LinkedSaveKey = "user_save";
constexpr std::string_view UnlinkedSaveKey = "non_fb_save";

struct StorageObject {
  std::string Collection{};
  std::string Key{};
  std::string Value{};

  void Visit(Fields& field) {
    field("Collection", Collection);
    field("Key", Key);
    field("Value", Value);
  }
};

struct StorageObjectList {
  std::vector<StorageObject> Objects{};

  void Visit(Fields& field) { field("Objects", Objects); }
};

/// Objects always belong to the session's account. The value is the text of a JSON object.
struct WriteStorage {
  static constexpr std::string_view Path = "/v1/storage/write";
  using Reply = Empty;

  std::string Collection{};
  std::string Key{};
  std::string Value{};

  void Visit(Fields& field) {
    field("Collection", Collection);
    field("Key", Key);
    field("Value", Value);
  }
};

/// The reply holds the object, or nothing when it was never written.
struct ReadStorage {
  static constexpr std::string_view Path = "/v1/storage/read";
  using Reply = StorageObjectList;

  std::string Collection{};
  std::string Key{};

  void Visit(Fields& field) {
    field("Collection", Collection);
    field("Key", Key);
  }
};

}  // namespace Crownspire::Protocol
