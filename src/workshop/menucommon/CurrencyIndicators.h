#pragma once

#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace Feature::Inventory {
class InventoryService;
}

namespace Feature::MenuCommon {

/// A counter that follows the save file, so that a change made anywhere shows in the same frame.
class CurrencyIndicatorBase : public Engine::Component {
 public:
  void Init(AbstractContext& context);

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnLateFrame() override;

 private:
  virtual int GetCurrentValue(const Inventory::InventoryService& inventoryService) const = 0;

  Engine::Ref<Engine::Text> _valueText;
  const Inventory::InventoryService* _inventoryService = nullptr;
  int _valueCached = -1;
};

class MoneyIndicator final : public CurrencyIndicatorBase {
  int GetCurrentValue(const Inventory::InventoryService& inventoryService) const override;
};

class IntelligencePointsIndicator final : public CurrencyIndicatorBase {
  int GetCurrentValue(const Inventory::InventoryService& inventoryService) const override;
};

}  // namespace Feature::MenuCommon
