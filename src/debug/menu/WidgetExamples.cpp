/*
 * Builds a showcase with one submenu for each family of widgets, all added by the WidgetExamples
 * constructor. The GUI is immediate: a widget call both draws and takes input, so each ShowContent
 * runs again on every pass, and whatever must last, such as a slider's value or a selected index,
 * lives in a field. Some calls take the current value and return the new one, while others write
 * it through a pointer. Tints and multi-widget rows are guards held in a local, and the enclosing
 * braces decide which widgets they cover.
 */
#include "debug/menu/WidgetExamples.h"

#include "debug/menu/DebugColors.h"
#include "debug/menu/ImGuiControlsExtensions.h"
#include "engine/core/Color32.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace Quillfen::DebugMenu::Samples {
namespace {

using namespace Colors;
using namespace ImGuiControlsExtensions;
using Engine::Color;
using Engine::Format;
using Texts = std::vector<std::string>;

// Shows how a menu changes its own list of children while it is open. The optional menus are
// attached and detached, but not created or destroyed, by the boxes and the button.
class WidgetExamplesMenuControls final : public DebugSubmenu {
  // A type of its own, so that RemoveSubmenu<OptionalMenu>() can pick such menus out by type.
  class OptionalMenu final : public DebugSubmenu {
   public:
    // Both texts are formatted once here, since the title and the label are asked for again on
    // every pass.
    explicit OptionalMenu(int number)
        : _title(Format("Optional Menu #{0}", number)),
          _label(Format("This is an optional menu #{0} that you can dynamically add and/or remove when necessary (for "
                        "example, a gameplay menu or similar).",
                        number)) {}

    std::string GetMenuTitle() const override { return _title; }
    void ShowContent(IImGuiControls& controls) override { MultilineLabel(controls, _label); }
    void OnShown() override { Engine::Log::Message("[" + _title + "] OnShown"); }
    void OnHidden() override { Engine::Log::Message("[" + _title + "] OnHidden"); }

   private:
    std::string _title;
    std::string _label;
  };

  std::string GetMenuTitle() const override { return "Menu Controls"; }
  void OnShown() override { Engine::Log::Message("[WidgetExamplesMenuControls] OnShown"); }
  void OnHidden() override { Engine::Log::Message("[WidgetExamplesMenuControls] OnHidden"); }

  void ShowContent(IImGuiControls& controls) override {
    MultilineLabel(controls, "You can close the whole debug menu by clicking the button below:");
    // No return follows, so the rest of the content is still drawn in the pass that takes the
    // click.
    if (controls.Button("Close menu")) HideWholeDebugMenu();
    controls.Separator();
    MultilineLabel(controls,
                   "You can dynamically add/remove extra debug menus when necessary (for example, useful for "
                   "gameplay debug menu or similar).");
    for (const auto& menu : {_submenu1, _submenu2}) {
      // Read from the real list on each pass instead of being remembered, so the box is also right
      // after the button below has removed a menu.
      bool isChild = std::ranges::count(Submenus(), menu) > 0;
      // CheckBox returns true only when the state has changed, and by then it has written the new
      // state to isChild.
      if (!CheckBox(controls, menu->GetMenuTitle(), &isChild)) continue;
      // The cast drops the result of RemoveSubmenu, because when one arm of ?: is void the other
      // must be too.
      isChild ? AddSubmenu(menu) : void(RemoveSubmenu(menu.get()));
    }
    if (controls.Button("Remove any optional menu")) RemoveSubmenu<OptionalMenu>();
    controls.Separator();
    MultilineLabel(controls, "This menu also writes in log every time it is shown or hidden (check console).");
  }

  // These pointers keep the menus alive while they are detached, so ticking a box again brings
  // back the same object.
  std::shared_ptr<DebugSubmenu> _submenu1 = std::make_shared<OptionalMenu>(1);
  std::shared_ptr<DebugSubmenu> _submenu2 = std::make_shared<OptionalMenu>(2);
};

class WidgetExamplesLabels final : public DebugSubmenu {
  static constexpr std::string_view kParagraph =
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Etiam id libero quis leo sollicitudin fermentum. Etiam "
      "non nunc malesuada, tempus libero nec, lobortis arcu. Fusce elementum pharetra imperdiet. Ut tincidunt ex eu "
      "purus dapibus sodales. Quisque non urna ultrices, varius lectus ac, volutpat risus. Vestibulum nisi justo, "
      "pretium vitae auctor efficitur, posuere sit amet orci. Integer fermentum iaculis mauris, sed tincidunt quam. "
      "Nunc placerat sollicitudin velit cursus luctus. Etiam molestie.";
  // The pairs cover a short key and value, each one long with the other short, and both long, so
  // every way of sharing the width can be seen.
  static constexpr std::pair<std::string_view, std::string_view> _keyValues[] = {
      {"Key1", "Value1"},
      {"Key2", "A very-very-very long value"},
      {"A very-very-very long key", "Value2"},
      {"Another very-very-very long key", "Another very-very-very long value"}};

