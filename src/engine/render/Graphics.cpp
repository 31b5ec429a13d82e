/*
 * Builds frames from the registered cameras, renderers and sorting groups, then shows them in a
 * window or reads them back as a bitmap. `BuildFrame` readies the atlas, glyphs and batcher,
 * sorts, and draws the views one after another through a shared `DrawList`; the window then draws
 * what the batcher has gathered. Renderers and groups are held as plain pointers, so they must be
 * removed before they are destroyed.
 */
#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sdl.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vector2 kLayoutSize{1920, 1080};
/// Pictures are not made anew for each of the sizes that a window passes through while it is dragged.
constexpr int kFramesForSizeToSettle = 15;

/// The keys of a renderer's sorting groups, from the outermost in, and then its own.
struct Place {
  std::array<std::uint64_t, 4> keys{};
  Renderer* renderer = nullptr;
};

const SceneObject* ObjectOf(const SortingGroup* group) { return &group->GetSceneObject(); }

Place PlaceOf(Renderer& renderer, std::span<SortingGroup* const> groups) {
  Place place{{renderer.SortKey()}, &renderer};
  if (groups.empty()) return place;
  for (const SceneObject* object = &renderer.GetSceneObject(); object; object = object->Parent()) {
    // The binary search relies on `Add` keeping the groups ordered by the addresses of their
    // objects.
    const auto group = std::ranges::lower_bound(groups, object, {}, ObjectOf);
    if (group == groups.end() || ObjectOf(*group) != object) continue;
    // Walking up from the renderer pushes inner keys back: a key of 7 in group 3 within group 9
    // goes from 7 to 3, 7 and then 9, 3, 7. There is room for three groups; a fourth pushes the
    // renderer's own key off the end.
    std::shift_right(place.keys.begin(), place.keys.end(), 1);
    place.keys.front() = (*group)->SortKey();
  }
  return place;
}

/// Keeps cameras of one depth in the order they were enabled, without the memory that `std::stable_sort` takes.
void SortByDepth(std::vector<Camera*>& cameras) {
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth(), {}, &Camera::Depth), next, next + 1);
  }
}

// The tighter side decides: 2560 by 1080 gives min(1.33, 1) = 1.
float ScreenScale() { return std::min(Screen::Size().x / kLayoutSize.x, Screen::Size().y / kLayoutSize.y); }

}  // namespace

// `list` holds references to the four members above it, so they must be declared before it.
struct Graphics::Pipeline {
  Atlas atlas;
  Batcher batcher;
  GlyphCache glyphs;
  Rasteriser rasteriser;
  DrawList list{batcher, atlas, rasteriser, glyphs};
  std::vector<Place> order;
  Color background;
  Vector2 screenSize;
  int framesAtThisSize = 0;
};

Graphics::Graphics() : _pipeline(std::make_unique<Pipeline>()) {}

Graphics::~Graphics() = default;

Window& Graphics::OpenWindow(const std::string& title, Vector2Int size) {
  _window.reset();
  _window = Window::Open(title, size);
  _isOnDesktop = true;
  ForgetTextures();
  Screen::SetSize(_window->PixelSize().x, _window->PixelSize().y);
  Screen::SetDpi(_window->Dpi());
  // Set at once, without waiting for the size to settle, and before the worker starts, so that its
  // pictures are made for this window.
  _pipeline->rasteriser.SetScreenScale(ScreenScale());
  _pipeline->rasteriser.StartWorker();
  return *_window;
}

bool Graphics::IsPreparing() const { return _pipeline->rasteriser.IsBusy(); }

const FrameStats& Graphics::BuildFrame() {
  Pipeline& pipeline = *_pipeline;
  const int rasterisedBefore = pipeline.rasteriser.MadeWhileDrawing();
  FollowScreenSize();
  pipeline.atlas.BeginFrame();
  pipeline.glyphs.BeginFrame();
  pipeline.batcher.Begin(Screen::Size());
  SortRenderers();
  SortByDepth(_cameras);

  // The last camera that clears would cover whatever the ones before it drew.
  std::size_t first = 0;
  pipeline.background = Color::Black();
  for (std::size_t i = 0; i < _cameras.size(); ++i) {
    if (!_cameras[i]->Clears()) continue;
    // If the first and third of three cameras clear, drawing starts at the third. If none does,
    // all of them draw over black.
    first = i;
    pipeline.background = _cameras[i]->BackgroundColor();
  }
  for (const Camera* camera : Cameras().subspan(first)) DrawView(camera);
  DrawView(nullptr);

  _lastFrame = {static_cast<int>(pipeline.batcher.BatchCount()), static_cast<int>(pipeline.batcher.TriangleCount()),
                pipeline.rasteriser.MadeWhileDrawing() - rasterisedBefore};
  return _lastFrame;
}

