#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Camera;
class DrawList;
struct Matrix;
class Rasteriser;
class Renderer;
class SortingGroup;
class SpriteMask;
class Window;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  /// Pictures that the frame had to wait for. In a window that should only happen as a screen opens.
  int rasterised = 0;
};

/// Draws the scene. Until a frame is asked for, it makes no pixels and touches no display.
class Graphics final : public System {
 public:
  static Graphics& Current() { return Runtime::Get<Graphics>(); }

  Graphics();
  ~Graphics() override;

  /// Shows frames in a window on the desktop, and from now on makes pictures in the background as they are loaded.
  Window& OpenWindow(const std::string& title, Vector2Int size);
  /// True while pictures that were loaded are still being made. A loading screen stays up until it is false.
  bool IsPreparing() const;

  /// Sorts and batches the frame without drawing it.
  const FrameStats& BuildFrame();
  const FrameStats& LastFrame() const { return _lastFrame; }
  /// Draws the frame into the open window.
  void PresentFrame();
  /// Draws the frame, off the screen if there is no window, and reads it back.
  Bitmap CaptureFrame();
  /// The same into a PNG file. Throws an `IoError` if it cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);
  /// For when the display has lost its textures.
  void ForgetTextures();

  // What is enabled, kept up by the components themselves.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(SortingGroup& group);
  void Remove(SortingGroup& group);
  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Add(SpriteMask& mask) { _masks.push_back(&mask); }
  void Remove(SpriteMask& mask) { std::erase(_masks, &mask); }
  std::span<Camera* const> Cameras() const { return _cameras; }
  std::span<SpriteMask* const> Masks() const { return _masks; }

  Rasteriser& GetRasteriser();
  /// Has `draw` order the pictures that it would draw through the view, at each resolution from `lowest` to `highest`
  /// times the one it would draw them at, and draw nothing (see `DrawList::Rehearse`).
  void Rehearse(const Matrix& worldToScreen, float lowest, float highest, const std::function<void(DrawList&)>& draw);
  /// For what is only seen, so that effects never change how a seeded game plays.
  RandomStream& GetRandom() { return _random; }

 private:
  struct Pipeline;

  void FollowScreenSize();
  void SortRenderers();
  void DrawView(const Camera* camera);

  std::unique_ptr<Pipeline> _pipeline;
  std::unique_ptr<Window> _window;
  bool _isOnDesktop = false;
  std::vector<Renderer*> _renderers;
  std::vector<SortingGroup*> _groups;  ///< In the order of their objects' addresses.
  std::vector<Camera*> _cameras;
  std::vector<SpriteMask*> _masks;
  RandomStream _random;
  FrameStats _lastFrame;
};

}  // namespace Engine
