/*
 * Turns save records into JSON and back by recursing over their field lists. Write and Read pick a
 * branch by type at compile time: lists become arrays, records become objects, and the rest goes
 * straight through Json. The version stands outside the field lists: ToJson adds it last, and
 * FromJson checks it before reading any field.
 */
#include <algorithm>

#include "base/json.h"
#include "game/economy/saves/save_fields.h"

namespace Crownspire::Saves {
namespace {

constexpr char FormatVersionMember[] = "FormatVersion";

template <class T>
Json Write(const T& value) {
  if constexpr (IsList<T>) {
    Json list = Json::Array();
    // With the element type spelled out, an item of a std::vector<bool> reaches Write as a plain
    // bool and not as a library's proxy type.
    for (const typename T::value_type& item : value) list.Push(Write(item));
    return list;
  } else if constexpr (IsRecord<T>) {
    Json object = Json::Object();
    VisitFields(value, [&object](const char* name, const auto& field) { object.Set(name, Write(field)); });
    return object;
  } else {
    return Json(value);
  }
}

template <class T>
T Read(const Json& json) {
  if constexpr (IsList<T>) {
    using Item = typename T::value_type;
    T list;
    for (const Json& item : json.Items()) {
      // One stray entry among the records isn't worth the whole save.
      if (!IsRecord<Item> || item.IsObject()) list.push_back(Read<Item>(item));
    }
    return list;
  } else if constexpr (IsRecord<T>) {
    if (!json.IsObject()) json.Fail("must be an object");
    T record;
    VisitFields(record, [&json]<class Field>(const char* name, Field& field) {
      // A missing or null member leaves the field at its default, so a save written before the
      // field existed still loads.
      if (const Json member = json[name]; !member.IsNull()) field = Read<Field>(member);
    });
    return record;
  } else {
    return json.As<T>();
  }
}

}  // namespace

LocationSaveData LocationSaveData::FromJson(const Json& json) {
  return Read<LocationSaveData>(json);
}

Json OnlineSaveData::ToJson() const {
  Json json = Write(*this);
  json.Set(FormatVersionMember, CurrentFormatVersion);
  return json;
}

OnlineSaveData OnlineSaveData::FromJson(const Json& json) {
  // Saves from before the version was written have none, and are of the first.
  if (json.IsObject()) {
    // Compared as a double, so a version too large for an int is still seen as newer. A value that
    // isn't an object skips this check and is refused by Read.
    if (const Json version = json[FormatVersionMember];
        !version.IsNull() && version.As<double>() > CurrentFormatVersion) {
      // The cap keeps the cast within an int: a version of 5e12 is reported as 1000000000.
      throw NewerSaveError(static_cast<int>(std::min(version.As<double>(), 1e9)));
    }
  }
  return Read<OnlineSaveData>(json);
}

}  // namespace Crownspire::Saves
