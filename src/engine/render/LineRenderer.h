#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// What lines and trails share: a width, in world units, and a colour that each change from the start to the end.
class RibbonRenderer : public Renderer {
 public:
  float StartWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float EndWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color EndColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }

  void Draw(DrawList& list) final;
  Rect Bounds() const final;
  void Describe(Fields& fields) override;

 protected:
  /// The point in the world that lies this far, from 0 to 1, between the start and the end.
  Ribbon::Point PointAt(Vector2 position, float progress) const;

 private:
  virtual void AddPoints(std::vector<Ribbon::Point>& points) const = 0;
  /// Valid until any ribbon is next asked.
  std::span<const Ribbon::Point> Points() const;

  std::shared_ptr<Sprite> _sprite;
  float _startWidth = 0.1f;
  float _endWidth = 0.1f;
  Color _startColor;
  Color _endColor;
};

/// A line through positions, which are in the world unless the template says otherwise.
class LineRenderer final : public RibbonRenderer {
 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int count) { _positions.resize(std::max(count, 0)); }
  Vector2 GetPosition(int index) const { return _positions[Checked(index)]; }
  void SetPosition(int index, Vector2 position) { _positions[Checked(index)] = position; }

  void Describe(Fields& fields) override;

 private:
  void AddPoints(std::vector<Ribbon::Point>& points) const override;
  int Checked(int index) const;

  std::vector<Vector2> _positions = std::vector<Vector2>(2);
  bool _useWorldSpace = true;
};

/// Draws the path that its object has lately taken. The start is at the object.
class TrailRenderer final : public RibbonRenderer {
 public:
  /// A trail that is not emitting stops following its object and fades where it is.
  bool IsEmitting() const { return _isEmitting; }
  void SetEmitting(bool isEmitting);
  void Clear() { _marks.clear(); }

  void Describe(Fields& fields) override;

 private:
  struct Mark {
    Vector2 position;
    double time = 0;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void AddPoints(std::vector<Ribbon::Point>& points) const override;

  float _time = 0.3f;  ///< How long a part of the path stays, in seconds of game time.
  float _minVertexDistance = 0.1f;
  bool _isEmitting = true;
  std::vector<Mark> _marks;  ///< The oldest first. The newest follows the object until it is far enough from the last,
                             ///< and long enough after it.
};

}  // namespace Engine
