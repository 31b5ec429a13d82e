/*
 * Draws a tree once in rehearsal, so that its pictures are ordered at the sizes that animation
 * will give them. A first walk collects, for each object, the span of scales that tweens, clips
 * and the caller's list set. A second walk multiplies those spans down the hierarchy and draws
 * every object with its resulting range. Scales are changed during that walk and put back behind
 * it.
 */
#include "engine/ui/PicturesAhead.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"

namespace Engine {
namespace {

/// Often enough to catch an ease's overshoot and a key between the samples to within a few per cent.
constexpr int kSamples = 256;

/// The least and the most that an object's scale is set to.
struct Span {
  // Starts inside out, so that the first scale included sets both ends.
  float lowest = std::numeric_limits<float>::max();
  float highest = 0;

  // Mirroring does not change a picture's size, so -1.2 counts as 1.2.
  void Include(float scale) {
    lowest = std::min(lowest, std::abs(scale));
    highest = std::max(highest, std::abs(scale));
  }
};

using Spans = std::unordered_map<const SceneObject*, Span>;

void AddEased(const SceneObject& object, float from, float to, Ease ease, Spans& spans) {
  // Finds or creates the span, so several animations of one object widen the same one.
  Span& span = spans[&object];
  for (int i = 0; i <= kSamples; ++i)
    span.Include(from + (to - from) * Evaluate(ease, static_cast<float>(i) / kSamples));
}

void AddTween(const TweenAnimation& tween, Spans& spans) {
  if (tween.Address() != "scale") return;
  const SceneObject& object = tween.GetSceneObject();
  // A tween without a start value sets off from the present scale, of which x stands for both
  // axes.
  const float from = tween.From().empty() ? object.GetTransform().LocalScale().x : tween.From().Evaluate(0);
  AddEased(object, from, tween.To().Evaluate(0), tween.GetEase(), spans);
}

void AddClip(const AnimationClip& clip, const SceneObject& root, Spans& spans) {
  for (const AnimationClip::Track& track : clip.Tracks()) {
    const std::string_view address = track.address;
    // "Icon:scale" splits into the path "Icon" and the property "scale"; without a colon the whole
    // address is the property and the path is empty.
    const std::size_t colon = address.find(':');
    const std::string_view path = colon == std::string_view::npos ? std::string_view() : address.substr(0, colon);
    if (address.substr(colon == std::string_view::npos ? 0 : colon + 1) != "scale") continue;
    const Ref<SceneObject> target = const_cast<SceneObject&>(root).Find(path);
    if (!target) continue;
    Span& span = spans[target.Get()];
    // Samples by time, both ends included: with an end time of 2, step 128 reads the curve at 1.
    for (int i = 0; i <= kSamples; ++i) span.Include(track.curve.Evaluate(track.curve.EndTime() * i / kSamples));
  }
}

void FindSpans(const SceneObject& object, Spans& spans) {
  for (const auto& component : object.Components()) {
    if (const auto* tween = dynamic_cast<const TweenAnimation*>(component.get())) AddTween(*tween, spans);
    if (const auto* animated = dynamic_cast<const Animated*>(component.get())) {
      // Paths are resolved from the root paired with the clip, which need not be the object that
      // holds the component.
      for (const auto& [clip, root] : animated->Clips()) AddClip(*clip, *root, spans);
    }
  }
  for (const auto& child : object.Children()) FindSpans(*child, spans);
}

/// An object whose scale is driven is drawn at 1 over the span, and so is everything below it.
void Rehearse(SceneObject& object, float lowest, float highest, const Spans& spans, DrawList& list) {
  Transform& transform = object.GetTransform();
  const Vector2 rest = transform.LocalScale();
  const auto driven = spans.find(&object);
  if (driven != spans.end()) {
    // Spans multiply on the way down: 0.5 to 1 above and 1 to 1.2 here give 0.5 to 1.2.
    lowest *= driven->second.lowest;
    highest *= driven->second.highest;
    // The span already contains the full scale, so a resting 0.8 left in place would count twice,
    // and a resting 0 would leave nothing to draw. The signs stay, to keep mirrored things
    // mirrored.
    transform.SetLocalScale({rest.x < 0 ? -1.0f : 1.0f, rest.y < 0 ? -1.0f : 1.0f});
  }
  // Set anew for each object before it draws, because the object visited before it may have had
  // another range.
  list.Rehearse(lowest, highest);
  for (const auto& component : object.Components()) {
    if (auto* element = dynamic_cast<UIElement*>(component.get())) {
      element->Draw(list, {.tint = Color::White()});
    } else if (auto* renderer = dynamic_cast<Renderer*>(component.get());
               renderer && !dynamic_cast<Canvas*>(renderer)) {
      // A canvas is passed over because this walk reaches the elements below it by itself.
      renderer->Draw(list);
    }
  }
  for (const auto& child : object.Children()) Rehearse(*child, lowest, highest, spans, list);
  // Only after the children, whose placement depends on this scale.
  if (driven != spans.end()) transform.SetLocalScale(rest);
}

void Prepare(const SceneObject& tree, const Matrix& worldToScreen, float lowest, float highest, const Spans& spans) {
  Graphics::Current().Rehearse(worldToScreen, lowest, highest, [&](DrawList& list) {
    Rehearse(const_cast<SceneObject&>(tree), lowest, highest, spans, list);
  });
}

}  // namespace

void PreparePicturesAhead(const SceneObject& tree, const Matrix& worldToScreen, float lowest, float highest) {
  Spans spans;
  // The whole tree is searched before anything is drawn, since a clip may drive an object that the
  // walk reaches before the clip's own component.
  FindSpans(tree, spans);
  Prepare(tree, worldToScreen, lowest, highest, spans);
}

void PreparePicturesAhead(const SceneObject& tree, const Matrix& worldToScreen, std::span<const ScaleInCode> inCode) {
  Spans spans;
  FindSpans(tree, spans);
  for (const ScaleInCode& scale : inCode) {
    // Joins the spans found in the tree rather than replacing them; entries without an object are
    // skipped.
    if (scale.object) AddEased(*scale.object, scale.from, scale.to, scale.ease, spans);
  }
  Prepare(tree, worldToScreen, 1, 1, spans);
}

void PrepareInterfacePicturesAhead(const SceneObject& tree, std::span<const ScaleInCode> inCode) {
  const auto canvas = tree.GetComponentInParent<Canvas>();
  // A nested canvas is seen through the camera of its root.
  const auto camera = canvas ? canvas->RootCanvas().GetCamera() : nullptr;
  PreparePicturesAhead(tree, camera ? camera->WorldToScreen() : Matrix(), inCode);
}

}  // namespace Engine
