#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace Engine {

class FieldReader;
class Sprite;

/// Each particle takes a random value between the two. In content it is one value, or a list of two.
template <typename T>
struct ParticleRange {
  T min{};
  T max{};

  void ReadJson(const FieldReader& reader);
};

/// What a particle system emits. Lengths are in the object's units, times in seconds and angles in degrees. What
/// every frame reads comes first, so that it shares the system's first lines of memory with its state.
struct ParticleSettings {
  void Describe(Fields& fields);

  float duration = 1;  ///< Of one run of emitting.
  float delay = 0;
  bool looping = false;
  bool playOnEnable = true;
  bool useRealTime = false;
  bool followsObject = false;  ///< Otherwise particles stay behind in the world when the object moves.
  int maxParticles = 64;

  int burst = 0;   ///< Particles at the start of each run.
  float rate = 0;  ///< Particles a second.
  float rateOverDistance = 0;

  Vector2 gravity;  ///< In the world.
  float drag = 0;   ///< Speed falls by a factor of e this many times a second.
  /// A particle that flies into a collider of these layers ends there.
  LayerMask collidesWith;

  float radius = 0;      ///< They start this far out at most, each on the line that it flies along...
  Vector2 box;           ///< ...from anywhere in a box of this size.
  float direction = 90;  ///< From the object's x axis.
  float spread = 360;    ///< The full width of the fan.

  ParticleRange<float> lifetime{0.5f, 0.5f};
  ParticleRange<float> speed{2, 2};
  ParticleRange<float> size{0.3f, 0.3f};  ///< The width; the height follows the sprite's shape.
  ParticleRange<float> rotation;
  ParticleRange<float> spin;  ///< Degrees a second.
  ParticleRange<Color> color;

  /// Factors at even steps from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
  /// Turns the sprite's x axis along the flight, and lengthens it by the way flown in `stretch` seconds.
  bool alignToVelocity = false;
  float stretch = 0;

  /// Without one, particles are soft round dots.
  std::shared_ptr<Sprite> sprite;
};

/// Emits, moves and draws particles. It takes its memory once, as it enters the scene, even if it is first enabled
/// later.
class ParticleSystem final : public Renderer {
 public:
  /// Starts a run, here and in the systems below this object. Living particles live on.
  void Play();
  /// Ends the run, here and below. Living particles live on.
  void Stop();
  /// Removes the living particles, here and below.
  void Clear();
  /// Adds particles now, whether or not a run is on.
  void Emit(int count);

  /// While a run is on or particles live.
  /// Has the pictures of the particle systems in the tree made at every size that their particles pass through, as seen
  /// at `pixelsPerUnit` screen pixels to a unit of the world, and up to `magnification` times that when the view zooms
  /// in. For a template, while what will spawn it loads.
  static void PrepareSprites(const SceneObject& tree, float pixelsPerUnit, float magnification = 1);
  bool IsPlaying() const { return _isRunning || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  float Duration() const { return _settings.duration; }
  /// A run goes on while this is off, but emits nothing.
  bool IsEmissionEnabled() const { return _isEmissionEnabled; }
  void SetEmissionEnabled(bool isEnabled) { _isEmissionEnabled = isEnabled; }
  const ParticleRange<Color>& StartColor() const { return _settings.color; }
  void SetStartColor(const ParticleRange<Color>& color) { _settings.color = color; }
  void SetStartColor(Color color) { _settings.color = {color, color}; }
  ParticleSettings& Settings() { return _settings; }

  void Draw(DrawList& list) override;
  Rect Bounds() const override;
  void Describe(Fields& fields) override;

  /// The object that a particle flew into, and the point in the world.
  Event<SceneObject&, Vector2> Collided;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float life = 0;  ///< From 0 at birth to 1.
    float lifeASecond = 0;
  };

  void OnEnterScene() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void StartRun();
  void AdvanceRun(float seconds);
  void EmitAlongPath(float seconds);
  Particle* Spawn(Vector2 offset);
  void MoveParticles(float seconds);
  void Collide(Particle& particle, Vector2 from);
  Matrix ParticlesToWorld() const;

  // Every frame reads these and the head of the settings, which follow them.
  bool _isEmissionEnabled = true;
  bool _isRunning = false;
  bool _isBurstDue = false;
  float _runTime = 0;
  float _particlesOwed = 0;
  std::optional<Vector2> _lastPosition;
  std::vector<Particle> _particles;
  ParticleSettings _settings;
};

}  // namespace Engine
