#include "game/city_screen/hud/x2_booster_icon.h"

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/economy/score/score_system.h"

namespace Crownspire::UI {

void X2BoosterIcon::Layout(Node root) {
  root.Row({Kit::Icon("icons/x2", 80), Make<ProgressBar>("Bar").Width(210).Bind(progressBar_)}).Gap(8);
}

void X2BoosterIcon::Update() {
  // The time is read anew in each frame, because another booster may have lengthened it.
  const Utils::ScoreSystem& score = *Utils::ScoreSystem::Instance();
  const double left = score.X2BoosterTimeLeft().TotalSeconds();
  if (left < 1) return Object().SetActive(false);
  progressBar_->SetPercent(static_cast<float>(std::min(left / score.X2BoosterDurationSeconds(), 1.0) * 100));
  progressBar_->SetTimeLeft(ToInt(left));
}

}  // namespace Crownspire::UI
