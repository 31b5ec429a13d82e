/*
 * Reads what a player could see from the engine's canvases and immediate-mode widgets, and feeds
 * touches, keys and text back in. The queries for texts, images and controls share one walk over
 * the sorted canvases, which cuts an element's rectangle down to what the screen and its clips
 * leave. Tap builds on them: it finds a control by its words or name and sends the point found for
 * it through Drag, which runs the frames.
 */
#include "support/Interface.h"

#include <algorithm>
#include <cctype>

#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGuard.h"
#include "engine/ui/UISystem.h"
#include "support/VirtualHost.h"

namespace Testing {
namespace {

using namespace Engine;

/// Beyond the fingers that a script is likely to hold down meanwhile.
constexpr int kFinger = 100;
/// Longer than any screen or popup takes to come.
constexpr int kMostFramesToSettle = 120;

/// Shows the visitor each `T` with the part of the screen in which it can be seen.
template <typename T>
void ForEachVisible(const std::function<void(T&, const Rect&)>& visit) {
  for (const Canvas* canvas : UISystem::Current().SortedCanvases()) {
    canvas->ForEachElement([&](UIElement& element, const CanvasState& state) {
      T* match = dynamic_cast<T*>(&element);
      // A tint faded to zero hides the element, whatever its own alpha is.
      if (!match || state.tint.a <= 0) return;
      const auto* text = dynamic_cast<Text*>(match);
      // A text counts by its laid-out letters, since its rectangle may be larger or smaller than
      // they are.
      const Rect own = text ? text->GetLayout().Bounds() : element.GetRectTransform().GetRect();
      Rect area = canvas->OnScreen(own, element.GetTransform()).Intersection(Rect::FromCorners({}, Screen::Size()));
      // Clips nest, so the whole chain applies: x from 0 to 100 under clips of 20 to 80 and 50 to
      // 120 leaves 50 to 80.
      for (const ClipChain* clip = state.clips; clip; clip = clip->outer) {
        area = area.Intersection(canvas->OnScreen(clip->rect->GetRect(), *clip->rect));
      }
      if (!area.IsEmpty()) visit(*match, area);
    });
  }
}

void ForEachVisibleText(const std::function<void(const Text&, std::string, const Rect&)>& visit) {
  ForEachVisible<Text>([&](const Text& text, const Rect& area) {
    if (text.Alpha() <= 0 || text.GetText().empty()) return;
    visit(text, text.Style().colorTags ? TextLayout::WithoutTags(text.GetText()) : text.GetText(), area);
  });
}

// Tries up to 25 points, the middle first. In an area of 100 by 40 at the origin these are (50,
// 20), (25, 20), (75, 20), (2, 20), (98, 20), then the row at y 10. The press target must be the
// control's own object, so a control covered at all these points gives nothing.
std::optional<Vector2> ReachablePoint(const Control& control, const Rect& area) {
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vector2 point = area.Min() + area.Size() * Vector2{x, y};
      if (EventSystem::PressTargetAt(point) == &control.GetSceneObject()) return point;
    }
  }
  return std::nullopt;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The lengths must match too. The bytes are taken as unsigned, because std::tolower is undefined
  // for most negative values.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void ForEachGuiWidget(auto visit) {
  for (const Ref<GuiRenderer>& gui : Scene::Current().FindAll<GuiRenderer>()) {
    for (const Gui::Widget& widget : gui->GetGui().Widgets()) visit(*gui, widget);
  }
}

}  // namespace

Rect ScreenRect(const UIElement& element) {
  // The element must sit under a canvas. Neither clips nor the screen's edge cut this rectangle.
  const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
  return canvas->RootCanvas().OnScreen(element.GetRectTransform().GetRect(), element.GetTransform());
}

const std::string& VisibleControl::Label() const {
  const auto worded = std::ranges::find_if(texts, [](const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalnum(letter); });
  });
  // The reference points into this control or its object, so it must not outlive them.
  return worded != texts.end() ? *worded : object->Name();
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  ForEachVisibleText([&](const Text&, std::string shown, const Rect&) { texts.push_back(std::move(shown)); });
  ForEachGuiWidget([&](const GuiRenderer&, const Gui::Widget& widget) {
    if (!widget.text.empty()) texts.push_back(widget.text);
  });
  return texts;
}

