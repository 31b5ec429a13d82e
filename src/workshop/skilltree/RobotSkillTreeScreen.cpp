/*
 * Lays out one page of the robot's skill tree as a horizontal strip and handles selecting and
 * buying its skills. `ShowSkillsPage` clears the strip, then sends a pen from left to right, and
 * each `Place` moves the pen on by the element's width. The nodes placed are kept in
 * `_displayedSkills`, from which selection and purchases work. A page panel's click starts the
 * same path for another page, while a purchase redraws the nodes in place and moves the selection
 * on.
 */
#include "workshop/skilltree/RobotSkillTreeScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::RobotSkillTree {

using Engine::RectTransform;
using Engine::Ref;
using Engine::Vector2;

void RobotSkillTreeScreen::OnCreate() {
  _selectedSkillPanel->OnPurchaseClicked.Subscribe(this, [this] { OnSelectedSkillPurchase(); });
}

void RobotSkillTreeScreen::Init(AbstractContext& context, Ref<RobotBrain::ParallaxBackground> parallaxBackground) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
  _configService = &context.Require<Inventory::InventoryConfigService>();
  _parallaxBackground = parallaxBackground;
  _selectedSkillPanel->Init(*_inventoryService, *_configService);
  _intelligencePointsIndicator->Init(context);
  _stickyPageTitle->Init();
  // The first page is drawn last, because it already selects a skill and so needs the skill
  // panel's services in place.
  ShowSkillsPage(SelectPageIndex());
}

int RobotSkillTreeScreen::PageCount() const {
  return static_cast<int>(_configService->Config().RobotSkillTree->Pages.size());
}

const Inventory::RobotSkillsPageConfig& RobotSkillTreeScreen::CurrentPage() const {
  return *_configService->Config().RobotSkillTree->Pages.at(_currentPageIndex);
}

// Walks back from the last page to the furthest one with progress. Of pages 0 to 2, with page 1
// complete and page 2 untouched, it gives 2; with page 1 only begun it gives 1. The last page has
// no successor, so it is shown itself once anything on it is unlocked.
int RobotSkillTreeScreen::SelectPageIndex() const {
  const int lastPage = PageCount() - 1;
  for (int page = lastPage; page >= 0; --page) {
    const auto [unlockedSomething, unlockedEverything] = _inventoryService->GetRobotSkillPageUnlockedInfo(page);
    if (unlockedEverything && page != lastPage) return page + 1;
    if (unlockedSomething) return page;
  }
  return 0;
}

void RobotSkillTreeScreen::ShowSkillsPage(int pageIndex) {
  const int lastPage = PageCount() - 1;
  _currentPageIndex = std::clamp(pageIndex, 0, lastPage);
  if (_currentPageIndex != pageIndex) _logger.LogError("Page index {0} is out of range.", pageIndex);
  _pageImage->SetSprite(CurrentPage().Icon);
  _pageTitle->SetText(CurrentPage().Title);
  ClearPage();

  Vector2 pen;
  if (_currentPageIndex > 0) PlacePagePanel(_leftPanelTemplate, _currentPageIndex - 1, pen);
  pen.x += _scrollExtraSpace;
  Place(_robotHeadTemplate, pen);
  const auto columns = _inventoryService->SortRobotSkillsRows(_currentPageIndex);
  for (const Column& column : columns) PlaceColumn(column, &column == &columns.back(), pen);
  pen.x += _scrollExtraSpace;
  if (_currentPageIndex < lastPage) PlacePagePanel(_rightPanelTemplate, _currentPageIndex + 1, pen);
  _scrollContent->SetSizeDelta({pen.x, _scrollContent->SizeDelta().y});

  SelectLastViableSkillNode();
  // A page with nothing to select is shown from its start, whatever the last page was scrolled to.
  CenterOnItem(_selectedSkillNode ? RectTransform::Of(*_selectedSkillNode) : *_scrollContentNodes);
  _parallaxBackgroundMover->Init(_parallaxBackground);
}

void RobotSkillTreeScreen::ClearPage() {
  _selectedSkillNode = {};
  _displayedSkills.clear();
  _displayedPanels.clear();
  for (const auto& element : _scrollContentNodes->GetSceneObject().Children()) {
    element->SetActive(false);  // Or it would be drawn once more, over the new page.
    Engine::Destroy(*element);
  }
}