  std::string GetMenuTitle() const override { return "Labels"; }

  void ShowContent(IImGuiControls& controls) override {
    Title(controls, "TITLE CAPS");
    controls.Label("Left");
    controls.Label("Middle", TextAlignment::Middle);
    controls.Label("Right", TextAlignment::Right);
    controls.Separator();
    Title(controls, "title lower case");
    for (const auto side : {TextAlignment::Left, TextAlignment::Right})
      controls.Label("Really long label that should be truncated", side);
    controls.Separator();
    Title(controls, "KEY-VALUE LABELS");
    for (const auto& [key, value] : _keyValues) controls.LabelKeyValue(key, value, false, true);
    controls.LabelKeyValue("Result1", "SUCCESS", kGreen, false, true);
    controls.LabelKeyValue("Result2", "WARNING", kYellow, false, true);
    controls.LabelKeyValue("Result3", "FAILURE", kRed, false, true);
    controls.LabelKeyValue("Small but long key", "Small but long value", false, true, 0.66f);
    controls.Separator();
    Title(controls, "LONG TITLE LONG TITLE LONG TITLE");
    MultilineLabel(controls, kParagraph);
    controls.Separator();
    Title(controls, "TINY TEXT");
    // The same paragraph as in the block above, so the two can be compared directly.
    MultilineLabel(controls, kParagraph, kLeft, false, 0.5f);
  }
};

// Each toggle, box and group takes its state from a field and hands the new state back on the same
// pass. Without the fields a click would be forgotten by the next one.
class WidgetExamplesButtons final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Buttons"; }

  void ShowContent(IImGuiControls& controls) override {
    if (controls.Button("Press me!")) Engine::Log::Message("I've been pressed.");
    // The message is logged on each pass for which RepeatButton returns true, so one long press
    // can write many lines.
    if (controls.RepeatButton("Press and hold me!")) Engine::Log::Message("I'm being held.");
    // The caption is picked before the click is known, so it shows the new state from the next
    // pass on.
    _isToggled = controls.ToggleButton(_isToggled ? "Toggle: On" : "Toggle: Off", _isToggled);
    controls.Separator();
    MultilineLabel(controls, "A toggle group example:");
    // Drawn ahead of the group that changes the index, so a new choice shows here one pass later.
    controls.LabelKeyValue("Selected:", _toggleButtonGroupOptions[_toggleButtonGroupIndex]);
    ToggleButtonGroup(controls, _toggleButtonGroupOptions, &_toggleButtonGroupIndex, 3);
    controls.Separator();
    _checkBox1 = controls.CheckBox("Toggle me!", _checkBox1);
    CheckBox(controls, "This is a very long title that should be truncated", &_checkBox2);
    controls.Separator();
    CheckBoxGroup(controls, _checkBoxGroupOptions, &_checkBoxGroupIndex);
  }

  bool _isToggled = false;
  bool _checkBox1 = false;
  bool _checkBox2 = false;
  // Used above as an unchecked subscript, so it must stay within the options, here 0 to 7.
  int _toggleButtonGroupIndex = 0;
  Texts _toggleButtonGroupOptions{"1", "2", "3", "4", "5", "6", "7", "8"};
  int _checkBoxGroupIndex = 0;
  Texts _checkBoxGroupOptions{"You can", "select only", "one of us"};
};

