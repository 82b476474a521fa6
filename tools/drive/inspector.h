#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

/// What a player could see of the object tree.
namespace Crownspire::Drive {

/// The opacity that the groups above it leave; 0 for an inactive object.
float Opacity(const GameObject& object);
/// Its rectangle on the canvas, less what is clipped away.
Rect VisibleRect(const GameObject& object);
bool IsVisible(const GameObject& object);
/// Whether a touch in the middle of its visible part would reach it.
bool IsReachable(const GameObject& object);

/// The active objects of that name, topmost first. "Panel/Close" is a "Close" anywhere below a "Panel".
std::vector<GameObject*> FindActive(std::string_view path);
/// The topmost visible one, preferring one that can be reached; or none.
GameObject* FindVisible(std::string_view path);

/// The labels at and below the object, in order.
std::vector<std::string> TextsOf(const GameObject& object);
/// The visible labels that don't fit their rectangles.
std::vector<std::string> CutTexts();
/// A line for each visible object that has a name or a text, with its rectangle in pixels.
std::string DescribeScreen();

Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixel(Vec2 point);

}  // namespace Crownspire::Drive