template <typename T>
Ref<T> RobotSkillTreeScreen::Place(const Engine::Template<T>& element, Vector2& pen) {
  const Ref<T> instance = Engine::Instantiate(element, _scrollContentNodes);
  RectTransform& rect = RectTransform::Of(*instance);
  const float width = rect.Size().x;
  // The position is the element's middle, the pen its left edge: at pen 300 a width of 120 is
  // placed at 360 and leaves the pen at 420.
  rect.SetLocalPosition({pen.x + width / 2, pen.y});
  pen.x += width;
  return instance;
}

void RobotSkillTreeScreen::PlacePagePanel(const Engine::Template<RobotSkillTreePagePanel>& element, int pageIndex,
                                          Vector2& pen) {
  const auto panel = Place(element, pen);
  panel->Init(*_inventoryService, *_configService, pageIndex);
  // The index is read from the panel before `ShowSkillsPage` runs, as that call destroys the panel
  // that was pressed.
  panel->OnClicked.Subscribe(this, [this](RobotSkillTreePagePanel& clicked) { ShowSkillsPage(clicked.PageIndex()); });
  _displayedPanels.push_back(panel);
}

void RobotSkillTreeScreen::PlaceColumn(const Column& rows, bool isLastColumn, Vector2& pen) {
  const bool fansOut = rows.size() > 1;
  if (fansOut) Place(_doubleConnectorTemplate, pen);

  const auto& pageRows = CurrentPage().Rows;
  // Rows are spread evenly about the centre line: three rows with an offset of 100 lie at y 100, 0
  // and -100, and a single row lies at 0.
  Vector2 rowStart{pen.x, _verticalOffset * static_cast<float>(rows.size() - 1) / 2};
  for (const auto& row : rows) {
    Vector2 rowPen = rowStart;
    // A skill is looked up and bought by its row's place in the config, not in the sorted columns,
    // so that index is found again here.
    PlaceRow(static_cast<int>(std::ranges::find(pageRows, row) - pageRows.begin()), isLastColumn, rowPen);
    // Rows may differ in length, so the column ends where its longest row does.
    pen.x = std::max(pen.x, rowPen.x);
    rowStart.y -= _verticalOffset;
  }

  if (!fansOut) return;
  const Ref<RectTransform> joint = Place(_doubleConnectorTemplate, pen);
  // The same connector, mirrored, draws the rows back together.
  joint->SetLocalScale({-joint->LocalScale().x, joint->LocalScale().y});
}

void RobotSkillTreeScreen::PlaceRow(int rowIndex, bool isLastColumn, Vector2& pen) {
  const auto& skills = CurrentPage().Rows.at(rowIndex)->Skills;
  const int count = static_cast<int>(skills.size());
  for (int skillIndex = 0; skillIndex < count; ++skillIndex) {
    const Inventory::RobotSkillTypeData* type = _configService->FindRobotSkillTypeData(skills[skillIndex].Type);
    const Ref<Node> node = Place(type && type->IsBig ? _bigSkillNodeTemplate : _smallSkillNodeTemplate, pen);
    node->Init(*_inventoryService, *_configService);
    // Each row of the last column ends in a node marked as last, so a page may have several.
    node->UpdateVisualState(_currentPageIndex, rowIndex, skillIndex, isLastColumn && skillIndex == count - 1);
    node->OnClicked.Subscribe(this, [this](Node& clicked) { SelectSkillNode(clicked); });
    _displayedSkills.push_back(node);
  }
}

void RobotSkillTreeScreen::CenterOnItem(const RectTransform& target) {
  const float viewportWidth = _scrollView->Viewport().Size().x;
  const float wanted = std::abs(target.LocalPosition().x) - viewportWidth / 2 + target.Size().x / 2;
  // With content of 1500 in a viewport of 800 the scroll stays within 0 and 700. Content narrower
  // than the viewport would make the upper bound negative, so it is held at 0.
  const float scroll = std::clamp(wanted, 0.0f, std::max(0.0f, _scrollContent->Size().x - viewportWidth));
  _scrollView->StopMovement();
  _scrollContent->SetAnchoredPosition({-scroll, _scrollContent->AnchoredPosition().y});
}

// An empty node clears the selection: the panel is hidden, the pointer gets null, and the panel's
// texts are left as they were.
void RobotSkillTreeScreen::SelectSkillNode(Ref<Node> node) {
  _selectedSkillNode = node;
  _selectedSkillPanel->GetSceneObject().SetActive(static_cast<bool>(node));
  _selectedSkillPointer->MoveTo(node ? &RectTransform::Of(*node) : nullptr);
  if (node) _selectedSkillPanel->UpdateVisualState(*node);
}

