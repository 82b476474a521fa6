#pragma once

#include <array>

#include "base/date_time.h"
#include "engine/ui/node.h"
#include "game/progression/workers/workers_set.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::UI {

class WorkerWonderPanel;

/// The city's window in which workers raise one of the day's wonders for gems.
class WorkersPopup : public Component {
 public:
  static constexpr int WondersCount = 3;

  void Layout(Node root);

 private:
  void OnEnable() override;
  void Update() override;
  /// Until just after the next UTC midnight.
  void Offer(const WorkersSet::Wonders& wonders);
  void UpdateTimer();

  std::array<Ref<WorkerWonderPanel>, WondersCount> wonders_;
  Ref<GameObject> emptyNotice_;
  Ref<Text> timerText_;
  DateTime nextSetTime_;
};

}  // namespace Crownspire::UI
