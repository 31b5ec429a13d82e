#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedField.h"
#include "engine/assets/Asset.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"

namespace Engine {

/// Curves for the fields of an object and of those below it, and named moments:
///   {"loop": true, "ease": "InOutSine", "tracks": {"Icon:scale": [[0, 1], [0.4, 1.2], [0.8, 1]]}, "events": {"Peak":
///   0.4}}
/// "ease" is for the keys that name none; "length" defaults to the last key or event. A variant with
/// "mirror": "rotation" plays its base the other way round: it negates the tracks whose address ends so.
class AnimationClip final : public Asset {
 public:
  struct Track {
    std::string address;
    AnimationCurve curve;
    bool isMirrored = false;
    /// The key of the clip that it is written in, which may be a base of this one.
    std::string writtenIn;
    /// The file, and the place in it, where it is written: a fault of the track is that file's.
    std::string file;
    std::string place;
    /// The keys' values as they are written. What they must be is known where the clip is played, from the field that
    /// the track drives.
    std::vector<WrittenCurveValue> values;

    /// The fault of the first value that `field` does not take, if there is one.
    std::optional<ContentFault> Misfit(const AnimatedField& field) const;
  };
  struct Moment {
    std::string name;
    float time = 0;
  };

  const std::string& Name() const { return _name.empty() ? Key() : _name; }
  float Length() const { return _length > 0 ? _length : _lastKeyTime; }
  bool Loops() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks.tracks; }
  const std::vector<Moment>& Events() const { return _events.moments; }

  void Describe(Fields& fields) override;

 private:
  struct TrackList {
    void ReadJson(const FieldReader& reader);

    Ease ease = Ease::Linear;
    std::vector<Track> tracks;
  };
  struct MomentList {
    void ReadJson(const FieldReader& reader);

    std::vector<Moment> moments;
  };

  std::string _name;
  std::string _mirror;
  TrackList _tracks;
  MomentList _events;
  float _length = 0;
  float _lastKeyTime = 0;
  bool _loop = false;
};

/// A clip tied to the objects that it drives, and a place in it. Playing it allocates nothing.
class ClipPlayback {
 public:
  /// Throws `ContentError` for a track that leads to nothing under `root`, or whose values its field does not take.
  ClipPlayback(std::shared_ptr<AnimationClip> clip, SceneObject& root);

  const AnimationClip& Clip() const { return *_clip; }
  /// Whether it has been played through once.
  bool HasReachedEnd() const { return _hasReachedEnd; }
  bool IsOver() const { return _hasReachedEnd && !_clip->Loops(); }

  /// Goes back to the start, and remembers the fields' present values to fade from.
  void Restart(float fadeSeconds = 0);
  /// Moves on and drives the fields; then raises the events that it has passed, whose handlers may restart it.
  void Advance(float seconds, const Event<std::string_view>& events);
  /// Gives the fields the values that they had when the clip was tied to them.
  void RestoreInitialValues() const;
  /// Asks for the memory that the next `Advance` touches, in stages of which each reads only what the one before it
  /// asked for: 0 the bindings, 1 what they drive. Whoever advances many playbacks can so wait for all at once.
  static constexpr int kPrefetchStages = 2;
  void Prefetch(int stage) const;

 private:
  struct Binding {
    AnimatedField field;
    CurveValue initial;
    CurveValue fadeFrom;
  };

  std::shared_ptr<AnimationClip> _clip;
  std::vector<Binding> _bindings;
  float _time = 0;
  float _elapsed = 0;
  float _fadeSeconds = 0;
  bool _isAtStart = true;
  bool _hasReachedEnd = false;
};

}  // namespace Engine
