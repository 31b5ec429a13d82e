#pragma once

#include "framework/safearea/ASafeArea.h"

namespace QuillfenModules::SafeArea {

/// Stretches its panel over the parent, less the insets.
class SafeAreaContainer final : public ASafeArea {
 private:
  void Prepare() override;
  void UpdateAnchors() override;
};

}  // namespace QuillfenModules::SafeArea
