/*
 * Starts the device services once per run and hands them out. The first call decides the audience
 * for the whole run; since Get itself starts them for Nobody, Initialize(Audience::Player) has to
 * come before any use of Get.
 */
#include "game/foundation/platform/mobile.h"

#include "base/files.h"
#include "base/number_format.h"
#include "engine/core/time.h"
#include "engine/prefs/user_folders.h"
#include "game/foundation/ads/placeholder_ad_display.h"
#include "game/foundation/run_state.h"
#include "services/device/desktop.h"

namespace Crownspire::Utils::Mobile {
namespace {

struct State {
  /// Serves a runtime that was given no folders of its own.
  std::optional<Files::TemporaryFolder> Scratch;
  // Declared after Scratch, so it is destroyed first, while the temporary folder it may use still
  // exists.
  std::optional<Services::MobileServices> Started;
};

}  // namespace

void Initialize(Audience audience) {
  State& state = RunState<State>();
  if (state.Started) return;

  const bool useDesktop = audience == Audience::Player;
  // Without a player the mark is fixed, so formatted numbers don't vary with the computer's
  // locale.
  NumberFormat::SetDecimalMark(useDesktop ? Services::Desktop::DecimalMark() : '.');
  const std::string& folder = UserFolders::IsOpen() ? UserFolders::Data() : state.Scratch.emplace().Path();
  state.Started = Services::StartComputerServices({folder, Time::UtcNow, useDesktop},
                                                  std::make_unique<Ads::PlaceholderAdDisplay>());
}

Services::MobileServices& Get() {
  Initialize();
  return *RunState<State>().Started;
}

}  // namespace Crownspire::Utils::Mobile
