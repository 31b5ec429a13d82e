#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

CurveValue Blend(const CurveValue& from, const CurveValue& to, float t) {
  CurveValue value;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = Math::LerpUnclamped(from[i], to[i], t);
  return value;
}

CurveValue AnimationCurve::Sample(float time) const {
  if (_keys.size() <= 1) return _keys.empty() ? CurveValue{} : _keys.front().value;
  const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
  if (next == _keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == _keys.end()) return last.value;
  return Blend(last.value, next->value, Engine::Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

CurveValue AnimationCurve::ReadValue(const FieldReader& reader) {
  const Json& json = reader.Value();
  if (json.AsBool() || json.AsNumber()) {
    float number = json.AsBool().value_or(false) ? 1 : 0;
    if (json.AsNumber()) reader.Read(number);
    return {number, number, number, number};
  }
  if (json.AsArray() && json.AsArray()->size() == 2) {
    Vector2 vector;
    reader.Read(vector);
    return {vector.x, vector.y};
  }
  Color color;
  reader.Read(color);
  return {color.r, color.g, color.b, color.a};
}

void AnimationCurve::Read(const FieldReader& reader, Ease defaultEase) {
  const Json::Array* keys = reader.Value().AsArray();
  if (!keys || (!keys->empty() && !keys->front().AsArray())) {
    _keys = {Key{.value = ReadValue(reader)}};
    return;
  }

  _keys.assign(keys->size(), Key{.ease = defaultEase});
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const FieldReader key = reader.Item(i);
    const Json::Array* parts = key.Value().AsArray();
    if (!parts || parts->size() < 2 || parts->size() > 3) return key.Expected("[time, value] or [time, value, ease]");
    key.Item(0).Read(_keys[i].time);
    _keys[i].value = ReadValue(key.Item(1));
    if (parts->size() == 3) key.Item(2).Into(_keys[i].ease);
    if (i > 0 && _keys[i].time < _keys[i - 1].time) key.Fail("the keys must be in order of time");
  }
}

}  // namespace Engine
