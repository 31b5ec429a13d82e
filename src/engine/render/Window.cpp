/*
 * Keeps an SDL window and renderer, and turns the batches of a frame into geometry calls on them.
 * `Draw` first brings the textures in step with the atlas, then clears the target and submits the
 * batches in order, so later ones cover earlier ones. Nothing is shown until `Present`, which is
 * why `ReadPixels` belongs between the two. SDL failures while setting up or reading back become
 * an `IoError`.
 */
#include "engine/render/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Errors.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Sdl.h"

namespace Engine {
namespace {

constexpr Vector2Int kSmallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) { throw IoError(fmt::format("{} ({}).", what, SDL_GetError())); }

// Holds SDL's video subsystem for its lifetime. SDL counts the starts and stops, so a short-lived
// second one, as in `WouldBeSeen`, leaves an open window's video running. A constructor that
// throws runs no destructor, so a failed start is not matched by a stop.
class Video {
 public:
  explicit Video(bool isOffscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL falls back on a driver without a display, and the game would run unseen.
    if (isOffscreen) {
      // Override priority beats an `SDL_VIDEODRIVER` from the environment, while the default
      // priority below gives way to it.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // Clears the override that an earlier offscreen window may have left, which a hint of
      // default priority could not replace.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      // SDL tries the listed drivers from left to right, so X11 is preferred even in a Wayland
      // session that offers it.
      const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    Fail(isOffscreen ? "Cannot draw off the screen"
                     : "There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Colours already carry their alpha, so the source is added whole: half-transparent red (128, 0,
// 0, 128) over white gives 128 + 127 = 255 red and 0 + 127 = 127 green. The target's alpha stays
// as the clear has set it, opaque.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

Sdl::Texture MakeTexture(SDL_Renderer* renderer, const AtlasPage& page) {
  Sdl::Texture texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
  if (!texture || SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()) != 0) Fail("Cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Stops linear filtering at a picture's rim from mixing in whatever lies beside it. With a padding
// of 1, a 3 by 2 picture becomes 5 by 4: the rows come from 0, 0, 1, 1, and a row a b c is written
// as a a b c c. The picture needs at least one pixel, since every row reads its edges.
Bitmap WithRepeatedEdges(const Bitmap& bitmap, int padding) {
  Bitmap padded(bitmap.width + 2 * padding, bitmap.height + 2 * padding);
  for (int y = 0; y < padded.height; ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y - padding, 0, bitmap.height - 1));
    Pixel* target = std::fill_n(&padded.At(0, y), padding, row[0]);
    std::fill_n(std::copy_n(row, bitmap.width, target), padding, row[bitmap.width - 1]);
  }
  return padded;
}

void Copy(const Bitmap& bitmap, SDL_Texture* texture, int x, int y) {
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

struct Window::Handles {
  struct PageTexture {
    // The map's key is a bare address; this tells whether the page is still alive without keeping
    // it so.
    std::weak_ptr<AtlasPage> page;
    Vector2Int size;
    Sdl::Texture texture;
  };

  explicit Handles(bool isOffscreen) : video(isOffscreen) {}

  // Members end in reverse order: textures before their renderer, the renderer before its window,
  // and video last.
  Video video;
  Sdl::Window window;
  Sdl::Renderer renderer;
  std::map<const AtlasPage*, PageTexture> textures;
  /// Textures of pages that have gone, for new pages of their size to take over.
  struct Spare {
    Vector2Int size;
    Sdl::Texture texture;
  };
  std::vector<Spare> spare;
};

Window::Window(const std::string& title, Vector2Int size, bool isOffscreen)
    : _handles(std::make_unique<Handles>(isOffscreen)) {
  const Uint32 windowFlags = isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _handles->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          windowFlags | SDL_WINDOW_OPENGL));
  if (!_handles->window) Fail("Cannot open a window");
  if (!isOffscreen) SDL_SetWindowMinimumSize(_handles->window.get(), kSmallestWindow.x, kSmallestWindow.y);

  // SDL's software renderer cannot blend premultiplied colours. Without a graphics card, OpenGL has one of its own.
  const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  _handles->renderer.reset(SDL_CreateRenderer(_handles->window.get(), -1, rendererFlags));
  if (!_handles->renderer) Fail("Cannot draw with OpenGL");
}

Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, Vector2Int size) {
  return std::unique_ptr<Window>(new Window(title, size, false));
}

std::unique_ptr<Window> Window::OpenOffscreen(Vector2Int size) {
  return std::unique_ptr<Window>(new Window("", size, true));
}

bool Window::WouldBeSeen() {
  try {
    const Video video(false);
    // SDL's drivers that draw into memory or nowhere, and take no display.
    constexpr std::array<const char*, 3> kUnseen{"dummy", "evdev", "offscreen"};
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::ranges::none_of(kUnseen, [&](const char* unseen) { return SDL_strcasecmp(unseen, driver) == 0; });
  } catch (const IoError&) {
    return false;
  }
}

Vector2Int Window::PixelSize() const {
  Vector2Int size;
  SDL_GetRendererOutputSize(_handles->renderer.get(), &size.x, &size.y);
  return size;
}

Vector2Int Window::PointSize() const {
  Vector2Int size;
  SDL_GetWindowSize(_handles->window.get(), &size.x, &size.y);
  return size;
}

float Window::Dpi() const {
  float dpi = 0;
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_handles->window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Window::Draw(const Atlas& atlas, const Batcher& batcher, Color background) {
  UploadPages(atlas);
  SDL_Renderer* renderer = _handles->renderer.get();
  const Color32 clear = Color32::From(background);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  constexpr int kStride = sizeof(BatchVertex);
  for (std::size_t batch = 0; batch < batcher.BatchCount(); ++batch) {
    const auto vertices = batcher.VerticesOf(batch);
    const auto indices = batcher.IndicesOf(batch);
    // `at` throws for a page without a texture, so the batches must use pages that `UploadPages`
    // has seen. Taking element 0 needs a batch with at least one vertex.
    SDL_RenderGeometryRaw(renderer, _handles->textures.at(&batcher.PageOf(batch)).texture.get(),
                          &vertices[0].position.x, kStride, reinterpret_cast<const SDL_Color*>(&vertices[0].color),
                          kStride, &vertices[0].uv.x, kStride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
  }
}

Bitmap Window::ReadPixels() const {
  const Vector2Int size = PixelSize();
  Bitmap bitmap(size.x, size.y);
  if (SDL_RenderReadPixels(_handles->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.x * static_cast<int>(sizeof(Pixel))) != 0) {
    Fail("Cannot read the frame");
  }
  return bitmap;
}

void Window::Present() { SDL_RenderPresent(_handles->renderer.get()); }

// Runs in three passes: textures of expired pages become spares, new pages claim spares of exactly
// their size, and pages still without one get a new texture before their pending uploads are
// copied.
void Window::UploadPages(const Atlas& atlas) {
  // A new page takes over the texture of a gone one of its size, so the driver never holds both: every picture on the
  // page is copied onto it, and whatever the old page left elsewhere is never drawn.
  std::vector<Handles::Spare>& spare = _handles->spare;
  for (auto entry = _handles->textures.begin(); entry != _handles->textures.end();) {
    if (!entry->second.page.expired()) {
      ++entry;
      continue;
    }
    spare.push_back({entry->second.size, std::move(entry->second.texture)});
    entry = _handles->textures.erase(entry);
  }
  for (const auto& page : atlas.Pages()) {
    const Vector2Int size{page->width, page->height};
    const auto fits = std::ranges::find(spare, size, &Handles::Spare::size);
    if (fits == spare.end() || _handles->textures.contains(page.get())) continue;
    _handles->textures[page.get()] = {page, size, std::move(fits->texture)};
    spare.erase(fits);
  }
  // Unclaimed spares are freed before any texture is made, which keeps the peak of memory down.
  spare.clear();
  for (const auto& page : atlas.Pages()) {
    Handles::PageTexture& entry = _handles->textures[page.get()];
    if (!entry.texture) entry = {page, {page->width, page->height}, MakeTexture(_handles->renderer.get(), *page)};
    for (const AtlasPage::Upload& upload : page->uploads) {
      const int x = upload.x;
      const int y = upload.y;
      if (page->isShared) {
        // The repeated edge goes outside the picture's own place: with a padding of 2, a 10 by 10
        // picture at (20, 30) is written as 14 by 14 at (18, 28).
        const Bitmap padded = WithRepeatedEdges(upload.Unpacked(), Atlas::kPadding);
        Copy(padded, entry.texture.get(), x - Atlas::kPadding, y - Atlas::kPadding);
      } else {
        Copy(upload.Unpacked(), entry.texture.get(), x, y);
      }
    }
    // Each upload is copied once; the next frame sends only what has been added since.
    page->uploads.clear();
  }
}

}  // namespace Engine