class WidgetExamplesSliders final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Sliders"; }

  void ShowContent(IImGuiControls& controls) override {
    controls.Label("Simple slider:");
    // Both sliders edit the same field, so dragging one moves the other.
    for (const bool showValue : {true, false}) Slider(controls, &_floatValue, 0, 1, showValue);
    controls.Separator();
    controls.Label("Large value slider:");
    // A float holds every whole number up to 16,777,216 exactly, so whole values in this range
    // lose nothing.
    Slider(controls, _floatValueHuge, &_floatValueHuge, 0, 10'000'000);
    controls.Separator();
    {
      // Lasts to the closing brace, so the label and the channel sliders wear the very colour they
      // mix, while the separator below does not.
      const auto tint = controls.ColorTint(_color);
      controls.Label("RGB sliders:");
      // The pointers lead straight into _color, so each slider changes one channel in place. Alpha
      // has no slider and keeps the value it had in kCyan.
      for (float* channel : {&_color.r, &_color.g, &_color.b}) Slider(controls, channel, 0, 1, false);
    }
    controls.Separator();
    controls.Label("Integer slider:");
    for (const bool showValue : {true, false}) Slider(controls, &_intValue, 0, 10, showValue);
  }

  float _floatValue = 0.5f;
  float _floatValueHuge = 0;
  int _intValue = 5;
  Color _color = kCyan;
};

class WidgetExamplesProgressBars final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Progress Bars"; }

  void ShowContent(IImGuiControls& controls) override {
    ShowBars(controls, "FLOAT PROGRESS BAR", _floatValue, 1.0f);
    controls.Separator();
    ShowBars(controls, "INT PROGRESS BAR", _intValue, 10);
  }

  // T is deduced from both value and max, so the two must have the same type: 1.0f goes with a
  // float and 10 with an int, whereas 1 with a float would not compile. T() gives the zero that
  // serves as the lower bound.
  template <typename T>
  static void ShowBars(IImGuiControls& controls, std::string_view title, T& value, T max) {
    Title(controls, title);
    controls.ProgressBar(value, T(), max);
    {
      // The row is two wide and holds the caption and its bar; it must end before the slider,
      // which takes the full width.
      const auto row = controls.MultiWidgetRow(2);
      controls.Label("With no value:");
      controls.ProgressBar(value, T(), max, false);
    }
    // Writes through the reference into the caller's field. The bars above are already drawn, so
    // they follow on the next pass.
    Slider(controls, &value, T(), max);
  }

  float _floatValue = 0.7f;
  int _intValue = 3;
};

class WidgetExamplesDropdown final : public DebugSubmenu {
 public:
  // Fills the long list once, not on every pass. Indices start at 0 and the captions at 1, so
  // index 0 is "Entry #1" and index 99 is "Entry #100".
  WidgetExamplesDropdown() {
    for (int number = 1; number <= 100; ++number) _entryTexts.push_back(Format("Entry #{0}", number));
  }

 private:
  std::string GetMenuTitle() const override { return "Dropdown"; }

  void ShowContent(IImGuiControls& controls) override {
    MultilineLabel(controls,
                   "Here you can see some examples of dropdown functionality, thought it doesn't actually drop "
                   "down - it's implemented as a separate submenu because of ImGUI limitations.");
    {
      const auto row = controls.MultiWidgetRow(2);
      // Handled before the index is used, so the tint and the dropdown show the first colour in
      // the same pass.
      if (controls.Button("Reset color")) _colorIndex = 0;
      // Halfway to white, a channel at 0 becomes 0.5 and one at 1 stays 1, which keeps dark
      // colours readable. The button before it is not tinted, as the guard does not exist yet.
      const auto tint = controls.ColorTint(Lerp(_colors[_colorIndex], Color::White(), 0.5f));
      Dropdown(controls, *this, _colorTexts, &_colorIndex);
    }
    // This form returns the selected index, where the one above writes it through a pointer.
    // Either way the menu passes itself along, as the list of options opens as a submenu.
    _entryIndex = controls.Dropdown(*this, _entryTexts, _entryIndex);
    controls.Separator();
    MultilineLabel(controls,
                   "You can have multiple dropdowns sharing the same options but having unique selected values:");
    // The options are shared, but each dropdown has its own index, so choosing in one leaves the
    // other two alone.
    for (int* index : {&_multiIndex1, &_multiIndex2, &_multiIndex3}) Dropdown(controls, *this, _sharedValues, index);
  }

  // Runs parallel to _colorTexts: the index chosen from the texts is used here unchecked, so both
  // need the same length and order.
  std::vector<Color> _colors{kBlue, kRed, kGreen, kCyan, kYellow, kMagenta};
  Texts _colorTexts{"Blue", "Red", "Green", "Cyan", "Yellow", "Magenta"};
  int _colorIndex = 0;
  Texts _entryTexts;
  int _entryIndex = 0;
  Texts _sharedValues{"one", "two", "three", "four", "five"};
  int _multiIndex1 = 0;
  int _multiIndex2 = 1;
  int _multiIndex3 = 2;
};

