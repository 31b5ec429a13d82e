#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Atlas;
class Batcher;

/// Turns a frame's batches into pixels, in a window on the desktop or off the screen. Only one may exist at a time.
class Window {
 public:
  /// A resizable window that shows a frame on each refresh. Throws an `IoError` that says why there can be none.
  static std::unique_ptr<Window> Open(const std::string& title, Vector2Int size);
  /// Gives the same pixels without a display.
  static std::unique_ptr<Window> OpenOffscreen(Vector2Int size);
  /// Whether `Open` would open a window that is seen: SDL's video starts as it does for one, on a driver that puts
  /// windows on a screen, which `SDL_VIDEODRIVER` may name otherwise.
  static bool WouldBeSeen();
  ~Window();

  /// In pixels, which on a dense display are finer than the points that the mouse moves in.
  Vector2Int PixelSize() const;
  Vector2Int PointSize() const;
  /// Dots an inch, or 0 where that is not known.
  float Dpi() const;

  void Draw(const Atlas& atlas, const Batcher& batcher, Color background);
  /// What has been drawn and not yet presented.
  Bitmap ReadPixels() const;
  void Present();

 private:
  struct Handles;

  Window(const std::string& title, Vector2Int size, bool isOffscreen);
  void UploadPages(const Atlas& atlas);

  std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
