#pragma once

#include <string>

#include "engine/input/Input.h"

/// How the window, or a test, tells the game what the player did. Events wait in order for the next frame.
/// Positions are pixels from the bottom left of the screen.
namespace Engine::InputFeed {

void TouchDown(int fingerId, Vector2 position);
void TouchMove(int fingerId, Vector2 position);
void TouchUp(int fingerId, Vector2 position);

void MouseMove(Vector2 position);
void MouseDown(MouseButton button, Vector2 position);
void MouseUp(MouseButton button, Vector2 position);
void MouseScroll(Vector2 notches);

/// A key that is already held counts as an auto-repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string utf8);

/// Cancels every touch and lets go of every key, for when the window will not hear them end.
void ReleaseAll();

/// True until every event fed so far has been seen by a frame.
bool HasPendingEvents();

}  // namespace Engine::InputFeed
