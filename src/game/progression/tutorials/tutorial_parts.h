#pragma once

#include "engine/kit/kit.h"
#include "game/progression/tutorials/spotlight.h"

/// What the tutorials' layouts are made of.
namespace Crownspire::Tutorials {

/// Where the guide stands, so as to leave the thing that he speaks of in sight.
enum class Stand { High, Middle, Low };

/// The guide with a speech bubble that holds his words, named "Words", and whatever goes below them.
Node Speech(Stand stand, std::string_view term, Nodes below = {});
/// A bobbing hand whose fingertip is on its parent's centre.
Node Hand();
Node PointAt(Spotlight::Target target, Spotlight::Mode mode = Spotlight::Mode::CoverTheRest);
/// The green button, named "Next", that leads on.
Node NextButton(std::string_view term, Kit::Action action);

/// A hidden sub-screen that lets touches through, and one that dims and covers everything.
Node Screen(std::string name, Nodes content);
Node DimScreen(std::string name, Nodes content);

}  // namespace Crownspire::Tutorials