std::vector<VisibleText> VisibleTextsWithAreas() {
  std::vector<VisibleText> texts;
  ForEachVisibleText([&](const Text& text, std::string shown, const Rect& area) {
    texts.push_back({text.GetSceneObject(), std::move(shown), area});
  });
  return texts;
}

std::vector<VisibleImage> VisibleImagesWithAreas() {
  std::vector<VisibleImage> images;
  ForEachVisible<Image>([&](const Image& image, const Rect& area) {
    if (image.Alpha() > 0) images.push_back({image.GetSceneObject(), area, image.Alpha()});
  });
  return images;
}

std::vector<VisibleControl> VisibleControls() {
  std::vector<VisibleControl> controls;
  ForEachVisible<Control>([&](const Control& control, const Rect& area) {
    if (const auto point = ReachablePoint(control, area)) {
      controls.push_back({control.GetSceneObject(), {}, *point, control.IsInteractable()});
    }
  });
  ForEachVisibleText([&](const Text& text, std::string shown, const Rect&) {
    Ref<Control> owner = text.GetComponentInParent<Control>();
    // A progress bar on a button is part of that button.
    while (owner && !owner->TakesPointer() && owner->GetSceneObject().Parent()) {
      // Steps up to the parent before searching, so that the walk moves on past the rejected
      // control.
      owner = owner->GetSceneObject().Parent()->GetComponentInParent<Control>();
    }
    for (VisibleControl& control : controls) {
      if (owner && control.object == &owner->GetSceneObject()) control.texts.push_back(shown);
    }
  });
  ForEachGuiWidget([&](const GuiRenderer& gui, const Gui::Widget& widget) {
    // These come last and so count as frontmost for Tap. Their point is the plain centre, without
    // a test for cover.
    if (widget.isControl) controls.push_back({gui.GetSceneObject(), {widget.text}, widget.area.Center()});
  });
  return controls;
}

// With 0 frames Drag skips its loop, and with it a division by zero.
void TapAt(VirtualHost& host, Vector2 point) { Drag(host, point, point, 0); }

bool Tap(VirtualHost& host, std::string_view label) {
  const auto isLabel = [label](const std::string& text) { return SameLetters(text, label); };
  std::vector<VisibleControl> controls;
  auto found = controls.rend();
  // As a player does, it waits for what has just come to take touches.
  for (int frame = 0;; ++frame) {
    // Built afresh in each round, because controls may move, vanish or be covered while a frame
    // runs. The iterator found points into this list.
    controls = VisibleControls();
    found = std::find_if(controls.rbegin(), controls.rend(), [&](const VisibleControl& control) {
      return isLabel(control.object->Name()) || std::ranges::any_of(control.texts, isLabel);
    });
    if (found == controls.rend()) return false;
    // After 120 frames of waiting the tap goes ahead, even if the guard still refuses.
    if (TouchGuard::Admits(*found->object) || frame == kMostFramesToSettle) break;
    host.RunFrame();
  }
  // Asked before the tap, which may remove the object.
  const bool isImmediateMode = static_cast<bool>(found->object->GetComponent<GuiRenderer>());
  TapAt(host, found->point);
  if (isImmediateMode) host.RunFrames(3);  // Its layout follows a click by a pass or two.
  return true;
}

void Drag(VirtualHost& host, Vector2 from, Vector2 to, int frames) {
  InputFeed::TouchDown(kFinger, from);
  host.RunFrame();
  // With 4 frames the finger is at 1/4, 2/4, 3/4 and then the end; the down and the up make it 6
  // frames in all.
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::TouchMove(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    host.RunFrame();
  }
  InputFeed::TouchUp(kFinger, to);
  host.RunFrame();
}

void PressKey(VirtualHost& host, Key key) {
  InputFeed::KeyDown(key);
  InputFeed::KeyUp(key);
  host.RunFrames(2);
}

void TypeText(VirtualHost& host, std::string text) {
  InputFeed::Text(std::move(text));
  host.RunFrame();
}

}  // namespace Testing
