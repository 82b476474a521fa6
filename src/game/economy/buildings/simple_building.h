#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Crownspire {
class IsoObject;
class SpriteRenderer;
}  // namespace Crownspire

namespace Crownspire::Locations {

struct BuildingTemplate;
struct LocationInfo;

/// Whatever can stand on a city's field.
class IBuilding : public Component {
 public:
  virtual Crownspire::IsoObject& IsoObject() const = 0;
  virtual SpriteRenderer& Renderer() const = 0;
  virtual const std::string& Name() const = 0;
  virtual bool IsMovable() const = 0;
  virtual const LocationInfo* Location() const = 0;
  virtual void SetLocation(const LocationInfo* location) = 0;
};

/// A picture on a footprint. Decorations are no more than this.
class SimpleBuilding : public IBuilding {
 public:
  SimpleBuilding(const BuildingTemplate& source, Crownspire::IsoObject& isoObject, SpriteRenderer& renderer);

  Crownspire::IsoObject& IsoObject() const override { return isoObject_; }
  SpriteRenderer& Renderer() const override { return renderer_; }
  const std::string& Name() const override;
  bool IsMovable() const override;
  const LocationInfo* Location() const override { return location_; }
  void SetLocation(const LocationInfo* location) override { location_ = location; }

  const BuildingTemplate& Template() const { return template_; }
  std::string DisplayName() const;
  /// The finished building, also while the field shows its building site.
  const Sprite& Icon() const { return icon_; }
  /// The part of the canvas that it takes up: as wide as its footprint and as high as its picture.
  Rect Collider() const;

  void FitSpriteToGrid();

 private:
  const BuildingTemplate& template_;
  Crownspire::IsoObject& isoObject_;
  SpriteRenderer& renderer_;
  Sprite icon_;
  const LocationInfo* location_ = nullptr;
};

}  // namespace Crownspire::Locations
