#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Button;
class InputField;
}  // namespace Crownspire

namespace Crownspire::Clans::Ui {

/// Founds a clan for gems, which are taken only once the server has agreed.
class ClanCreatePanel final : public Component {
 public:
  void Layout(Node root);

  void CreateClan();

 private:
  void Awake() override;
  void OnEnable() override;

  void Clean();
  bool Validate();

  Ref<InputField> clanNameInput_;
  Ref<InputField> mottoInput_;
  Ref<Button> createButton_;
};

}  // namespace Crownspire::Clans::Ui
