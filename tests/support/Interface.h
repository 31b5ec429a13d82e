#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIElement.h"

namespace Testing {

class VirtualHost;

/// A button, or another control, that a finger can reach.
struct VisibleControl {
  /// Its first text with a letter or a digit, or without one its object's name.
  const std::string& Label() const;

  Engine::Ref<Engine::SceneObject> object;
  std::vector<std::string> texts;
  /// The middle, or another point of it when that is covered; pixels from the bottom left.
  Engine::Vector2 point;
  bool isInteractable = true;
};

/// A text that is drawn on the screen.
struct VisibleText {
  Engine::Ref<Engine::SceneObject> object;
  /// Without its tags.
  std::string text;
  /// What its letters take of the screen and of whatever clips them, in pixels from the bottom left.
  Engine::Rect area;
};

/// An image that is drawn on the screen.
struct VisibleImage {
  Engine::Ref<Engine::SceneObject> object;
  /// What of the screen it takes, within whatever clips it, in pixels from the bottom left.
  Engine::Rect area;
  /// Its own, without what it inherits.
  float alpha = 1;
};

/// Where an element's rectangle lies on the screen, in pixels from the bottom left.
Engine::Rect ScreenRect(const Engine::UIElement& element);

/// The texts that are drawn on the screen, from the back to the front and without their tags.
std::vector<std::string> VisibleTexts();
/// The same, with where each lies; from the back to the front.
std::vector<VisibleText> VisibleTextsWithAreas();
/// From the back to the front.
std::vector<VisibleControl> VisibleControls();
/// From the back to the front.
std::vector<VisibleImage> VisibleImagesWithAreas();

/// Puts a finger down and lifts it, and runs the two frames that see that.
void TapAt(VirtualHost& host, Engine::Vector2 point);
/// Taps the frontmost control with that text or object name, in any letter case, once it takes touches. False if none
/// is visible.
[[nodiscard]] bool Tap(VirtualHost& host, std::string_view label);
/// Moves a finger along a line in that many frames, and lifts it.
void Drag(VirtualHost& host, Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
void PressKey(VirtualHost& host, Engine::Key key);
void TypeText(VirtualHost& host, std::string text);

}  // namespace Testing
