#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire {
class Box;
}

namespace Crownspire::Clans::Ui {

/// A card in one of the clans' lists, whose colour tells whether it is selected or the player's own.
class ClanListRow : public Component {
 public:
  static constexpr float Height = 148;

  /// Blends to the new colour.
  void SetSelected(bool selected);

 protected:
  /// Makes `root` the card, with these in a row.
  void Frame(Node root, Nodes children);
  /// Sets the colour at once, as a row that is reused must.
  void SetLook(bool isMine, bool selected);

 private:
  Color ColorFor(bool selected) const;

  Ref<Box> background_;
  Ref<GameObject> selectedMark_;
  Tween tween_;
  bool isMine_ = false;
};

/// A list for such rows that takes the spare height of its column; bind its `ScrollOptimizer`.
Node RowList(std::string name);

}  // namespace Crownspire::Clans::Ui
