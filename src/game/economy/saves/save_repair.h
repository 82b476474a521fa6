#pragma once

namespace Crownspire::Locations {
struct LocationsList;
}

namespace Crownspire::Saves {

struct OnlineSaveData;

/// Makes a record from the disk or the server safe to run on. Afterwards it holds each known city once, in the list's
/// order, with one flag for each improvement; each building at most once; no number that the game can't work with;
/// and a display name that shows something.
void RepairSave(OnlineSaveData& save, const Locations::LocationsList& cities);

}  // namespace Crownspire::Saves
