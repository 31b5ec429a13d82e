/*
 * Emits, moves and draws particles. Each late frame first moves the living ones, then advances the
 * run, which makes new ones through `Emit` and `EmitAlongPath`, both by way of `Spawn`. Particles
 * are kept in the object's space if they follow it and in the world if not; `ParticlesToWorld`
 * bridges the two for drawing, bounds, gravity and collisions. `Play`, `Stop` and `Clear` reach
 * the systems of the object and its descendants, while `Emit` concerns this one alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Memory.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr const char* kSoftDot = R"svg(<svg viewBox="0 0 64 64"><radialGradient id="fade">
<stop offset="0.3" stop-color="#ffffff"/><stop offset="0.6" stop-color="#ffffff" stop-opacity="0.35"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
<circle cx="32" cy="32" r="32" fill="url(#fade)"/></svg>)svg";

// One sprite, kept by the runtime, is shared by the systems whose settings name none.
struct DefaultParticle final : System {
  Sprite sprite{Picture::FromSvg(kSoftDot)};
};

float Pick(const ParticleRange<float>& range, RandomStream& random) { return random.Range(range.min, range.max); }

// The steps are spread evenly over the life. With steps 1, 2, 0 and a life of 0.75, the place is
// 1.5, halfway from 2 to 0, which gives 1. At the end of life `before` is the last step, so the
// index after it is clamped.
template <typename T>
T AtLife(const std::vector<T>& steps, float life, T otherwise) {
  if (steps.empty()) return otherwise;
  const float place = Math::Clamp01(life) * static_cast<float>(steps.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  const T& after = steps[std::min(before + 1, steps.size() - 1)];
  return steps[before] + (after - steps[before]) * (place - static_cast<float>(before));
}

void ForEachSystem(const SceneObject& object, const auto& visit) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const auto& child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

template <typename T>
void ParticleRange<T>::ReadJson(const FieldReader& reader) {
  // An array of two gives the ends, so [1, 3] picks between 1 and 3. Anything else is read as one
  // value that serves as both.
  const Json::Array* items = reader.Value().AsArray();
  if (items && items->size() == 2) {
    reader.Item(0).Read(min);
    reader.Item(1).Read(max);
  } else {
    reader.Read(min);
    max = min;
  }
}

// `ReadJson` is defined in this source file, so a range of another type needs its own line here to
// link.
template struct ParticleRange<float>;
template struct ParticleRange<Color>;

void ParticleSettings::Describe(Fields& fields) {
  fields("duration", duration);
  fields("delay", delay);
  fields("looping", looping);
  fields("playOnEnable", playOnEnable);
  fields("useRealTime", useRealTime);
  fields("followsObject", followsObject);
  fields("maxParticles", maxParticles);
  fields("burst", burst);
  fields("rate", rate);
  fields("rateOverDistance", rateOverDistance);
  fields("radius", radius);
  fields("box", box);
  fields("direction", direction);
  fields("spread", spread);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("color", color);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sizeOverLife", sizeOverLife);
  fields("colorOverLife", colorOverLife);
  fields("alignToVelocity", alignToVelocity);
  fields("stretch", stretch);
  fields("collidesWith", collidesWith);
  fields("sprite", sprite);
  // `Spawn` divides by the lifetime, and `AdvanceRun` takes a remainder by the duration.
  fields.Check(duration > 0 && lifetime.min > 0 && lifetime.max > 0, "duration and lifetime must be above 0");
  fields.Check(maxParticles > 0 && burst <= maxParticles, "maxParticles must be above 0, and no less than the burst");
}

// Finds the smallest and largest scale at which each sprite may be drawn. For sizes 1 to 2, a size
// over life from 0.5 to 1, and a sprite one unit wide at 100 pixels a unit, that is 50 to 200;
// magnification raises only the upper end. Inactive systems count too, so one that is enabled
// later is covered.
void ParticleSystem::PrepareSprites(const SceneObject& tree, float pixelsPerUnit, float magnification) {
  for (const Ref<ParticleSystem>& system : tree.GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes)) {
    const ParticleSettings& settings = system->_settings;
    const Sprite& sprite = settings.sprite ? *settings.sprite : Runtime::Get<DefaultParticle>().sprite;
    // The minimum and maximum of an empty list are undefined, so an empty one counts as a constant
    // 1.
    const auto [shrunk, grown] = settings.sizeOverLife.empty() ? std::pair(1.0f, 1.0f)
                                                               : std::pair(std::ranges::min(settings.sizeOverLife),
                                                                           std::ranges::max(settings.sizeOverLife));
    // A particle's picture spans its width; a stretched one is drawn at up to twice that. The object's scale sizes the
    // particles whether they follow it or are left in the world.
    const float perWidth = system->GetTransform().LocalToWorld().xAxis.Length() * pixelsPerUnit / sprite.Size().x;
    const float stretch = settings.stretch > 0 ? 2 : 1;
    sprite.PrepareRange(settings.size.min * shrunk * perWidth,
                        settings.size.max * grown * perWidth * stretch * magnification, system->GetMaterial().get());
  }
}

void ParticleSystem::Play() {
  ForEachSystem(GetSceneObject(), [](ParticleSystem& system) { system.StartRun(); });
}

// Living particles still move and age, because `OnLateFrame` moves them whether or not a run is
// on.
void ParticleSystem::Stop() {
  ForEachSystem(GetSceneObject(), [](ParticleSystem& system) { system._isRunning = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(GetSceneObject(), [](ParticleSystem& system) { system._particles.clear(); });
}

// Works without a run, and gives up at the first particle that finds no room.
void ParticleSystem::Emit(int count) {
  while (count-- > 0 && Spawn({})) continue;
}

void ParticleSystem::Draw(DrawList& list) {
  if (_particles.empty()) return;
  const Sprite& sprite = _settings.sprite ? *_settings.sprite : Runtime::Get<DefaultParticle>().sprite;
  const float aspect = sprite.Size().y / sprite.Size().x;
  Mesh& mesh = list.ScratchMesh();
  for (const Particle& particle : _particles) {
    const float size = particle.size * AtLife(_settings.sizeOverLife, particle.life, 1.0f);
    const Color color = particle.color * AtLife(_settings.colorOverLife, particle.life, Color::White());
    const float rotation = particle.rotation + (_settings.alignToVelocity ? particle.velocity.Angle() : 0);
    // Only the length grows with speed: size 0.2 at speed 5 with a stretch of 0.1 gives 0.7, while
    // the height stays as it was.
    const float length = size + particle.velocity.Length() * _settings.stretch;
    mesh.AddRect(sprite.BoundsAtSize({length, size * aspect}), {0, 0, 1, 1}, Color32::From(color));
    const Matrix pose = Matrix::Compose(particle.position, rotation, Vector2::One());
    // `AddRect` has just appended these four corners around the origin, unturned; only they are
    // moved to the particle's pose.
    for (Vertex& corner : std::span(mesh.vertices).last(4)) corner.position = pose.TransformPoint(corner.position);
  }
  list.DrawMesh(mesh, ParticlesToWorld(), {&sprite, GetMaterial().get()});
}

Rect ParticleSystem::Bounds() const {
  const Matrix toWorld = ParticlesToWorld();
  // Starts from the object's own place, which is all that an empty system has.
  Rect bounds = WorldBoundsOf({});
  for (const Particle& particle : _particles) {
    // World particles took the object's scale in `Spawn`, and the matrix is then the identity, so
    // the scale counts once either way.
    const float size = particle.size * toWorld.xAxis.Length();
    bounds = bounds.Union(Rect::FromCenter(toWorld.TransformPoint(particle.position), {size, size}));
  }
  return bounds;
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  _settings.Describe(fields);
  fields("emissionEnabled", _isEmissionEnabled);
}

void ParticleSystem::OnEnterScene() {
  Renderer::OnEnterScene();
  // `Spawn` never goes beyond this number, so emitting within it does not reallocate.
  _particles.reserve(_settings.maxParticles);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  _particles.reserve(_settings.maxParticles);  // Only if the settings have grown since.
  if (_settings.playOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _isRunning = false;
  _particles.clear();
}

void ParticleSystem::OnLateFrame() {
  const float seconds = _settings.useRealTime ? Clock::RealFrameTime() : Clock::FrameTime();
  // Moving comes before emitting, because `EmitAlongPath` already gives new particles their share
  // of this frame; the other order would move them twice.
  if (!_particles.empty()) MoveParticles(seconds);
  if (_isRunning) AdvanceRun(seconds);
}

void ParticleSystem::StartRun() {
  _isRunning = true;
  _isBurstDue = true;
  // The run time is negative while the delay lasts: a delay of 0.5 starts it at -0.5.
  _runTime = -_settings.delay;
  _particlesOwed = 0;
  // Without this, the way travelled since the last run would count as distance to emit over.
  _lastPosition.reset();
}

void ParticleSystem::AdvanceRun(float seconds) {
  // Only the part of the frame after the delay emits: from -0.01, a frame of 0.03 seconds gives
  // 0.02.
  const float before = std::max(_runTime, 0.0f);
  _runTime += seconds;
  if (_runTime < 0) return;
  // Taken even while emission is off, so the burst is then skipped, not put off.
  const bool isBurstDue = std::exchange(_isBurstDue, false);
  if (_isEmissionEnabled) {
    if (isBurstDue) Emit(_settings.burst);
    // A run that does not loop emits nothing past its duration: going from 0.99 to 1.02 with a
    // duration of 1 gives 0.01 seconds.
    EmitAlongPath((_settings.looping ? _runTime : std::min(_runTime, _settings.duration)) - before);
  } else {
    // Forgets the place, so that the way travelled with emission off is not paid out when it comes
    // back on.
    _lastPosition.reset();
  }
  if (_runTime < _settings.duration) return;
  // Keeps the time left over, so loops do not drift: 1.02 becomes 0.02. The next loop's burst
  // comes with the next frame, and a frame that spans several durations still makes just one due.
  _runTime = std::fmod(_runTime, _settings.duration);
  _isRunning = _isBurstDue = _settings.looping;
}

/// Spreads the frame's particles over its time and over the way that the object came, so that a jet does not clump.
void ParticleSystem::EmitAlongPath(float seconds) {
  const Vector2 position = GetTransform().Position();
  // Points from the present place to the last one; zero on the first frame of a run, when no place
  // is known.
  const Vector2 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
  _particlesOwed += _settings.rate * seconds + _settings.rateOverDistance * wayBack.Length();
  // The fraction carries over. A rate of 50 at 60 frames a second owes 0.83 a frame: none in the
  // first, then one, with 0.67 left.
  const int count = Math::FloorToInt(_particlesOwed);
  _particlesOwed -= static_cast<float>(count);
  for (int i = count - 1; i >= 0; --i) {
    // For four particles this runs 0.75, 0.5, 0.25, 0: the first has the longest flight behind it,
    // and the last starts now at the object.
    const float earlier = static_cast<float>(i) / static_cast<float>(count);
    Particle* particle = Spawn(_settings.followsObject ? Vector2() : wayBack * earlier);
    // The whole count was already taken off what is owed, so particles that find no room are
    // dropped instead of bursting out later.
    if (!particle) return;
    particle->position += particle->velocity * (seconds * earlier);
    particle->life = particle->lifeASecond * seconds * earlier;
  }
}

/// Null when the system is full.
ParticleSystem::Particle* ParticleSystem::Spawn(Vector2 offset) {
  if (ParticleCount() >= _settings.maxParticles) return nullptr;
  RandomStream& random = Graphics::Current().GetRandom();
  const Matrix toParticles = _settings.followsObject ? Matrix() : GetTransform().LocalToWorld();
  // A direction of 90 with a spread of 30 gives headings from 75 to 105.
  const Vector2 heading = Vector2::FromAngle(_settings.direction + _settings.spread * random.Range(-0.5f, 0.5f));
  const Vector2 inBox = _settings.box * Vector2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
  // World particles take on the object's turn once, at birth. Aligned ones get their angle from
  // the velocity in `Draw`, so adding it here would turn them twice.
  const float turn = _settings.alignToVelocity ? 0 : toParticles.xAxis.Angle();

  Particle& particle = _particles.emplace_back();
  // The square root spreads particles evenly over the area; without it they would crowd the
  // middle. A random value of 0.25 lands at half the radius. The offset is already in the
  // particles' space, so it is added after the transform.
  particle.position =
      toParticles.TransformPoint(inBox + heading * (_settings.radius * std::sqrt(random.Value()))) + offset;
  particle.velocity = toParticles.TransformVector(heading * Pick(_settings.speed, random));
  particle.color = Lerp(_settings.color.min, _settings.color.max, random.Value());
  particle.size = Pick(_settings.size, random) * toParticles.xAxis.Length();
  particle.rotation = Pick(_settings.rotation, random) + turn;
  particle.spin = Pick(_settings.spin, random);
  // Life runs from 0 to 1, so a lifetime of 2 seconds adds 0.5 a second.
  particle.lifeASecond = 1 / Pick(_settings.lifetime, random);
  return &particle;
}

void ParticleSystem::MoveParticles(float seconds) {
  // Asked for now, the particles arrive while the pull and the slowing are worked out.
  Prefetch(_particles.data(), _particles.size() * sizeof(Particle));
  // Gravity is given in the world; the inverse keeps it pulling the same way there when the
  // particles' space is turned or scaled.
  const Vector2 pull = ParticlesToWorld().Inverse().TransformVector(_settings.gravity) * seconds;
  const float fading = -_settings.drag * seconds;
  // The exponential makes drag independent of the frame rate: two frames of 0.01 seconds slow a
  // particle as much as one of 0.02.
  const float slowing = fading == 0 ? 1 : std::exp(fading);  // Most particles fly without drag.
  // By index: whoever hears of a collision may emit or clear.
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    Particle& particle = _particles[i];
    const Vector2 from = particle.position;
    particle.velocity = particle.velocity * slowing + pull;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.life += particle.lifeASecond * seconds;
    if (!_settings.collidesWith.IsEmpty()) Collide(particle, from);
  }
  // Removal waits until the loop is over, so that it does not shift the indices still to be
  // visited.
  std::erase_if(_particles, [](const Particle& particle) { return particle.life >= 1; });
}

void ParticleSystem::Collide(Particle& particle, Vector2 from) {
  const Matrix toWorld = ParticlesToWorld();
  // The ray covers the whole of this frame's step, so a fast particle does not skip over a thin
  // collider.
  const Vector2 way = toWorld.TransformVector(particle.position - from);
  const RaycastHit2D hit = Physics2D::Raycast(toWorld.TransformPoint(from), way, way.Length(), _settings.collidesWith);
  if (!hit) return;
  // Set before the event is raised, since a listener may clear the particles and leave the
  // reference dangling. A life of 1 has `MoveParticles` remove the particle in this same frame.
  particle.life = 1;
  Collided.Raise(hit.collider->GetSceneObject(), hit.point);
}

Matrix ParticleSystem::ParticlesToWorld() const {
  return _settings.followsObject ? GetTransform().LocalToWorld() : Matrix();
}

}  // namespace Engine
