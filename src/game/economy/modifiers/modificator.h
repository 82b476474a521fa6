#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/formula.h"
#include "game/economy/buildings/building_component.h"
#include "game/foundation/enums.h"

namespace Crownspire::Locations {

struct LocationInfo;
class ModificatorSystem;

/// The multiplier that a modifier building grants. It is in the hub from its creation until it is destroyed.
class Modificator : public BuildingComponent {
 public:
  explicit Modificator(UserBuilding* building) : BuildingComponent(building) {}
  ~Modificator() override;

  virtual Enums::ModificatorTypes Type() const;
  /// With neither target it applies to the whole game.
  virtual const LocationInfo* TargetLocation() const;
  virtual UserBuilding* TargetBuilding() const;

  const Utils::Formula& Value() const;
  /// 1 at level 0, and otherwise the formula rounded to two decimals.
  virtual double GetValue(int level) const;
  /// The value for the level that its building has at that moment.
  virtual double GetValue(DateTime time) const;
  double GetValueOnTargetLevel(int level) const { return GetValue(level); }

 protected:
  void Awake() override { Register(); }
  void Register();

 private:
  void OnDestroy() override { Unregister(); }
  void Unregister();

  Ref<ModificatorSystem> hub_;
  mutable std::optional<const LocationInfo*> targetLocation_;
  mutable std::optional<Ref<UserBuilding>> targetBuilding_;
};

/// A multiplier that is given in code. It counts from `Init` until its object is destroyed.
class CustomModifier : public Modificator {
 public:
  CustomModifier() : Modificator(nullptr) {}

  void Init(Enums::ModificatorTypes type, double value, const LocationInfo* targetLocation = nullptr,
            UserBuilding* targetBuilding = nullptr);
  void SetValue(double value) { value_ = value; }

  Enums::ModificatorTypes Type() const override { return type_; }
  const LocationInfo* TargetLocation() const override { return location_; }
  UserBuilding* TargetBuilding() const override { return building_.Get(); }
  double GetValue(int /*level*/) const override { return value_; }
  double GetValue(DateTime /*time*/) const override { return value_; }

 private:
  void Awake() override {}

  double value_ = 1;
  Enums::ModificatorTypes type_ = Enums::ModificatorTypes::None;
  const LocationInfo* location_ = nullptr;
  Ref<UserBuilding> building_;
};

/// Doubles all coins everywhere, for as long as its object lives.
class X2BoosterModifier : public Modificator {
 public:
  X2BoosterModifier() : Modificator(nullptr) {}

  Enums::ModificatorTypes Type() const override { return Enums::ModificatorTypes::AllCoins; }
  const LocationInfo* TargetLocation() const override { return nullptr; }
  UserBuilding* TargetBuilding() const override { return nullptr; }
  double GetValue(int /*level*/) const override { return 2; }
  double GetValue(DateTime /*time*/) const override { return 2; }
};

/// Once its building stands, that building's targets collect their income by themselves.
class AutoCollectModifier : public Modificator {
 public:
  using Modificator::GetValue;
  using Modificator::Modificator;

  Enums::ModificatorTypes Type() const override { return Enums::ModificatorTypes::AutoCollect; }
  double GetValue(int /*level*/) const override { return 1; }
};

}  // namespace Crownspire::Locations
