#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"

namespace Engine {

class FieldReader;

/// What a curve yields: a number in all four places, a vector in the first two, or a colour.
using CurveValue = std::array<float, 4>;

/// How a value of a curve is written: a number, true or false, `[x, y]`, a colour, or none of these.
enum class CurveValueForm : std::uint8_t { Number, Flag, Vector, Colour, Other };

/// A value as it is written, for a curve whose reader learns only later what its values must be.
struct WrittenCurveValue {
  CurveValueForm form;
  /// The place in the file, and the value as it is written, cut short, for a fault.
  std::string place;
  std::string text;
};

/// A value over time. In content it is a list of keys `[time, value]` or `[time, value, "OutBack"]`, where the ease
/// leads up to that key and a value is a number, a flag, `[x, y]` or a colour. A single value stands for a constant.
class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    CurveValue value{};
    Ease ease = Ease::Linear;
  };

  /// Holds its first and last values beyond its ends; 0 without keys.
  CurveValue Sample(float time) const;
  float Evaluate(float time) const { return Sample(time)[0]; }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  bool empty() const { return _keys.empty(); }

  void ReadJson(const FieldReader& reader) { Read(reader, Ease::Linear); }
  /// With `written`, a value of any form is taken, and noted there with its place, for its reader to judge; a value of
  /// none of them stands as 0.
  void Read(const FieldReader& reader, Ease defaultEase, std::vector<WrittenCurveValue>* written = nullptr);
  static CurveValue ReadValue(const FieldReader& reader);

 private:
  std::vector<Key> _keys;
};

CurveValue Blend(const CurveValue& from, const CurveValue& to, float t);

}  // namespace Engine
