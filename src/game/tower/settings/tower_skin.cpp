/*
 * Picks the look of a tower's blocks from a city's art. FromArt builds a uniform skin for a single
 * block picture and a striped one otherwise, then adds the colours and the effect that both share.
 * GetBlock and GetColor afterwards answer by height.
 */
#include "game/tower/settings/tower_skin.h"

#include "game/economy/cities/catalog.h"

namespace Crownspire::Tower {
namespace {

using Enums::BlockTypes;

/// The ground is many floors high, so its sides take the whole lower half of its atlas.
constexpr int GroundSideHeight = 512;

// Works for both skins because a whole BaseTowerSkin and one stripe name their three templates
// alike. The pointer leads into the skin, so it is valid only as long as the skin lives.
template <class Blocks>
const BlockTemplate* TemplateOfKind(BlockTypes type, const BlockTemplate& ground, const Blocks& blocks) {
  switch (type) {
    case BlockTypes::Ground: return &ground;
    case BlockTypes::Game: return &blocks.GameBlockTemplate;
    case BlockTypes::Tower: return &blocks.TowerBlockTemplate;
    case BlockTypes::Falling: return &blocks.FallingBlockTemplate;
  }
  return nullptr;
}

std::shared_ptr<TowerSkin> SkinWithBlocks(const Locations::CityArt& art) {
  if (art.TowerBlocks.size() == 1) {
    auto skin = std::make_shared<BaseTowerSkin>();
    skin->GroundTemplate = {art.TowerGround, GroundSideHeight};
    skin->GameBlockTemplate = skin->TowerBlockTemplate = skin->FallingBlockTemplate = {art.TowerBlocks.front()};
    return skin;
  }
  auto skin = std::make_shared<StripedTowerSkin>();
  skin->GroundTemplate = {art.TowerGround, GroundSideHeight};
  // Each picture serves all three kinds of block, so a block keeps its stripe when its kind
  // changes.
  for (const std::string& texture : art.TowerBlocks) skin->Blocks.push_back({{texture}, {texture}, {texture}});
  return skin;
}

}  // namespace

Color TowerSkin::GetColor(int height) const {
  if (Colors.size() < 2) return Colors.empty() ? Color() : Colors.front();
  // The gradient wraps round. With three colours and a step of 5, height 12 gives stop 2 and blend
  // 0.4, which is 40% of the way from the last colour back to the first. Heights must not be
  // negative.
  const std::size_t stop = height / ColorStep % Colors.size();
  const float blend = static_cast<float>(height % ColorStep) / static_cast<float>(ColorStep);
  return Lerp(Colors[stop], Colors[(stop + 1) % Colors.size()], blend);
}

std::shared_ptr<const TowerSkin> TowerSkin::FromArt(const Locations::CityArt& art) {
  const std::shared_ptr<TowerSkin> skin = SkinWithBlocks(art);
  skin->Colors = art.TowerColors;
  skin->EffectTemplate = "fx/perfect";
  // The outline lies flat on the block.
  skin->EffectRotation = {90, 0, 0};
  return skin;
}

const BlockTemplate* BaseTowerSkin::GetBlock(BlockTypes type, int /*height*/) const {
  return TemplateOfKind(type, GroundTemplate, *this);
}

const BlockTemplate* StripedTowerSkin::GetBlock(BlockTypes type, int height) const {
  // With three stripes, height 7 takes the one at index 1.
  return TemplateOfKind(type, GroundTemplate, Blocks.at(height % Blocks.size()));
}

}  // namespace Crownspire::Tower
