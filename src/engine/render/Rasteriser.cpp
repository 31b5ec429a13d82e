/*
 * Decides at which resolutions pictures are rasterised, and has worker threads make them or makes
 * them on the spot. Requests go from `Prepare`, `PrepareRange` or `Find` to `Order`, which adds a
 * raster to the set if it is new and, with workers, queues it for `Work`. `_mutex` guards just the
 * queue and the count of busy workers; the sets and the remembered resolutions have no lock, so
 * those calls belong on one thread.
 */
#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"

namespace Engine {
namespace {

/// A raster looks right from a little magnified to nearly halved; beyond that, filtering skips pixels.
constexpr float kLeastOversampling = 0.9f;
constexpr float kMostOversampling = 1.75f;
// The steps run from an eighth of the window's scale, 2^(-6/2), to four times it, 2^(4/2).
constexpr float kLowestHalfOctave = -6;
constexpr float kHighestHalfOctave = 4;

/// The made raster that is nearest to the scale. Too many pixels count for less than too few.
Raster* NearestMade(const RasterSet& set, SilhouetteGrowth silhouette, float scale) {
  const auto misfit = [scale](const Raster& raster) {
    const float ratio = raster.scale / scale;
    // At a wanted scale of 1, a raster of 0.8 scores 2.5 and one of 2 scores 2, so the larger
    // wins.
    return ratio >= kLeastOversampling ? std::max(ratio, 1 / ratio) : 2 / ratio;
  };
  Raster* nearest = nullptr;
  for (const auto& raster : set.rasters) {
    if (raster->silhouette != silhouette || !raster->IsMade()) continue;
    if (!nearest || misfit(*raster) < misfit(*nearest)) nearest = raster.get();
  }
  return nearest;
}

}  // namespace

Raster::Raster(std::shared_ptr<const Picture> picture, SilhouetteGrowth silhouette, float scale, float screenScale)
    : silhouette(silhouette), scale(scale), screenScale(screenScale), _picture(std::move(picture)) {}

void Raster::Make() {
  std::call_once(_once, [this] {
    constexpr Pixel kBrokenPicture{255, 0, 255, 255};
    Bitmap bitmap = _picture->Rasterise(scale);
    if (bitmap.IsEmpty()) bitmap = Bitmap(1, 1, kBrokenPicture);
    if (silhouette) {
      bitmap = bitmap.Silhouette(*silhouette * scale);
      margin = Bitmap::SilhouetteMargin(*silhouette * scale);
    }
    image = AtlasImage::Packing(bitmap);
    image.source = _picture.get();
    // Set last: a thread that sees it true also sees the finished image and margin.
    _isMade = true;
  });
}

void Rasteriser::StartWorker() {
  // A screen or battle waits for its pictures while it loads, so a few threads share them.
  const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 3);
  for (int i = 0; i < count; ++i) {
    _workers.emplace_back([this](std::stop_token stop) { Work(std::move(stop)); });
  }
}

void Rasteriser::Prepare(RasterSet& set, SilhouetteGrowth silhouette) {
  if (!HasWorkers()) return;
  Order(set, silhouette, set.picture->UsableScale(_screenScale), false);
  const auto drawn = _drawn.find(set.source);
  if (drawn == _drawn.end()) return;
  for (const Drawn& before : drawn->second)
    Order(set, before.silhouette, ScaleAt(*set.picture, before.halfOctave), false);
}

void Rasteriser::PrepareRange(RasterSet& set, SilhouetteGrowth silhouette, float lowest, float highest) {
  // A particle that shrinks to nothing starts from the smallest resolution there is.
  if (!HasWorkers() || !(lowest >= 0) || !(highest >= lowest) || !(highest > 0)) return;
  for (HalfOctave step = HalfOctaveFor(lowest); step <= HalfOctaveFor(highest); ++step) {
    // The part of the range that falls in this half octave, which a raster that is on its way may already suit.
    const float least = std::max(lowest, _screenScale * std::exp2((step - 1) / 2) / kLeastOversampling);
    const float most = std::min(highest, _screenScale * std::exp2(step / 2) / kLeastOversampling);
    const bool isSuited = std::ranges::any_of(set.rasters, [&](const auto& raster) {
      return raster->silhouette == silhouette && raster->screenScale == _screenScale &&
             raster->scale >= most * kLeastOversampling && raster->scale <= least * kMostOversampling;
    });
    // With a window scale of 1 and a raster of 1 on its way, an SVG needed from 0.5 to 1 covers
    // steps -2, -1 and 0. The first two order 0.5 and 0.707; the last is suited by the raster of
    // 1.
    if (!isSuited) Order(set, silhouette, ScaleAt(*set.picture, step), false);
  }
}

