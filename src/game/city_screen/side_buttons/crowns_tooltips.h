#pragma once

#include "engine/ui/node.h"

/// Small bubbles that tell at how many crowns something happens.
namespace Crownspire::UI {

class CurrencyGroup;

class CrownsTooltip : public Component {
 public:
  void Layout(Node root);

 protected:
  /// With 0 seconds it stays until it is closed.
  CrownsTooltip(const char* term, float hideAfterSec) : term_(term), hideAfterSec_(hideAfterSec) {}

 private:
  void OnEnable() override;
  virtual int Crowns() const = 0;

  const char* term_;
  float hideAfterSec_;
  Ref<CurrencyGroup> count_;
};

class FreeWondersTooltip : public CrownsTooltip {
 public:
  FreeWondersTooltip() : CrownsTooltip("side.next_wonder", 4) {}

 private:
  int Crowns() const override;
};

class ClanMinPrestigeTooltip : public CrownsTooltip {
 public:
  ClanMinPrestigeTooltip() : CrownsTooltip("side.clans_locked", 4) {}

 private:
  int Crowns() const override;
};

class LeaderboardTooltip : public CrownsTooltip {
 public:
  LeaderboardTooltip() : CrownsTooltip("side.rating_locked", 0) {}

 private:
  int Crowns() const override;
};

}  // namespace Crownspire::UI
