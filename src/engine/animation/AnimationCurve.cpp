/*
 * Reads curves from content and samples them. Every value is widened to four floats, so sampling
 * and blending need not know whether it is a number, a vector or a colour. `Sample` relies on the
 * keys being in order of time, which `Read` checks.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

// Not clamped, so that an ease that overshoots, such as "OutBack", can carry the value past its
// key.
CurveValue Blend(const CurveValue& from, const CurveValue& to, float t) {
  CurveValue value;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = Math::LerpUnclamped(from[i], to[i], t);
  return value;
}

CurveValue AnimationCurve::Sample(float time) const {
  if (_keys.size() <= 1) return _keys.empty() ? CurveValue{} : _keys.front().value;
  // The first key later than `time`. With keys at 0.4 and 0.8 of values 1.2 and 1, time 0.5 is a
  // quarter of the way, which gives 1.15 when linear. The key before it is never later than
  // `time`, so the divisor below is above zero.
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
    // Repeated in all places, so that one number can drive both parts of a vector.
    return {number, number, number, number};
  }
  if (json.AsArray() && json.AsArray()->size() == 2) {
    Vector2 vector;
    reader.Read(vector);
    return {vector.x, vector.y};
  }
  // Whatever is neither flag, number nor pair is left to the colour's own reader.
  Color color;
  reader.Read(color);
  return {color.r, color.g, color.b, color.a};
}

namespace {

constexpr std::size_t kLongestQuote = 60;

CurveValueForm FormOf(const Json& json) {
  const auto areNumbers = [](const Json::Array& items) {
    return std::ranges::all_of(items, [](const Json& item) { return item.AsNumber().has_value(); });
  };
  const Json::Array* items = json.AsArray();
  if (json.AsBool()) return CurveValueForm::Flag;
  if (json.AsNumber()) return CurveValueForm::Number;
  if (items && items->size() == 2 && areNumbers(*items)) return CurveValueForm::Vector;
  if (items && items->size() == 4 && areNumbers(*items)) return CurveValueForm::Colour;
  if (json.AsString() && Color::Parse(*json.AsString())) return CurveValueForm::Colour;
  return CurveValueForm::Other;
}

/// Reads a value of any form, and notes how it is written.
CurveValue ReadWrittenValue(const FieldReader& reader, std::vector<WrittenCurveValue>& written) {
  const CurveValueForm form = FormOf(reader.Value());
  written.push_back({form, reader.PlaceInFile(), reader.Value().Dump().substr(0, kLongestQuote)});
  // A value of no known form is kept from `ReadValue`, which would try it as a colour.
  return form == CurveValueForm::Other ? CurveValue{} : AnimationCurve::ReadValue(reader);
}

}  // namespace

void AnimationCurve::Read(const FieldReader& reader, Ease defaultEase, std::vector<WrittenCurveValue>* written) {
  const auto readValue = [written](const FieldReader& value) {
    return written ? ReadWrittenValue(value, *written) : ReadValue(value);
  };
  const Json::Array* keys = reader.Value().AsArray();
  // The first item decides: [0.4, 1] is one constant vector, while [[0.4, 1]] is a list of one
  // key. An empty list leaves the curve without keys.
  if (!keys || (!keys->empty() && !keys->front().AsArray())) {
    _keys = {Key{.value = readValue(reader)}};
    return;
  }

  // The default ease is set first, so a key of two parts keeps it.
  _keys.assign(keys->size(), Key{.ease = defaultEase});
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const FieldReader key = reader.Item(i);
    const Json::Array* parts = key.Value().AsArray();
    if (!parts || parts->size() < 2 || parts->size() > 3) return key.Expected("[time, value] or [time, value, ease]");
    key.Item(0).Read(_keys[i].time);
    _keys[i].value = readValue(key.Item(1));
    if (parts->size() == 3) key.Item(2).Into(_keys[i].ease);
    // Equal times are allowed and make a jump: after [0.4, 0] and [0.4, 1], sampling at 0.4 yields
    // 1.
    if (i > 0 && _keys[i].time < _keys[i - 1].time) key.Fail("the keys must be in order of time");
  }
}

}  // namespace Engine
