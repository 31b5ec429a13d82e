/*
 * Checks how popups are shown, hidden and queued, and which button the back key presses. A Popups
 * manager creates a PopupState for the popup it shows; the state writes its kind into the
 * fixture's list, spawns the view and leaves it in the fixture, where the test can reach it.
 * Hiding takes time, so the tests wait between steps or act on purpose while an animation is still
 * running.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTypes.h"
#include "framework/backbutton/BackButtonService.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupManagerBase.h"
#include "support/EngineTest.h"
#include "support/Interface.h"

namespace Features::PopupManager {
namespace {

using namespace Engine;
using Common::UI::Popups::BasePopup;
using Quillfen::RuntimeStateMachine::API::Factory::FactoryOf;
using testing::ElementsAre;

// Unregistered is left out by RegisterPopups, so asking for it has to fail.
enum class Popup { First, Second, Unregistered };

struct PopupTest : Testing::EngineTest {
  PopupTest() : EngineTest({.registerTypes = Cogspire::RegisterFrameworkTypes}) {}

  // The panel doubles as the close button, so the first Button found in the view is the one that
  // closes it.
  Ref<BasePopup> SpawnView() {
    return Spawn(R"({"rect": {}, "BasePopup": {"_darkBackground": "Dark", "_popup": "Panel", "_closeButton": "Panel"},
        "children": {"Dark": {"rect": {}, "Image": {"color": "#000000cc"}}, "Panel": {"rect": {}, "Button": {}}}})")
        ->GetComponent<BasePopup>();
  }

  Ref<BasePopup> view;
  std::vector<Popup> shown;
};

template <Popup Which>
class PopupState final : public Feature::StateBase<> {
 public:
  PopupState(PopupTest* test, IPopupManager* manager) : _test(test), _manager(manager) {}

  Task<> OnEnter(CancellationToken) override { return {}; }
  void Run() override {
    _test->shown.push_back(Which);
    _test->view = _test->SpawnView();
    // The view is destroyed together with the state's other disposables, which is how tests can
    // see that a state is over.
    Disposables.Push(_test->view->GetSceneObject());
    // Closing goes through the manager and not straight to the view, so that the manager can leave
    // the state and move on to the queue.
    _test->view->OnCloseButtonClicked.Subscribe(_manager, &IPopupManager::HidePopup);
    _test->view->Show().Forget();
  }
  // The exit lasts as long as the hide animation, which keeps the next popup waiting until this
  // one is gone.
  Task<> OnExit(CancellationToken) override { return _test->view->Hide(); }

 private:
  PopupTest* _test;
  IPopupManager* _manager;
};

// Makes QueuePopup and ShowPopup public for the tests and passes itself to the states as their
// manager.
class Popups final : public PopupManagerBase<Popup> {
 public:
  explicit Popups(PopupTest* test) : _test(test) {}
  // Disposing here, and not in the base, ends the states while this object is still whole.
  ~Popups() override { Dispose(); }

  using PopupManagerBase::QueuePopup;
  using PopupManagerBase::ShowPopup;

 private:
  void RegisterPopups() override {
    RegisterPopup<PopupState<Popup::First>>(Popup::First, FactoryOf<PopupState<Popup::First>>(_test, this));
    RegisterPopup<PopupState<Popup::Second>>(Popup::Second, FactoryOf<PopupState<Popup::Second>>(_test, this));
  }

  PopupTest* _test;
};

TEST_F(PopupTest, AHideTakesOverFromAShowThatIsStillRunning) {
  view = SpawnView();
  const auto look = [&] {
    return std::pair(view->GetComponentInChildren<Image>()->Alpha(),
                     view->GetSceneObject().Find("Panel")->GetTransform().LocalScale().x);
  };
  EXPECT_EQ(look(), std::pair(0.0f, 0.0f));
  Await(view->Show());
  // The dark background's alpha of cc is 204 / 255 = 0.8.
  EXPECT_EQ(look(), std::pair(0.8f, 1.0f));

  view->Show().Forget();
  // The hide starts 0.05 seconds into a second show. If that show kept running, it would bring the
  // view back.
  Wait(0.05);
  view->Hide().Forget();
  Wait(1);
  EXPECT_EQ(look(), std::pair(0.0f, 0.0f));
}

TEST_F(PopupTest, QueuedPopupsComeOneAtATimeAndADoubleTapClosesOnlyOne) {
  Popups popups(this);
  popups.QueuePopup(Popup::Second);
  popups.QueuePopup(Popup::First);
  Await(popups.Initialize());
  Wait(1);

  const Ref<Button> close = view->GetComponentInChildren<Button>();
  close->OnClick.Raise();
  Wait(0.1);
  // The second tap lands while the first is still hiding the popup. If it counted, it would close
  // the next popup from the queue as well.
  close->OnClick.Raise();
  EXPECT_THAT(shown, ElementsAre(Popup::Second));
  Wait(1);
  EXPECT_THAT(shown, ElementsAre(Popup::Second, Popup::First));
  EXPECT_FALSE(close);
  ASSERT_TRUE(view);

  popups.HidePopup();
  // A popup counts as shown until its hide animation is over.
  EXPECT_TRUE(popups.IsPopupShown());
  Wait(0.3);
  EXPECT_FALSE(popups.IsPopupShown());
}

TEST_F(PopupTest, RefusalsChangeNothing) {
  Popups popups(this);
  Await(popups.Initialize());
  popups.HidePopup();
  // This throws and leaves the manager free, so First can be shown right after it. The two
  // refusals around it are logged instead.
  EXPECT_THROW(popups.ShowPopup(Popup::Unregistered), ArgumentError);
  popups.ShowPopup(Popup::First);
  popups.ShowPopup(Popup::Second);
  popups.HidePopup();
  Wait(1);
  EXPECT_THAT(shown, ElementsAre(Popup::First));
  EXPECT_THAT(TakeErrors(), ElementsAre("[PopupManager] No popup to hide", "[PopupManager] Another popup is visible"));
}

TEST_F(PopupTest, DisposingDuringAHideDropsTheViewAndTheQueue) {
  Popups popups(this);
  Await(popups.Initialize());
  popups.ShowPopup(Popup::First);
  popups.QueuePopup(Popup::Second);
  popups.HidePopup();
  popups.Dispose();
  // Disposal does not wait for the hide animation: one frame later the view is gone, and the
  // queued Second does not appear.
  RunFrame();
  EXPECT_FALSE(view);
  Wait(1);
  EXPECT_THAT(shown, ElementsAre(Popup::First));
}

using BackKeyTest = PopupTest;

TEST_F(BackKeyTest, GoesToTheTopmostHandlerThatWillTakeIt) {
  const auto screen = Spawn(R"({"rect": {}, "Button": {}, "BackButtonUI": {}, "children": {
      "Popup": {"rect": {}, "Button": {}, "BackButtonUI": {}}, "Overlay": {"BackButtonBlocker": {}}}})");
  const auto popupButton = screen->Find("Popup")->GetComponent<Button>();
  std::string clicked;
  screen->GetComponent<Button>()->OnClick.Subscribe(screen.Get(), [&] { clicked += "screen"; });
  popupButton->OnClick.Subscribe(screen.Get(), [&] { clicked += "popup"; });
  Common::BackButton::BackButtonService service;
  service.Init();
  // Waits, presses the back key once and returns what was clicked, emptying the record for the
  // next press.
  const auto pressAfter = [&](double seconds) {
    Wait(seconds);
    Testing::PressKey(*this, Key::Escape);
    return std::exchange(clicked, {});
  };

  // The overlay comes last and is therefore on top; its blocker swallows the key before the popup
  // sees it.
  EXPECT_EQ(pressAfter(0), "");
  screen->Find("Overlay")->SetActive(false);
  EXPECT_EQ(pressAfter(0), "popup");
  EXPECT_EQ(pressAfter(0.2), "") << "A quick second press reaches nobody.";
  popupButton->SetInteractable(false);
  // A button that can't be pressed is passed over, and the key goes on to the screen below.
  EXPECT_EQ(pressAfter(0.5), "screen");
  service.Dispose();
  EXPECT_EQ(pressAfter(1), "");
}

}  // namespace
}  // namespace Features::PopupManager
