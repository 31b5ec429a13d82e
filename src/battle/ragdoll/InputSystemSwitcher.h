#pragma once

#include "engine/scene/Component.h"

namespace Jointwell {

/// Something that can either poll the keys and axes, or be fed by input actions.
class IInputSystem {
 public:
  virtual bool UseNewInputSystem() const = 0;
  virtual void SetUseNewInputSystem(bool useNewInputSystem) = 0;

 protected:
  ~IInputSystem() = default;
};

/// Tells every `IInputSystem` of the scene which of the two to use, whenever that changes.
class InputSystemSwitcher final : public Engine::Component {
 public:
  static inline bool UseNewInputSystem = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool _applied = false;
};

}  // namespace Jointwell
