#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/core/Rect.h"
#include "engine/gui/GuiSkin.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

/// Immediate-mode widgets. Each call both answers the finger and notes what to draw: a click is reported once, and a
/// widget that nobody touches returns what it was given. Rectangles are from the top left, with y down.
class Gui {
 public:
  /// A text on the screen as of the last pass, in pixels from the bottom left and cut to what can be seen.
  struct Widget {
    std::string text;
    Rect area;
    bool isControl = false;
  };

  /// From the widgets' units to pixels; it may scale and move, but not turn.
  Matrix matrix;
  /// Multiplies everything that is drawn.
  Color color;
  std::shared_ptr<GuiSkin> skin;

  void Box(const Rect& area, const GuiStyle& style);
  void Label(const Rect& area, std::string_view text, const GuiStyle& style);
  void DrawTexture(const Rect& area, std::shared_ptr<Sprite> sprite, ScaleMode mode);
  bool Button(const Rect& area, std::string_view text, const GuiStyle& style);
  /// True for as long as it is held.
  bool RepeatButton(const Rect& area, std::string_view text);
  bool Toggle(const Rect& area, bool value, std::string_view text);
  float HorizontalSlider(const Rect& area, float value, float min, float max);
  /// Takes line feeds if the style wraps. A negative limit is none.
  std::string TextField(const Rect& area, std::string text, int maxCharacters, const GuiStyle& style);

  /// Scrolls what follows, up to `EndScrollView`, by a drag, the wheel or the bar. Answers the new position.
  Vector2 BeginScrollView(const Rect& area, Vector2 position, const Rect& content);
  void EndScrollView();

  const std::vector<Widget>& Widgets() const { return _widgets; }

 private:
  friend class GuiRenderer;

  /// In pixels from the top left, like everything below.
  struct Shape {
    Rect area;
    Rect clip;
    Color color;
    std::shared_ptr<Sprite> sprite;
    std::string text;
    TextStyle style;
  };

  struct Finger {
    int id = 0;
    Vector2 start;
    Vector2 position;
    Vector2 delta;
    bool isLifted = false;
    /// It has clicked already, or is scrolling.
    bool isSpent = false;
    bool isOnSlider = false;
  };

  /// While a `TouchGuard` holds the renderer off, the widgets hear no finger, and none that was down meanwhile.
  void BeginPass(bool takesFingers);
  void FollowFinger(bool takesFingers);
  void Draw(DrawList& list);
  Rect ToPixels(const Rect& area) const;
  bool StartedOn(const Rect& area) const;
  bool IsHeld(const Rect& area) const;
  bool TakeClick(const Rect& area);
  void Fill(const Rect& area, Color fill);
  void Write(const Rect& area, std::string_view text, const GuiStyle& style, bool isControl);
  void DrawControl(const Rect& area, std::string_view text, const GuiStyle& style);
  float ScrollByFinger(const Rect& area, const Rect& bar, float position, float range);

  std::vector<Shape> _shapes;
  std::vector<Widget> _widgets;
  TextLayout _layout;
  std::optional<Finger> _finger;
  Rect _clip;
  Vector2 _scroll;
  /// Text fields are told apart by their order in the pass.
  int _textFieldCount = 0;
  std::optional<int> _focusedTextField;
};

/// The base of a component that draws widgets over the whole game. `OnGui` runs once a frame, drawn or not. Its
/// widgets read the fingers themselves, but not while a `TouchGuard` on its object or above it holds them off.
class GuiRenderer : public Renderer {
 public:
  const Gui& GetGui() const { return _gui; }

  void Draw(DrawList& list) final { _gui.Draw(list); }
  Rect Bounds() const final;
  bool IsOverlay() const final { return true; }

 protected:
  GuiRenderer() { SetSortingLayer(SortingLayer::Debug); }

 private:
  virtual void OnGui(Gui& gui) = 0;
  void OnLateFrame() final;

  Gui _gui;
};

}  // namespace Engine