class WidgetExamplesTextInput final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Text Input"; }

  void ShowContent(IImGuiControls& controls) override {
    controls.Label("Single line input:");
    // The three fields edit one string in turn, so what is typed in the first is already passed to
    // the next two in the same pass.
    _singleLine = controls.TextField(_singleLine);
    TextField(controls, &_singleLine, TextAlignment::Middle);
    TextField(controls, _singleLine, &_singleLine, TextAlignment::Right);
    controls.LabelKeyValue("Input:", _singleLine);
    controls.Separator();
    controls.Label("Fixed size input area:");
    // Both areas edit the same text, so a line added in one also appears in the other.
    TextArea(controls, &_multilineText, 3);
    controls.Label("Dynamic size input area:");
    TextArea(controls, &_multilineText);
  }

  std::string _singleLine = "Hey!";
  std::string _multilineText = "Hey!\nI'm multiline!";
};

class WidgetExamplesLayout final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Layout"; }

  void ShowContent(IImGuiControls& controls) override {
    Title(controls, "MULTI-WIDGET ROW");
    {
      // The braces end the row; without them the label that follows would be placed in it as well.
      const auto row = controls.MultiWidgetRow(2);
      controls.Button("left");
      controls.Button("right");
    }
    MultilineLabel(controls, "You can use multi-widget row even when it's not fully filled:");
    {
      const auto row = controls.MultiWidgetRow(4);
      // Takes the first cell. With the 14 buttons that makes 15 widgets, or three full rows of
      // four and a last one of three.
      controls.EmptySpace();
      for (int i = 0; i < 14; ++i) controls.Button("*");
    }
    MultilineLabel(controls, "It should even work for complex widgets!");
    {
      const auto row = controls.MultiWidgetRow(2);
      for (int i = 0; i < 2; ++i) Slider(controls, &_sliderValue, 0, 1);
    }
    controls.Separator();
    controls.Label("Suddenly, some empty space:");
    controls.EmptySpace(50);
  }

  float _sliderValue = 0.5f;
};

// Shows that tints nest. An inner guard dies at its closing brace and the outer tint applies
// again, and once the outermost has gone, widgets have their usual colour.
class WidgetExamplesFancyStuff final : public DebugSubmenu {
  std::string GetMenuTitle() const override { return "Fancy Stuff"; }

  void ShowContent(IImGuiControls& controls) override {
    Title(controls, "COLORS");
    {
      const auto cyan = controls.ColorTint(kCyan);
      controls.Label("Cyan text");
      {
        // Blue and orange sit in sibling scopes, so the first has ended before the second begins
        // and they do not mix.
        const auto blue = controls.ColorTint(kBlue);
        MultilineLabel(controls, "Blue text, deep in thought");
        CheckBox(controls, "I don't mean anything", &_checkBox);
      }
      {
        const auto orange = controls.ColorTint(Lerp(kRed, kYellow, 0.5f));
        controls.ProgressBar(_floatValue, 0.0f, 1.0f);
        Slider(controls, &_floatValue, 0, 1);
        TextField(controls, &_textInput);
        TextArea(controls, &_textInput);
      }
      // Drawn after both inner scopes have closed but inside the outer one, hence cyan.
      controls.Button("Back to cyan color");
    }
    controls.Label("Boring color again");
  }

  bool _checkBox = true;
  float _floatValue = 0.7f;
  std::string _textInput = "Hey!";
};

class WidgetExamplesImages final : public DebugSubmenu {
  static constexpr Engine::Vector2Int TextureSize{64, 64};
  static constexpr int kMostSprites = 4;

  // Paints a rainbow along the diagonal by turning a hue into red, green and blue. At x + y = 0
  // the hue is 0 and the channels are 1, 0, 0, which is red; at x + y = 64 it is 3 and they are 0,
  // 1, 1, which is cyan.
  static IImGuiControls::Picture MakeRainbow() {
    std::vector<Engine::Color32> pixels;
    for (int y = 0; y < TextureSize.y; ++y) {
      for (int x = 0; x < TextureSize.x; ++x) {
        // The hue in sixths of the colour circle. The largest x + y is 126, giving about 5.91, so
        // the last corner stops just short of red again. Starting from a float keeps the division
        // from being done in integers.
        const float sixths = 6 * static_cast<float>(x + y) / (TextureSize.x + TextureSize.y);
        const auto channel = [&](float shift) {
          // A channel is a flat-topped wave over the circle: full within one sixth of its peak,
          // zero within one sixth of its opposite, and a straight ramp between. The fmod brings
          // the shifted hue back below 6, and the clamp cuts the wave's range of -1 to 2 down to 0
          // to 1.
          return Engine::Math::Clamp01(std::abs(std::fmod(sixths + shift, 6.0f) - 3) - 1);
        };
        pixels.push_back(Engine::Color32::From({channel(0), channel(4), channel(2), 1}));
      }
    }
    return Engine::Sprite::FromColors(TextureSize, pixels);
  }