void RobotSkillTreeScreen::SelectLastViableSkillNode() {
  Ref<Node> lastOnOffer;
  Ref<Node> lastEligible;
  for (const Ref<Node>& node : _displayedSkills) {
    if (node->IsOnOffer()) lastOnOffer = node;
    if (node->EligibleForUnlock()) lastEligible = node;
  }
  // A skill on offer wins over one that is merely eligible, even if the eligible one was placed
  // later. With neither, the selection is cleared.
  SelectSkillNode(lastOnOffer ? lastOnOffer : lastEligible);
}

void RobotSkillTreeScreen::SelectNextViableSkillNode(Ref<Node> node) {
  // The list is in order of placing, so after a row's last skill may come the first of another
  // row. The step stops at the end, so the last node falls through to the general choice.
  const auto next = std::ranges::next(std::ranges::find(_displayedSkills, node), 1, _displayedSkills.end());
  if (next != _displayedSkills.end() && (*next)->IsOnOffer()) {
    SelectSkillNode(*next);
  } else {
    SelectLastViableSkillNode();
  }
}

void RobotSkillTreeScreen::OnSelectedSkillPurchase() {
  // A copy, so that it still names the node being bought if a listener or `ShowPurchase` changes
  // the selection.
  const Ref<Node> node = _selectedSkillNode;
  if (!node) return _logger.LogError("Selected skill is not defined.");
  if (!_inventoryService->TryToPurchaseRobotSkill(node->PageIndex(), node->RowIndex(), node->SkillIndex())) return;
  OnRobotSkillPurchased.Raise();
  ShowPurchase(node);
}

void RobotSkillTreeScreen::ShowPurchase(Ref<Node> bought) {
  for (const Ref<Node>& node : _displayedSkills) {
    // Spending points and opening one skill can alter what others offer, so each node is redrawn
    // at its own coordinates.
    node->UpdateVisualState(node->PageIndex(), node->RowIndex(), node->SkillIndex(), node->IsLast());
  }
  bought->ShowOnPurchasedAnimation();
  _animation->Play(_onPurchasedClip);
  _skillPurchasedSound->Play();
  SelectNextViableSkillNode(bought);

  const bool isPageComplete = std::ranges::all_of(_displayedSkills, [](auto& node) { return node->IsUnlocked(); });
  for (const auto& panel : _displayedPanels) {
    panel->UpdateVisualState();
    if (isPageComplete) panel->PlayAllSkillsUnlockedAnimation();
  }
}

void RobotSkillTreeScreen::Describe(Engine::Fields& fields) {
  fields("_selectedSkillPanel", _selectedSkillPanel).Required();
  fields("_intelligencePointsIndicator", _intelligencePointsIndicator).Required();
  fields("_selectedSkillPointer", _selectedSkillPointer).Required();
  fields("_stickyPageTitle", _stickyPageTitle).Required();
  fields("_pageImage", _pageImage).Required();
  fields("_pageTitle", _pageTitle).Required();
  fields("_animation", _animation).OrFromSameObject().Required();
  fields("_onPurchasedClip", _onPurchasedClip).Required();
  // Checks the clip against the animation, so both fields have to be described first.
  if (_animation) _animation->CheckPlays(fields, _onPurchasedClip);
  fields("_skillPurchasedSound", _skillPurchasedSound).OrFromSameObject().Required();
  fields("_parallaxBackgroundMover", _parallaxBackgroundMover).Required();
  fields("_leftPanelTemplate", _leftPanelTemplate).Required();
  fields("_rightPanelTemplate", _rightPanelTemplate).Required();
  fields("_bigSkillNodeTemplate", _bigSkillNodeTemplate).Required();
  fields("_smallSkillNodeTemplate", _smallSkillNodeTemplate).Required();
  fields("_robotHeadTemplate", _robotHeadTemplate).Required();
  fields("_doubleConnectorTemplate", _doubleConnectorTemplate).Required();
  fields("_scrollView", _scrollView).Required();
  fields("_scrollContent", _scrollContent).Required();
  fields("_scrollContentNodes", _scrollContentNodes).Required();
  fields("_scrollExtraSpace", _scrollExtraSpace);
  fields("_verticalOffset", _verticalOffset);
}

}  // namespace Feature::RobotSkillTree