void Graphics::PresentFrame() {
  if (!_isOnDesktop) throw InvalidOperationError("There is no window to show the frame in.");
  BuildFrame();
  _window->Draw(_pipeline->atlas, _pipeline->batcher, _pipeline->background);
  _window->Present();
}

Bitmap Graphics::CaptureFrame() {
  const Vector2Int size{Screen::Width(), Screen::Height()};
  // A desktop window is captured as it is. Otherwise a hidden one is kept between captures and
  // replaced only when the screen size differs.
  if (!_isOnDesktop && (!_window || _window->PixelSize() != size)) {
    _window.reset();
    _window = Window::OpenOffscreen(size);
    ForgetTextures();
  }
  BuildFrame();
  _window->Draw(_pipeline->atlas, _pipeline->batcher, _pipeline->background);
  return _window->ReadPixels();
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
  constexpr int kBitsAPixel = 8 * sizeof(Pixel);
  Bitmap frame = CaptureFrame();
  // The surface borrows the frame's pixels without copying them, so `frame` has to outlive it.
  const Sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height,
                                                                kBitsAPixel, frame.width * sizeof(Pixel),
                                                                SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw IoError("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

void Graphics::ForgetTextures() { _pipeline->atlas.Clear(); }

void Graphics::Add(Renderer& renderer) {
  renderer._indexInGraphics = _renderers.size();
  _renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
  const std::size_t index = renderer._indexInGraphics;
  // A renderer that is not in the list may carry an outdated index, so the slot must really hold
  // it before anything is removed.
  if (index >= _renderers.size() || _renderers[index] != &renderer) return;
  // The last renderer fills the gap and must learn its new index. The list's order may change
  // freely, as `SortRenderers` orders what is drawn.
  _renderers[index] = _renderers.back();
  _renderers[index]->_indexInGraphics = index;
  _renderers.pop_back();
}

void Graphics::Add(SortingGroup& group) {
  _groups.insert(std::ranges::upper_bound(_groups, ObjectOf(&group), {}, ObjectOf), &group);
}

void Graphics::Remove(SortingGroup& group) { std::erase(_groups, &group); }

Rasteriser& Graphics::GetRasteriser() { return _pipeline->rasteriser; }

void Graphics::FollowScreenSize() {
  Pipeline& pipeline = *_pipeline;
  if (std::exchange(pipeline.screenSize, Screen::Size()) != Screen::Size()) pipeline.framesAtThisSize = 0;
  // After a resize on the desktop, 15 frames keep the old scale and stretch its pictures, and the
  // 16th takes the new one. Without a desktop window the scale follows at once, as a capture may
  // build just one frame.
  if (!_isOnDesktop || pipeline.framesAtThisSize >= kFramesForSizeToSettle) {
    pipeline.rasteriser.SetScreenScale(ScreenScale());
  } else {
    ++pipeline.framesAtThisSize;
  }
}

void Graphics::SortRenderers() {
  std::vector<Place>& order = _pipeline->order;
  order.clear();
  for (Renderer* renderer : _renderers) {
    if (!renderer->_isDrawnElsewhere) order.push_back(PlaceOf(*renderer, _groups));
  }
  std::ranges::sort(order, {}, &Place::keys);
}

void Graphics::Rehearse(const Matrix& worldToScreen, float lowest, float highest,
                        const std::function<void(DrawList&)>& draw) {
  DrawList& list = _pipeline->list;
  list.SetView(worldToScreen);
  list.Rehearse(lowest, highest);
  try {
    draw(list);
  } catch (...) {
    // Left on, the rehearsal would keep later frames from drawing anything but preparing pictures.
    list.StopRehearsing();
    throw;
  }
  list.StopRehearsing();
}

/// Without a camera, draws the overlay.
void Graphics::DrawView(const Camera* camera) {
  _pipeline->list.SetView(camera ? camera->WorldToScreen() : Matrix());
  for (const Place& place : _pipeline->order) {
    Renderer& renderer = *place.renderer;
    try {
      // Overlay renderers draw only in the pass without a camera, the others only under cameras
      // that see them.
      const bool isInView = renderer.IsOverlay() ? !camera : camera && renderer.IsSeenBy(*camera);
      if (isInView) renderer.Draw(_pipeline->list);
    } catch (const Error&) {
      Log::Exception(std::current_exception(), renderer.GetSceneObject().Path());
      // An error between `PushClip` and `PopClip` leaves clips behind that would cut the renderers
      // after it. These still draw, as the error is only logged.
      _pipeline->batcher.ClearClips();
    }
  }
}

}  // namespace Engine