  std::string GetMenuTitle() const override { return "Images"; }

  void ShowContent(IImGuiControls& controls) override {
    Title(controls, "IMAGE EXAMPLE");
    controls.Image(_rainbowTexture);
    controls.Separator();
    Title(controls, "SCALE MODES");
    {
      const auto row = controls.MultiWidgetRow(3);
      for (const char* name : {"Fill", "Crop", "Fit"}) controls.Label(name, TextAlignment::Middle);
      // The captions above match these pictures by position alone, so their list must follow the
      // order and number of the ScaleMode values.
      for (const auto mode : Engine::EnumValues<Engine::ScaleMode>()) controls.Image(_rainbowTexture, mode, 50);
    }
    controls.Separator();
    MultilineLabel(controls,
                   "We can also show sprites that are part of the sprite atlas, but be warned that if they are "
                   "tightly packed then they will be drawn with parts of the neighbour sprites.");
    if (controls.Button("Try to scrap random sprites")) ScrapRandomSpritesFromScene();
    // Sprites may have been freed since the last pass. Dropping them first makes the check below
    // count only live ones, and lock() then yields no null pointers.
    std::erase_if(_sprites, [](const auto& sprite) { return sprite.expired(); });
    if (_sprites.empty()) return controls.Label("No sprites found yet. ");
    // Has no braces of its own, so it lasts to the end of the function; a widget added after the
    // loop would fall into the row.
    const auto row = controls.MultiWidgetRow(2);
    for (const auto& sprite : _sprites) controls.Image(sprite.lock());
  }

  // Gathers the distinct sprites in use in the current scene and keeps at most kMostSprites of
  // them. The local list owns what it finds, so nothing can expire before the weak pointers are
  // made.
  void ScrapRandomSpritesFromScene() {
    std::vector<IImGuiControls::Picture> found;
    const auto collect = [&](const auto& holders) {
      for (const auto& holder : holders) {
        // Skips holders without a sprite and sprites already found, as many objects may share one.
        // The search is linear for each holder, which is bearable because it runs only on a click.
        if (holder->GetSprite() && std::ranges::count(found, holder->GetSprite()) == 0)
          found.push_back(holder->GetSprite());
      }
    };
    collect(Engine::Scene::Current().FindAll<Engine::Image>());
    collect(Engine::Scene::Current().FindAll<Engine::SpriteRenderer>());

    // With four sprites or fewer all are kept in the order found, those of images before those of
    // renderers.
    if (const int count = static_cast<int>(found.size()); count > kMostSprites) {
      for (int i = 0; i < kMostSprites; ++i) std::swap(found[i], found[Engine::Random::Range(i + 1, count)]);
      found.resize(kMostSprites);
    }
    _sprites.assign(found.begin(), found.end());
  }

  // Weak, so that the showcase does not keep sprites in memory after the scene has let them go.
  std::vector<std::weak_ptr<Engine::Sprite>> _sprites;
  // Made once along with the menu, as computing 4096 pixels on every pass would be a waste.
  IImGuiControls::Picture _rainbowTexture = MakeRainbow();
};

}  // namespace

// A new example class needs a line here too, as nothing else creates these submenus.
WidgetExamples::WidgetExamples() {
  AddNew<WidgetExamplesMenuControls>();
  AddNew<WidgetExamplesLabels>();
  AddNew<WidgetExamplesButtons>();
  AddNew<WidgetExamplesSliders>();
  AddNew<WidgetExamplesProgressBars>();
  AddNew<WidgetExamplesDropdown>();
  AddNew<WidgetExamplesTextInput>();
  AddNew<WidgetExamplesLayout>();
  AddNew<WidgetExamplesFancyStuff>();
  AddNew<WidgetExamplesImages>();
}

// The overlay draws the buttons of the submenus first, so this text appears below them, after a
// separator.
void WidgetExamples::ShowContent(IImGuiControls& controls) {
  MultilineLabel(
      controls,
      "Here you can find a showcase of various widgets available for debug menu and examples of their usage.");
}

}  // namespace Quillfen::DebugMenu::Samples
