#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Template.h"
#include "workshop/brain/ParallaxBackground.h"
#include "workshop/menucommon/CurrencyIndicators.h"
#include "workshop/skilltree/RobotSkillTreePanels.h"
#include "workshop/skilltree/SelectedRobotSkillPointer.h"
#include "workshop/skilltree/StickyElementLeft.h"

namespace Feature::RobotSkillTree {

/// One page of the robot's skills, as a chain that scrolls sideways: the way back, the robot's head, the rows in the
/// order in which they open, and the way on.
class RobotSkillTreeScreen final : public Engine::Component {
 public:
  Engine::Event<> OnRobotSkillPurchased;

  void Init(AbstractContext& context, Engine::Ref<RobotBrain::ParallaxBackground> parallaxBackground);
  /// Builds the page anew.
  void ShowSkillsPage(int pageIndex);
  int CurrentPageIndex() const { return _currentPageIndex; }

  void Describe(Engine::Fields& fields) override;

 private:
  using Node = RobotSkillTreeSkillNode;
  using Column = Inventory::InventoryService::RowLayers::value_type;

  void OnCreate() override;
  int PageCount() const;
  const Inventory::RobotSkillsPageConfig& CurrentPage() const;
  /// The furthest page in progress, or the one after the furthest that is complete.
  int SelectPageIndex() const;
  void ClearPage();

  // Each starts at the pen, which is in the scroll content's units, and leaves it at its own right edge.
  template <typename T>
  Engine::Ref<T> Place(const Engine::Template<T>& element, Engine::Vector2& pen);
  void PlacePagePanel(const Engine::Template<RobotSkillTreePagePanel>& element, int pageIndex, Engine::Vector2& pen);
  void PlaceColumn(const Column& rows, bool isLastColumn, Engine::Vector2& pen);
  void PlaceRow(int rowIndex, bool isLastColumn, Engine::Vector2& pen);

  void CenterOnItem(const Engine::RectTransform& target);
  void SelectSkillNode(Engine::Ref<Node> node);
  void SelectLastViableSkillNode();
  void SelectNextViableSkillNode(Engine::Ref<Node> node);
  void OnSelectedSkillPurchase();
  void ShowPurchase(Engine::Ref<Node> bought);

  Engine::Ref<RobotSkillTreeSkillPanel> _selectedSkillPanel;
  Engine::Ref<MenuCommon::IntelligencePointsIndicator> _intelligencePointsIndicator;
  Engine::Ref<SelectedRobotSkillPointer> _selectedSkillPointer;
  Engine::Ref<StickyElementLeft> _stickyPageTitle;
  Engine::Ref<Engine::Image> _pageImage;
  Engine::Ref<Engine::Text> _pageTitle;
  Engine::Ref<Engine::ClipPlayer> _animation;
  std::shared_ptr<Engine::AnimationClip> _onPurchasedClip;
  Engine::Ref<Engine::FeedbackPlayer> _skillPurchasedSound;
  Engine::Ref<RobotBrain::ParallaxBackgroundMover> _parallaxBackgroundMover;
  Engine::Template<RobotSkillTreePagePanel> _leftPanelTemplate;
  Engine::Template<RobotSkillTreePagePanel> _rightPanelTemplate;
  Engine::Template<Node> _bigSkillNodeTemplate;
  Engine::Template<Node> _smallSkillNodeTemplate;
  Engine::Template<Engine::RectTransform> _robotHeadTemplate;
  /// Fans the chain out into several rows; mirrored, it joins them again.
  Engine::Template<Engine::RectTransform> _doubleConnectorTemplate;
  Engine::Ref<Engine::ScrollView> _scrollView;
  Engine::Ref<Engine::RectTransform> _scrollContent;
  /// Holds the page's elements and nothing else.
  Engine::Ref<Engine::RectTransform> _scrollContentNodes;
  /// Before the robot's head, and after the last column.
  float _scrollExtraSpace = 250;
  /// Between the rows of a column.
  float _verticalOffset = 300;

  int _currentPageIndex = 0;
  Engine::Ref<RobotBrain::ParallaxBackground> _parallaxBackground;
  /// In the order in which they were placed.
  std::vector<Engine::Ref<Node>> _displayedSkills;
  std::vector<Engine::Ref<RobotSkillTreePagePanel>> _displayedPanels;
  Engine::Ref<Node> _selectedSkillNode;
  Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
  Logger _logger = Logger::GetLogger<RobotSkillTreeScreen>();
};

}  // namespace Feature::RobotSkillTree
