/*
 * Places a canvas over its view and walks the objects below it. Drawing and raycasts share that
 * walk, so what is drawn last is also what a finger hits first. `Walk` passes the state down by
 * value, and each clipping object adds a link to a chain that lives on the stack. Space, camera
 * and scale come from the outermost canvas, so a nested one follows its root.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

bool IsInsideClips(const ClipChain* clips, Vector2 screen, const Camera* camera) {
  return !clips || (clips->rect->ContainsScreenPoint(screen, camera) && IsInsideClips(clips->outer, screen, camera));
}

void ForEachOwnElement(const SceneObject& object, const auto& visit) {
  for (const auto& component : object.Components().subspan(1)) {
    auto* element = dynamic_cast<UIElement*>(component.get());
    if (element && element->IsActiveAndEnabled()) visit(*element);
  }
}

}  // namespace

// The search starts at the parent object, so that a canvas does not find itself, and repeats from
// each canvas found until none is above.
Canvas& Canvas::RootCanvas() const {
  const SceneObject* parent = GetSceneObject().Parent();
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->RootCanvas() : const_cast<Canvas&>(*this);
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = RootCanvas();
  if (root._space == CanvasSpace::Screen) return {};
  return root._space == CanvasSpace::World && !root._camera ? Camera::Main() : root._camera;
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  FitToView();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  // The smaller ratio keeps the layout at least as large as the reference: a screen of 2400 x 1080
  // against 1920 x 1080 gives min(1.25, 1) = 1, and a layout 2400 wide.
  const Vector2 ratio = Screen::Size() / root._referenceSize;
  return root._space == CanvasSpace::World ? 1 : std::min(ratio.x, ratio.y);
}

Rect Canvas::OnScreen(const Rect& area, const Transform& space) const {
  const Ref<Camera> camera = GetCamera();
  const Matrix toScreen = (camera ? camera->WorldToScreen() : Matrix()) * space.LocalToWorld();
  const Vector2 across = toScreen.xAxis * area.width;
  const Vector2 up = toScreen.yAxis * area.height;
  // `Max(v, -v)` is the absolute value of each component. An area of 100 x 50 turned by 90 degrees
  // has sides (0, 100) and (-50, 0), which add up to a box of 50 x 100.
  return Rect::FromCenter(toScreen.TransformPoint(area.Center()), Max(across, -across) + Max(up, -up));
}

void Canvas::FitToView() {
  if (_space == CanvasSpace::World || &RootCanvas() != this) return;
  const Ref<Camera> camera = GetCamera();
  const Matrix screenToWorld = camera ? camera->ScreenToWorld() : Matrix();
  const float scale = ScaleFactor();

  RectTransform& rect = RectTransform::Of(*this);
  rect.SetSize(Screen::Size() / scale);
  // Pixels to a layout unit times world units to a pixel.
  rect.SetLocalScale(Vector2::One() * scale * screenToWorld.yAxis.Length());
  // The position is that of the pivot, so it goes to the same fraction of the screen.
  rect.SetPositionAndRotation(screenToWorld.TransformPoint(Screen::Size() * rect.Pivot()), screenToWorld.xAxis.Angle());
}

void Canvas::ForEachElement(const Visitor& visit) const {
  // A nested canvas without its own sorting shows nothing here: the walk of the canvas around it
  // already reaches its elements, which would otherwise be drawn twice.
  if (_overrideSorting || &RootCanvas() == this) Walk(GetSceneObject(), {}, visit);
}

void Canvas::Walk(const SceneObject& object, CanvasState state, const Visitor& visit) const {
  if (!object.IsActiveSelf()) return;
  if (const Ref<Canvas> inner = object.GetComponent<Canvas>(); inner && inner != this) {
    // A disabled canvas hides its whole branch; one with its own sorting is walked by its own
    // `ForEachElement`.
    if (!inner->IsEnabled() || inner->_overrideSorting) return;
  }

  // The link lives in this call's frame, so a visitor must not keep `state.clips` after it
  // returns.
  ClipChain clip{nullptr, state.clips};
  ForEachOwnElement(object, [&](const UIElement& element) {
    element.Affect(state);
    if (element.ClipsContent()) clip.rect = &element.GetRectTransform();
  });
  // A second pass, so that an element is shown with the effects of all those on its object,
  // whatever their order.
  ForEachOwnElement(object, [&](UIElement& element) { visit(element, state); });
  // Set only now: an object clips its children, not its own elements. If several of its elements
  // clip, the last one counts.
  if (clip.rect) state.clips = &clip;
  for (const auto& child : object.Children()) Walk(*child, state, visit);
}

UIElement* Canvas::Raycast(Vector2 screen) const {
  const Camera* camera = GetCamera().Get();
  if (!camera && !IsOverlay()) return nullptr;
  UIElement* front = nullptr;
  ForEachElement([&](UIElement& element, const CanvasState& state) {
    if (state.blocksRaycasts && element.IsRaycastTarget() &&
        element.GetRectTransform().ContainsScreenPoint(screen, camera) && IsInsideClips(state.clips, screen, camera)) {
      // The walk goes from back to front, so each later hit replaces the one before.
      front = &element;
    }
  });
  return front;
}

void Canvas::Draw(DrawList& list) {
  ForEachElement([&list](UIElement& element, const CanvasState& state) {
    if (state.tint.a <= 0) return;
    for (const ClipChain* clip = state.clips; clip; clip = clip->outer) {
      list.PushClip(clip->rect->GetRect(), clip->rect->LocalToWorld());
    }
    element.Draw(list, state);
    for (const ClipChain* clip = state.clips; clip; clip = clip->outer) list.PopClip();
  });
}

bool Canvas::IsOverlay() const { return RootCanvas()._space != CanvasSpace::World && !GetCamera(); }

bool Canvas::IsSeenBy(const Camera& camera) const {
  const Canvas& root = RootCanvas();
  // The qualified call skips the override. A virtual one would come back here with the same root
  // and never end.
  return root._camera ? root._camera == &camera : root.Renderer::IsSeenBy(camera);
}

void Canvas::Describe(Fields& fields) {
  // A canvas draws its elements with their own materials, so it skips the renderer's.
  Sorted::Describe(fields);  // NOLINT(bugprone-parent-virtual-call)
  fields("space", _space);
  fields("camera", _camera);
  fields("referenceSize", _referenceSize);
  fields("overrideSorting", _overrideSorting);
  if (!fields.IsValidating()) return;
  fields.Check(RectTransform::Of(GetSceneObject()), "its object needs a \"rect\"");
  fields.Check(_referenceSize.x > 0 && _referenceSize.y > 0, "referenceSize must be above zero");
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  UISystem::Current().Add(*this);
  FitToView();
}

void Canvas::OnDisable() {
  UISystem::Current().Remove(*this);
  Renderer::OnDisable();
}

}  // namespace Engine
