/*
 * Decides which avatars the player has and may use, and reads their lists from JSON. Owned looks
 * at price, secrecy and the purchases in the last save; Unlocked adds the crowns or the city, and
 * NewToUser adds the mark that SetAsSeen writes. The full list only points to the separate lists,
 * which AllAvatars joins in their order.
 */
#include "game/progression/avatars/avatar_list.h"

#include <algorithm>

#include "base/json.h"
#include "engine/prefs/prefs.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Avatars {

using Utils::ResourceLoader;

Sprite AvatarData::Icon() const {
  return ResourceLoader::GetAvatar(SystemName);
}

Sprite AvatarData::LockedIcon() const {
  return ResourceLoader::GetAvatar(SystemName, true);
}

bool AvatarData::Owned() const {
  if (!NeedToBuy() && !IsSecret) return true;
  const Saves::OnlineSaveData* save = Saves::SaveSystem::Instance()->GetLastSave();
  // Without a save, an avatar that is secret or has a price counts as not owned.
  return save != nullptr && std::ranges::count(save->Purchases, SystemName) > 0;
}

bool AvatarData::Unlocked() const {
  if (!Owned()) return false;
  // With no crowns asked for, the city alone decides, and without a city an owned avatar is open
  // at once.
  if (PrestigeToUnlock <= 0) return PrestigeLocation == nullptr || PrestigeLocation->Unlocked();

  const Utils::ScoreSystem& score = *Utils::ScoreSystem::Instance();
  // If 50 crowns are asked for and a city is named, all 50 must come from that city. Without a
  // city, 30 in one and 20 in another will do.
  const double crowns = PrestigeLocation != nullptr ? score.GetCrowns(PrestigeLocation->Name) : score.AllCrowns();
  return crowns >= PrestigeToUnlock;
}

bool AvatarData::NewToUser() const {
  // The default of -1 means never seen. SetAsSeen stores 1, which ends the newness for good.
  return Unlocked() && Prefs::GetInt(Utils::PrefNames::AvatarSeen(SystemName), -1) < 0;
}

void AvatarData::SetAsSeen() const {
  Prefs::SetInt(Utils::PrefNames::AvatarSeen(SystemName), 1);
}

AvatarData AvatarData::FromJson(const Json& json) {
  const Json city = json["PrestigeLocation"];
  const AvatarData avatar{
      .SystemName = json["SystemName"].AsString(),
      .PriceToUnlock = json["PriceToUnlock"].Or(0),
      .PrestigeToUnlock = json["PrestigeToUnlock"].Or(0),
      .PrestigeLocation = Locations::LocationsList::Shipped().GetByName(city.Or("")),
      .IsSecret = json["IsSecret"].Or(false),
  };
  // Without this check a misspelt city would pass for none, and the avatar would count the crowns
  // of all cities or need no city at all.
  if (!city.IsNull() && avatar.PrestigeLocation == nullptr) city.Fail("names no city");
  return avatar;
}

const AvatarList& AvatarList::Free() {
  return *ResourceLoader::GetData<AvatarList>("Avatars/FreeAvatars");
}

const AvatarList& AvatarList::Secret() {
  return *ResourceLoader::GetData<AvatarList>("Avatars/SecretAvatars");
}

AvatarList AvatarList::FromJson(const Json& json) {
  return {json["Avatars"].AsList<AvatarData>()};
}

std::vector<const AvatarData*> AvatarsFullList::AllAvatars() const {
  std::vector<const AvatarData*> avatars;
  for (const AvatarList* list : List) {
    // The pointers lead into the loaded lists, so they hold only as long as those lists do.
    for (const AvatarData& avatar : list->Avatars) avatars.push_back(&avatar);
  }
  return avatars;
}

const AvatarsFullList& AvatarsFullList::Shipped() {
  return *ResourceLoader::GetData<AvatarsFullList>("Avatars/_AvatarsList");
}

AvatarsFullList AvatarsFullList::FromJson(const Json& json) {
  AvatarsFullList full;
  for (const Json& name : json["List"].Items())
    full.List.push_back(ResourceLoader::GetData<AvatarList>(name.AsString()));
  return full;
}

}  // namespace Crownspire::Avatars