bool Rasteriser::IsBusy() const {
  const std::lock_guard lock(_mutex);
  // A worker takes its order off the queue before making it, so an empty queue alone does not mean
  // that the work is done.
  return _busyWorkers > 0 || !_orders.empty();
}

Raster* Rasteriser::Find(RasterSet& set, SilhouetteGrowth silhouette, float scale) {
  Raster* nearest = NearestMade(set, silhouette, scale);
  const bool suits = nearest && nearest->screenScale == _screenScale && nearest->scale >= scale * kLeastOversampling &&
                     nearest->scale <= scale * kMostOversampling;
  if (suits) return nearest;

  const HalfOctave halfOctave = HalfOctaveFor(scale);
  Remember(set, {silhouette, halfOctave});
  const std::shared_ptr<Raster> ideal = Order(set, silhouette, ScaleAt(*set.picture, halfOctave), true);
  // `Order` may hand back a raster that is already made, such as the full size of a PNG drawn at
  // twice that, which cannot pass the test above. Once the right one is there, others of a former
  // window scale are dropped.
  if (ideal->IsMade() || !HasWorkers()) {
    std::erase_if(set.rasters, [&](const auto& raster) {
      return raster != ideal && raster->silhouette == silhouette && raster->screenScale != _screenScale;
    });
    return MakeNow(*ideal);
  }
  if (nearest) return nearest;
  ++_missCount;
  if (silhouette) return nullptr;
  // A late frame is better than a hole in it. The oldest order is the one that the worker may have begun.
  return MakeNow(**std::ranges::find_if(set.rasters, [](const auto& raster) { return !raster->silhouette; }));
}

Rasteriser::HalfOctave Rasteriser::HalfOctaveFor(float scale) const {
  // Rounding up keeps the raster at 0.9 of the wanted scale or more, within the bounds. At window
  // scale 1, a drawing at 1.5 gives 2 x log2(1.35) = 0.87, so step 1, a scale of 1.41. A scale of
  // 0 gives minus infinity, which the clamp turns into the lowest step.
  const float halfOctave = std::ceil(2 * std::log2(scale * kLeastOversampling / _screenScale));
  return Math::Clamp(halfOctave, kLowestHalfOctave, kHighestHalfOctave);
}

float Rasteriser::ScaleAt(const Picture& picture, HalfOctave halfOctave) const {
  return picture.UsableScale(_screenScale * std::exp2(halfOctave / 2));
}

void Rasteriser::Remember(const RasterSet& set, Drawn drawn) {
  // Pictures without a source would all share one entry.
  if (set.source.empty()) return;
  std::vector<Drawn>& remembered = _drawn[set.source];
  if (std::ranges::find(remembered, drawn) == remembered.end()) remembered.push_back(drawn);
}

std::shared_ptr<Raster> Rasteriser::Order(RasterSet& set, SilhouetteGrowth silhouette, float scale, bool isUrgent) {
  for (const auto& raster : set.rasters) {
    if (raster->silhouette == silhouette && raster->scale == scale) return raster;
  }
  ++_orderCount;
  auto raster = set.rasters.emplace_back(std::make_shared<Raster>(set.picture, silhouette, scale, _screenScale));
  if (HasWorkers()) {
    const std::lock_guard lock(_mutex);
    _orders.insert(isUrgent ? _orders.begin() : _orders.end(), raster);
    _hasOrders.notify_one();
  }
  return raster;
}

Raster* Rasteriser::MakeNow(Raster& raster) {
  if (!raster.IsMade()) ++_madeWhileDrawing;
  raster.Make();
  return &raster;
}

void Rasteriser::Work(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  while (_hasOrders.wait(lock, stop, [this] { return !_orders.empty(); }) && !stop.stop_requested()) {
    const std::weak_ptr<Raster> order = std::move(_orders.front());
    _orders.pop_front();
    ++_busyWorkers;
    lock.unlock();
    // The order is weak: if its set was dropped in the meantime, nothing is made. Otherwise
    // `raster` keeps it alive through `Make`, which runs unlocked so that new orders need not wait
    // for it.
    if (const auto raster = order.lock()) raster->Make();
    lock.lock();
    --_busyWorkers;
  }
}

}  // namespace Engine
