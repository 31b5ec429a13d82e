#pragma once

#include "engine/ui/Edges.h"
#include "engine/ui/UIElement.h"

namespace Engine {

class Text;

/// Sizes or places things once a frame, after everything else has moved.
class LayoutElement : public UIElement {
 public:
  virtual void Arrange() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

enum class LayoutAlignment { Start, Center, End };

/// Lines up the active children at their own sizes. Across the line, each stays where its own anchors put it.
class LayoutGroup : public LayoutElement {
 public:
  const Edges& Padding() const { return _padding; }
  float Spacing() const { return _spacing; }

  void Arrange() override;
  void Describe(Fields& fields) override;

 protected:
  /// The direction in which the children follow one another: right or down.
  explicit LayoutGroup(Vector2 direction) : _direction(direction) {}

 private:
  float LengthOf(const RectTransform& child) const;

  const Vector2 _direction;
  Edges _padding;
  float _spacing = 0;
  LayoutAlignment _alignment = LayoutAlignment::Start;
  /// Makes its own rectangle as long as the line.
  bool _fitContent = false;
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(Vector2::Right()) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(Vector2::Down()) {}
};

/// Sizes its rectangle to the text on the same object.
class TextFitter final : public LayoutElement {
 public:
  void Arrange() override;
  void Describe(Fields& fields) override;

 private:
  Ref<Text> _text;
  bool _width = false;
  bool _height = false;
};

}  // namespace Engine
