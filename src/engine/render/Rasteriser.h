#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"

namespace Engine {

class Picture;

/// Asks for a picture's white shape in place of its colours, grown by so many of the picture's pixels.
using SilhouetteGrowth = std::optional<float>;

/// A picture at one resolution. Whichever thread gets to it first makes it.
class Raster {
 public:
  Raster(std::shared_ptr<const Picture> picture, SilhouetteGrowth silhouette, float scale, float screenScale);

  void Make();
  bool IsMade() const { return _isMade; }

  const SilhouetteGrowth silhouette;
  const float scale;
  const float screenScale;  ///< Of the window that it was made for.
  AtlasImage image;         ///< For the main thread, once made.
  int margin = 0;           ///< Pixels around the picture's own rectangle.

 private:
  std::shared_ptr<const Picture> _picture;
  std::once_flag _once;
  std::atomic<bool> _isMade = false;
};

/// A picture and the resolutions that it has been needed at.
struct RasterSet {
  std::shared_ptr<const Picture> picture;
  std::vector<std::shared_ptr<Raster>> rasters;
  /// The file that it was read from, by which a picture that is loaded again is known. Empty for one that was made.
  std::string source;
};

/// Keeps pictures sharp without holding up a frame. Resolutions go in half octaves from the window's scale. With the
/// worker started, a picture is made in the background as soon as it is loaded, and one that is drawn larger or smaller
/// than expected shows at the resolution it has until the right one is ready. Without it, everything is made on demand.
/// The resolutions that a picture of a file was drawn at are remembered, and ordered with it when the file is loaded
/// again, so a screen or battle that comes back has them ready before its first frame.
class Rasteriser {
 public:
  void StartWorker();
  /// Screen pixels to one unit of the 1920 x 1080 layout.
  void SetScreenScale(float scale) { _screenScale = scale; }

  /// Has the worker make the picture at the window's scale, and at those that it was drawn at before.
  void Prepare(RasterSet& set, SilhouetteGrowth silhouette);
  /// Has the worker make the picture at every resolution that a drawing at `lowest` to `highest` screen pixels to one
  /// of the picture's would ask for.
  void PrepareRange(RasterSet& set, SilhouetteGrowth silhouette, float lowest, float highest);
  /// Whether the worker has anything left to make.
  bool IsBusy() const;
  /// The raster to draw, at `scale` screen pixels to one of the picture's. None for a silhouette that is on its way.
  Raster* Find(RasterSet& set, SilhouetteGrowth silhouette, float scale);
  /// How many rasters a frame had to wait for.
  int MadeWhileDrawing() const { return _madeWhileDrawing; }
  /// How many rasters have been asked for, ahead of time or not.
  int OrderCount() const { return _orderCount; }
  /// How often the worker had no resolution at all ready of something to be drawn.
  int MissCount() const { return _missCount; }

 private:
  /// A picture's resolution in half octaves from the window's scale.
  using HalfOctave = float;
  struct Drawn {
    SilhouetteGrowth silhouette;
    HalfOctave halfOctave = 0;
    bool operator==(const Drawn&) const = default;
  };

  HalfOctave HalfOctaveFor(float scale) const;
  float ScaleAt(const Picture& picture, HalfOctave halfOctave) const;
  void Remember(const RasterSet& set, Drawn drawn);
  std::shared_ptr<Raster> Order(RasterSet& set, SilhouetteGrowth silhouette, float scale, bool isUrgent);
  Raster* MakeNow(Raster& raster);
  void Work(std::stop_token stop);

  float _screenScale = 1;
  int _madeWhileDrawing = 0;
  int _orderCount = 0;
  int _missCount = 0;
  mutable std::mutex _mutex;
  std::condition_variable_any _hasOrders;
  std::deque<std::weak_ptr<Raster>> _orders;
  std::unordered_map<std::string, std::vector<Drawn>> _drawn;
  bool _isWorking = false;
  std::jthread _worker;
};

}  // namespace Engine
