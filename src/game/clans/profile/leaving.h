#pragma once

#include "base/promise.h"
#include "game/clans/clan_records.h"

namespace Crownspire::Clans::Ui {

/// Who should own the clan next: the deputy with the most crowns or, when it has no deputies, such a member. Of equals
/// the first is taken. None when there is nobody.
const ClanUser* FindSuccessor(const ClanInfo& clan, const ClanUsers& users);

/// An owner hands the clan over first, or deletes it when alone in it. Being in no clan counts as success.
Promise<> LeaveMyClan();

}  // namespace Crownspire::Clans::Ui
