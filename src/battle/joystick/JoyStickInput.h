#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace Quillfen::Joystick {

/// What the hands did in one recorded frame.
class IJoyStickFrameInput {
 public:
  using Keys = std::vector<Engine::Key>;

  /// The handle's offset as a share of the radius.
  virtual Engine::Vector2& AnchoredPosition() = 0;
  virtual Keys& KeyCodesDown() = 0;
  virtual Keys& KeyCodes() = 0;
  virtual Keys& KeyCodesUp() = 0;

  virtual bool GetKeyDown(Engine::Key key) const = 0;
  virtual bool GetKey(Engine::Key key) const = 0;
  virtual bool GetKeyUp(Engine::Key key) const = 0;

 protected:
  ~IJoyStickFrameInput() = default;
};

/// One recording of a stick. As text it has a line for each frame: "x;y;pressed;held;released", with ":" between keys.
class JoyStickInput final : public Engine::Asset {
 public:
  class FrameInput final : public IJoyStickFrameInput {
   public:
    Engine::Vector2& AnchoredPosition() override { return m_anchoredPosition; }
    Keys& KeyCodesDown() override { return m_keyCodesDown; }
    Keys& KeyCodes() override { return m_keyCodes; }
    Keys& KeyCodesUp() override { return m_keyCodesUp; }

    bool GetKeyDown(Engine::Key key) const override;
    bool GetKey(Engine::Key key) const override;
    bool GetKeyUp(Engine::Key key) const override;

    void Describe(Engine::Fields& fields);

   private:
    Engine::Vector2 m_anchoredPosition;
    Keys m_keyCodesDown;
    Keys m_keyCodes;
    Keys m_keyCodesUp;
  };

  std::vector<FrameInput>& FramesInputs() { return m_framesInputs; }
  /// Null outside the recording.
  FrameInput* GetFrameInput(int frameIndex);

  const std::shared_ptr<Engine::TextAsset>& ImportTextAsset() const { return m_importTextAsset; }
  void SetImportTextAsset(std::shared_ptr<Engine::TextAsset> text) { m_importTextAsset = std::move(text); }

  /// Into a file named after the asset. Throws `IoError` unless the export folder exists.
  void Export();
  /// Throws `FormatError` at a key that is not a number, and keeps the frames before it. A position that is not a pair
  /// of finite numbers reads as the middle.
  void Import();

  void Describe(Engine::Fields& fields) override;

 private:
  std::vector<FrameInput> m_framesInputs;
  std::shared_ptr<Engine::TextAsset> m_importTextAsset;
  /// Within the data folder.
  std::string m_exportPath = "Quillfen.JoyStick/Records";
};

}  // namespace Quillfen::Joystick
