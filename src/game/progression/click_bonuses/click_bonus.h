#pragma once

#include <string>

#include "base/ref.h"
#include "game/foundation/enums.h"

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::ClickBonuses {

/// What a tapped bonus gives. `BonusType` tells which of the four classes below it is.
class IClickBonus {
 public:
  virtual ~IClickBonus() = default;

  virtual Enums::ClickBonuses BonusType() const = 0;
  /// A line for the log; `verb` is "spawned" or "used".
  virtual std::string Describe(std::string_view verb) const = 0;

  /// Throws when it is of another kind.
  template <class Kind>
  const Kind& As() const {
    return dynamic_cast<const Kind&>(*this);
  }
};

class ClickBonusGems final : public IClickBonus {
 public:
  explicit ClickBonusGems(int gems) : Gems(gems) {}

  const int Gems;

  Enums::ClickBonuses BonusType() const override { return Enums::ClickBonuses::Gems; }
  std::string Describe(std::string_view verb) const override;
};

class ClickBonusCoins final : public IClickBonus {
 public:
  explicit ClickBonusCoins(double value) : Value(value) {}

  const double Value;

  Enums::ClickBonuses BonusType() const override { return Enums::ClickBonuses::Coins; }
  std::string Describe(std::string_view verb) const override;
};

/// Multiplies the coins of the city's next tower game.
class ClickBonusTower final : public IClickBonus {
 public:
  ClickBonusTower(float multiplier, int durationSeconds) : Multiplier(multiplier), DurationSeconds(durationSeconds) {}

  const float Multiplier;
  const int DurationSeconds;

  Enums::ClickBonuses BonusType() const override { return Enums::ClickBonuses::TowerX2; }
  std::string Describe(std::string_view verb) const override;
};

/// Finishes a running upgrade for free.
class ClickBonusUpgrade final : public IClickBonus {
 public:
  explicit ClickBonusUpgrade(Ref<Locations::UserBuilding> targetBuilding) : TargetBuilding(std::move(targetBuilding)) {}

  const Ref<Locations::UserBuilding> TargetBuilding;

  Enums::ClickBonuses BonusType() const override { return Enums::ClickBonuses::FastUpgrade; }
  std::string Describe(std::string_view verb) const override;
};

}  // namespace Crownspire::ClickBonuses
