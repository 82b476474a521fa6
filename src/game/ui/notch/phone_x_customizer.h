#pragma once

#include "engine/core/component.h"

namespace Crownspire::UI::iPhoneX {

struct PhoneXDetecter {
  /// No device is treated as having a notch.
  static bool IsIPhoneX() { return false; }
};

/// Writes one of two layouts into some rectangles each time it becomes active: the normal one, or the narrower one
/// for a screen with a notch.
class PhoneXCustomizer : public Component {
 public:
  /// A number in both layouts.
  struct Value {
    float Normal = 0;
    float PhoneX = 0;
  };
  using Part = Ref<GameObject>;

  virtual bool ForceX() const { return true; }
  void SetPhoneX() { Apply(Writer{&Value::PhoneX}); }
  void SetNormal() { Apply(Writer{&Value::Normal}); }

 protected:
  /// Sets single coordinates to the numbers of one layout.
  struct Writer {
    float Value::*Layout;

    float Of(Value value) const { return value.*Layout; }
    void X(const Part& part, Value value) const { part->Transform().Position.X = Of(value); }
    void Y(const Part& part, Value value) const { part->Transform().Position.Y = Of(value); }
    void Width(const Part& part, Value value) const { part->Transform().SetWidth(Of(value)); }
    void Height(const Part& part, Value value) const { part->Transform().SetHeight(Of(value)); }
    void Scale(const Part& part, Value value) const { part->Transform().Scale = {Of(value), Of(value)}; }
    void RightInset(const Part& part, Value value) const {
      Insets margins = part->Transform().Margins();
      margins.Right = Of(value);
      part->Transform().SetMargins(margins);
    }
  };

 private:
  void OnEnable() final { ForceX() ? SetPhoneX() : SetNormal(); }
  virtual void Apply(const Writer& set) = 0;
};

}  // namespace Crownspire::UI::iPhoneX
