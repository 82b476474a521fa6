#pragma once

#include <string>

#include "base/formula.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

/// Small aids for the developer panels.
namespace Crownspire::Utils {

/// Lets a button go to any scene.
class ButtonHelper final : public Component {
 public:
  void LoadScene(const std::string& sceneName);
};

/// Fills its object's label with the id that makes this a test device for ads.
class DeviceInfoText final : public Component {
 private:
  void Start() override;
};

/// Keeps a smoothed frame time.
class FpsDisplay final : public Component {
 public:
  Color FpsColor;

  float DeltaTime() const { return deltaTime_; }

 private:
  void Update() override;

  float deltaTime_ = 0;
};

/// Keeps a picture of a phone's notch over all scenes in the designers' mode, and removes it everywhere else.
class PhoneXOverlay final : public Component {
 private:
  void Awake() override;
};

/// What a designer tries a formula with.
struct FormulaTester {
  Utils::Formula Formula{"0x"};
  int CalcFrom = 1;
  int CalcTo = 100;
  double TargetSum = 100'000;
  double Modifier = 0.5;
};

}  // namespace Crownspire::Utils
