/*
 * Runs lines, trails, meshes and particle systems in a small scene and checks them by pixels,
 * bounds and particle counts. Each test spawns objects from JSON, moves game time on with
 * RunFrame, RunFrames or Wait where time matters, and reads colours only after Capture has drawn
 * the current state. The expected numbers follow from 60 frames to a second of game time at normal
 * speed.
 */
#include "engine/core/Clock.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTest.h"

namespace Testing {
namespace {

using namespace Engine;

using Effects = RenderTest;

TEST_F(Effects, ALineRunsBetweenItsPositionsAtItsWidth) {
  // The object stands at y 3 while the line is found at y 0, so positions are in the world and not
  // relative to the object.
  const auto line =
      Spawn(R"({"position": [0, 3], "LineRenderer": {"startWidth": 1, "endWidth": 1}})")->GetComponent<LineRenderer>();
  line->SetPosition(1, {6, 0});
  EXPECT_THROW(line->SetPosition(2, {}), ArgumentOutOfRangeError);
  Capture();
  // A width of 1 reaches 0.5 to either side, so 0.4 is covered and 0.6 is not. Nor does the line
  // go on past its end at x 6.
  EXPECT_EQ(ColorAt(3, 0.4f), kWhite);
  EXPECT_EQ(ColorAt(3, 0.6f), kBlack);
  EXPECT_EQ(ColorAt(6.2f, 0), kBlack);
}

TEST_F(Effects, ATrailCoversTheLastStretchOfThePathAndFadesWhenStopped) {
  // With zero width the bounds are those of the path alone, so they can be compared with exact
  // positions.
  const auto trail =
      Spawn(R"({"TrailRenderer": {"time": 0.5, "startWidth": 0, "endWidth": 0}})")->GetComponent<TrailRenderer>();
  for (int frame = 1; frame <= 60; ++frame) {
    trail->GetTransform().SetPosition({frame / 15.0f, 0});
    RunFrame();
  }
  // The object moves 1/15 a frame, or 4 units a second, and ends at x 4. Half a second of trail is
  // 2 units, so it begins at x 2.
  EXPECT_NEAR(trail->Bounds().x, 2, 0.01f);
  EXPECT_NEAR(trail->Bounds().Max().x, 4, 0.01f);

  trail->SetEmitting(false);
  trail->GetTransform().SetPosition({-9, 0});
  Wait(0.25);
  // A quarter of a second takes another unit off the tail. The jump to x -9 is not recorded while
  // emission is off, or the bounds would begin there.
  EXPECT_NEAR(trail->Bounds().x, 3, 0.01f);
  trail->SetEmitting(true);
  RunFrames(2);
  // Emission begins anew where the object now stands, without a stretch joining it to the old
  // path.
  EXPECT_EQ(trail->Bounds().width, 0);
}

TEST_F(Effects, InSlowMotionATrailStillCoversTheStretchOfItsGameTime) {
  Clock::SetTimeScale(0.25f);
  const auto trail =
      Spawn(R"({"TrailRenderer": {"time": 0.5, "startWidth": 0, "endWidth": 0}})")->GetComponent<TrailRenderer>();
  for (int frame = 1; frame <= 240; ++frame) {  // A second of game time.
    trail->GetTransform().SetPosition({frame / 60.0f, 0});
    RunFrame();
  }
  // The object covers 4 units in one second of game time, so half a second is again 2 units.
  // Measured in unscaled time the trail would be only half a unit long.
  EXPECT_NEAR(trail->Bounds().x, 2, 0.05f);
  EXPECT_NEAR(trail->Bounds().Max().x, 4, 0.01f);
}

TEST_F(Effects, AMeshDrawsAsTheGameLastLeftItAndABrokenOneIsReported) {
  const auto mesh = std::make_shared<Mesh>();
  Spawn(R"({"MeshRenderer": {"material": {"color": "#00ff00"}}})")->GetComponent<MeshRenderer>()->SetMesh(mesh);
  // The mesh is filled after it was handed over, so the renderer must see later changes. The order
  // in which the three vertices are added is up to the compiler, which is why the returned indices
  // are passed on.
  mesh->AddTriangle(mesh->AddVertex({0, 0}), mesh->AddVertex({4, 0}), mesh->AddVertex({0, 4}));
  Capture();
  EXPECT_EQ(ColorAt(1, 1), kGreen);
  EXPECT_EQ(ColorAt(3, 3), kBlack);

  // There are only vertices 0 to 2, so index 3 is out of range. It must surface as one reported
  // error while the frame is still built.
  mesh->AddTriangle(0, 1, 3);
  graphics.BuildFrame();
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Effects, ABeamFillsFromTheTopByItsRenderersOwnProperties) {
  const auto beam =
      Spawn(R"({"MeshRenderer": {"quadSize": [2, 8], "material": {"look": "Beam", "properties": {"_Fill": [0.5]}}}})")
          ->GetComponent<MeshRenderer>();
  Capture();
  EXPECT_NE(ColorAt(0, 2), kBlack);
  EXPECT_EQ(ColorAt(0, -2), kBlack);

  PropertyBlock block;
  block.SetFloat(PropertyId("_Fill"), 1);
  // The material still says 0.5, so the lower half lights up only if the block overrides it.
  beam->SetPropertyBlock(block);
  Capture();
  EXPECT_NE(ColorAt(0, -2), kBlack);
}

TEST_F(Effects, ARunEmitsItsBurstAndRateAndEndsWithItsLastParticle) {
  const auto system =
      Spawn(R"({"ParticleSystem": {"delay": 0.5, "duration": 1, "burst": 5, "rate": 10.5, "lifetime": 2}})")
          ->GetComponent<ParticleSystem>();
  Wait(0.4);
  EXPECT_EQ(system->ParticleCount(), 0);
  Wait(1.6);
  // Two seconds in, emission has run from 0.5 to 1.5: the burst of 5 and 10 whole particles of the
  // 10.5. None has reached its lifetime of 2 yet.
  EXPECT_EQ(system->ParticleCount(), 15);
  Wait(1.6);
  // At 3.6 seconds even a particle emitted at the very end, 1.5, has died at 3.5.
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Effects, ALoopKeepsItsLimitAndItsEmissionCanBeSwitched) {
  const auto system = Spawn(R"({"ParticleSystem": {"looping": true, "rate": 500, "maxParticles": 20}})")
                          ->GetComponent<ParticleSystem>();
  Wait(2.2);
  EXPECT_EQ(system->ParticleCount(), 20);
  system->SetEmissionEnabled(false);
  Wait(2);
  EXPECT_EQ(system->ParticleCount(), 0);
  system->SetEmissionEnabled(true);
  // At 500 a second one frame is enough for several particles.
  RunFrame();
  EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(Effects, PlayReachesChildrenWhoseParticlesFlyTheWayTheyFaceAndStayBehind) {
  const auto gun = Spawn(R"({"scale": [-1, 1], "ParticleSystem": {"playOnEnable": false}, "children": {"Flash": {
    "ParticleSystem": {"playOnEnable": false, "burst": 1, "direction": 0, "spread": 0, "speed": 4, "lifetime": 2,
                       "size": 1, "color": "#ff0000", "sprite": "Square.svg"}}}})");
  // Draws from a copy, so the game's own stream does not advance. The last check then fails if the
  // particles took any number from it.
  const std::uint64_t nextOfGame = RandomStream(Random::Stream()).NextBits();
  gun->GetComponent<ParticleSystem>()->Play();
  RunFrame();
  gun->GetTransform().SetPosition({0, 3});
  Wait(1);
  Capture();
  // Direction 0 is mirrored by the scale of -1, so a second at speed 4 leads to x -4. Moving the
  // gun up to y 3 does not carry the particle along.
  EXPECT_EQ(ColorAt(-4, 0), kRed);
  EXPECT_EQ(Random::Stream().NextBits(), nextOfGame);
}

TEST_F(Effects, AParticleEndsWhereItFliesIntoACollider) {
  const auto wall = Spawn(R"({"position": [0, 3], "BoxCollider2D": {"size": [4, 2]}})");
  const auto system = Spawn(R"({"ParticleSystem": {"burst": 3, "spread": 0, "speed": 10, "lifetime": 5,
                                                   "collidesWith": ["Default"]}})")
                          ->GetComponent<ParticleSystem>();
  int hits = 0;
  system->Collided.Subscribe(system.Get(), [&](SceneObject& object, Vector2 point) {
    EXPECT_EQ(&object, wall.Get());
    // The box is 2 high around y 3, so its lower edge is at y 2.
    EXPECT_NEAR(point.y, 2, 0.05f);
    ++hits;
  });
  Wait(0.5);
  EXPECT_EQ(hits, 3);
  // The hits ended them, for their lifetime of 5 seconds is far from over.
  EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
}  // namespace Testing
