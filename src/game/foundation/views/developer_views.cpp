/*
 * Small components that act on engine callbacks or a button, each on its own and without shared
 * state.
 */
#include "game/foundation/views/developer_views.h"

#include "base/build_info.h"
#include "engine/ui/text.h"
#include "game/foundation/platform/device_info.h"
#include "game/foundation/scenes/scene_system.h"

namespace Crownspire::Utils {

void ButtonHelper::LoadScene(const std::string& sceneName) {
  SceneSystem::Instance()->ChangeScene(sceneName);
}

void DeviceInfoText::Start() {
  if (Text* text = GetComponent<Text>()) text->SetText("DeviceId\n" + DeviceInfo::GetAndroidAdMobID());
}

void FpsDisplay::Update() {
  // Each frame moves the average a tenth of the way to the newest time: from 0, frames of 0.02
  // give 0.002, then 0.0038.
  deltaTime_ += (Time::DeltaTime() - deltaTime_) * 0.1f;
}

void PhoneXOverlay::Awake() {
  if (Application::Get().IsEditor && BuildInfo::IsDevelopment()) {
    Object().KeepAcrossScenes();
  } else {
    Object().DestroyNow();
  }
}

}  // namespace Crownspire::Utils
