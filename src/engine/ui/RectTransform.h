#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;
class FieldReader;

/// Places a rectangle within its parent's. The anchors are points of the parent, from (0, 0) at its bottom left to
/// (1, 1); the rectangle is as large as the space between them plus its size delta. Its pivot is its own origin, and
/// lies at the anchored position from the matching point between the anchors.
class RectTransform final : public Transform {
 public:
  /// Null for an object with a plain transform.
  static RectTransform* Of(const SceneObject& object);
  /// Throws when the component's object has a plain transform.
  static RectTransform& Of(const Component& component);
  /// Adds an empty rectangle to the scene.
  static Ref<RectTransform> Create(std::string name, const Component& parent);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }
  Vector2 AnchoredPosition() const { return Transform::LocalPosition(); }
  void SetAnchoredPosition(Vector2 position) { Transform::SetLocalPosition(position); }

  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vector2 min, Vector2 max);

  /// In its own space, around the pivot.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  /// Whatever the anchors are.
  void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + size - Size()); }

  Vector2 LocalPosition() const override { return AnchoredPosition() + AnchorPoint(); }
  void SetLocalPosition(Vector2 position) override { SetAnchoredPosition(position - AnchorPoint()); }

  /// The camera is the one that draws the canvas; an overlay has none. No answer while scaled to nothing.
  std::optional<Vector2> ScreenToLocalPoint(Vector2 screen, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

  void Describe(Fields& fields) override;

 private:
  /// A field of the content that only sets other fields, and so has nothing to hand on to a clone.
  struct Shorthand {
    void ReadJson(const FieldReader& reader) const { (owner.*read)(reader); }
    Shorthand& operator=(const Shorthand&) { return *this; }

    RectTransform& owner;
    void (RectTransform::*read)(const FieldReader&);
  };

  void ReadAnchor(const FieldReader& reader);
  void ReadMargin(const FieldReader& reader);
  void Change(Vector2& field, Vector2 value);
  Rect ParentRect() const;
  Vector2 AnchorPoint() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  Shorthand _anchor{*this, &RectTransform::ReadAnchor};
  Shorthand _margin{*this, &RectTransform::ReadMargin};
};

}  // namespace Engine
