// The report lines of frames and the lookup of clickable buttons by name, which input scripts
// use for "FRAME click NAME". Positions are reference pixels of 1080 x 2160, y from the top,
// the units of input scripts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Math.h"

namespace rb {

class Frame;
class GameObject;

class FrameReport {
 public:
  // {"event":"frame","name":CLASS,"shown":true,"buttons":[{"name":..,"rect":[x,y,w,h]},..]}
  static void Shown(const Frame& frame);
  static void Hidden(const Frame& frame);
  // The same line for a screen that is not a frame (the logo, the loading background), with no
  // buttons: {"event":"frame","name":NAME,"shown":..,"buttons":[]}.
  static void PlainScreen(const std::string& name, bool shown);

  // The reference-pixel rect of a UI object, or nullopt when it is not laid out.
  static std::optional<std::array<float, 4>> ReferenceRect(const GameObject& object);
  // The centre (reference pixels) of the topmost visible, clickable button whose node is named
  // `name`, among the open frames of every HUD (then any button in the scene); nullopt if none.
  static std::optional<Vector2> FindButton(const std::string& name);
  // Lets input scripts click buttons by name (installs the lookup in InputScript).
  static void InstallScriptClicks();
};

}  // namespace rb
