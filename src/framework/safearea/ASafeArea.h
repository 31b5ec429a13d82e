#pragma once

#include "framework/safearea/SafeAreaOffsets.h"

namespace QuillfenModules::SafeArea {

class CanvasChangeDetector;

/// Works out how far a panel must keep from each side of the screen, whenever its root canvas changes.
class ASafeArea : public Engine::Component {
 public:
  void SetDirty() { m_isDirty = true; }

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Prepare() = 0;
  virtual void UpdateAnchors() = 0;

  /// In canvas units.
  const SafeAreaOffsets& Offset() const { return m_offset; }

 private:
  struct Side {
    float Inset(float unsafe) const;

    bool isRespected = false;
    float minMargin = 0;
    float addMargin = 0;
  };

  void OnCreate() override { FindRootCanvas(); }
  void OnFrame() override;

  bool FindRootCanvas();
  void UpdateLayout();
  void CalculateOffsets();

  Side m_left;
  Side m_right;
  Side m_bottom;
  Side m_top;
  Engine::Ref<Engine::Canvas> m_rootCanvas;
  SafeAreaOffsets m_offset;
  Engine::Ref<CanvasChangeDetector> changeDetector;
  bool m_isDirty = false;
};

}  // namespace QuillfenModules::SafeArea
