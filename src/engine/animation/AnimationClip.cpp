/*
 * Reads clips from content and plays them on live objects. A clip holds only addresses and curves;
 * `ClipPlayback` resolves each address once, when it is built, and keeps its bindings in the order
 * of the tracks, so that one index serves both. Each `Advance` samples the curves, writes the
 * fields and then raises events, while `Restart` only resets the clock and notes what to fade
 * from.
 */
#include "engine/animation/AnimationClip.h"

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Memory.h"

namespace Engine {
namespace {

/// The key of the file being read. A clip written in place in another asset has no key, and goes by that one's.
std::string WrittenIn(const FieldReader& reader) {
  return std::filesystem::path(reader.Context().file).stem().string();
}

}  // namespace

void AnimationClip::Describe(Fields& fields) {
  fields("name", _name);
  fields("length", _length);
  fields("loop", _loop);
  // Must come before the tracks, whose keys take it as they are read.
  fields("ease", _tracks.ease);
  fields("mirror", _mirror);
  fields("tracks", _tracks);
  fields("events", _events);
  if (!fields.IsValidating()) return;
  // The check for an empty suffix matters: every address ends with the empty string, so all tracks
  // would be negated.
  for (Track& track : _tracks.tracks) track.isMirrored = !_mirror.empty() && track.address.ends_with(_mirror);
  for (const Track& track : Tracks()) _lastKeyTime = std::max(_lastKeyTime, track.curve.EndTime());
  for (const Moment& moment : Events()) _lastKeyTime = std::max(_lastKeyTime, moment.time);
}

void AnimationClip::TrackList::ReadJson(const FieldReader& reader) {
  if (!reader.Value().AsObject()) return reader.Expected("an object of curves by address");
  for (const auto& member : *reader.Value().AsObject()) {
    // A track replaces the one of the same address whole, not key by key, so no field is driven by
    // two tracks of one address.
    std::erase_if(tracks, [&](const Track& ofTheBase) { return ofTheBase.address == member.first; });
    Track& track = tracks.emplace_back(Track{.address = member.first,
                                             .writtenIn = WrittenIn(reader),
                                             .file = reader.Context().file,
                                             .place = reader.Context().place});
    track.curve.Read(reader.Member(member.first), ease, &track.values);
  }
}

std::optional<ContentFault> AnimationClip::Track::Misfit(const AnimatedField& field) const {
  const auto misfit = std::ranges::find_if(values, [&](const auto& value) { return !field.Takes(value.form); });
  if (misfit == values.end()) return std::nullopt;
  return ContentFault{file, misfit->place, Format("expected {0}, not {1}", field.WhatItTakes(), misfit->text)};
}

// Unlike tracks, events that are written replace all that were there. The map yields them by name
// and the sort is stable, so events of equal time are raised in the order of their names.
void AnimationClip::MomentList::ReadJson(const FieldReader& reader) {
  std::map<std::string, float> times;
  reader.Into(times);
  moments.clear();
  for (const auto& [name, time] : times) moments.push_back({name, time});
  std::ranges::stable_sort(moments, {}, &Moment::time);
}

ClipPlayback::ClipPlayback(std::shared_ptr<AnimationClip> clip, SceneObject& root) : _clip(std::move(clip)) {
  _bindings.reserve(_clip->Tracks().size());
  for (const AnimationClip::Track& track : _clip->Tracks()) {
    const AnimatedField field(root, track.address);
    if (const auto misfit = track.Misfit(field)) throw ContentError(*misfit);
    _bindings.push_back({field, field.Read()});
  }
}

void ClipPlayback::Restart(float fadeSeconds) {
  _time = _elapsed = 0;
  _fadeSeconds = fadeSeconds;
  _isAtStart = true;
  _hasReachedEnd = false;
  for (Binding& binding : _bindings) binding.fadeFrom = binding.field.Read();
}

void ClipPlayback::Advance(float seconds, const Event<std::string_view>& events) {
  const float length = _clip->Length();
  // Events are raised for times after `from` up to and including `to`, so none is raised again by
  // the next step. Starting from -1 lets an event at time 0 pass too.
  const float from = std::exchange(_isAtStart, false) ? -1 : _time;
  const float to = _time + seconds;
  // With a length of 1, a step of 0.2 from 0.9 gives `to` = 1.1. A looping clip goes on at 0.1,
  // and another stays at 1.
  const bool wraps = _clip->Loops() && length > 0 && to >= length;
  const float time = _time = wraps ? std::fmod(to, length) : std::min(to, length);
  _hasReachedEnd |= to >= length;
  _elapsed += seconds;

  // Counted from `_elapsed`, which does not wrap with the loop. With a fade of 0.2, 0.05 seconds
  // in weigh 0.25. Without a fade the comparison fails, so nothing is divided by zero.
  const float weight = _elapsed < _fadeSeconds ? _elapsed / _fadeSeconds : 1;
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    const AnimationClip::Track& track = _clip->Tracks()[i];
    CurveValue value = track.curve.Sample(time);
    // Only the first place is negated: a number, or the x of a vector.
    if (track.isMirrored) value[0] = -value[0];
    _bindings[i].field.Write(weight < 1 ? Blend(_bindings[i].fadeFrom, value, weight) : value);
  }

  // A handler may call `Restart`, so these loops use the local times and not the members. The
  // fields are already written, so such a restart fades from this frame's values.
  for (const AnimationClip::Moment& moment : _clip->Events()) {
    if (moment.time > from && moment.time <= to) events.Raise(moment.name);
  }
  // After a wrap, the events from the start of the new round up to the new time.
  for (const AnimationClip::Moment& moment : _clip->Events()) {
    if (wraps && moment.time <= time) events.Raise(moment.name);
  }
}

void ClipPlayback::Prefetch(int stage) const {
  if (stage == 0) {
    Engine::Prefetch(_bindings.data(), _bindings.size() * sizeof(Binding));
  } else {
    for (const Binding& binding : _bindings) binding.field.Prefetch();
  }
}

void ClipPlayback::RestoreInitialValues() const {
  for (const Binding& binding : _bindings) binding.field.Write(binding.initial);
}

}  // namespace Engine
