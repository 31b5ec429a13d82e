/*
 * Polls a number in the inventory data every late frame and rewrites the counter's text only when
 * it changed, with `Init` running the first poll at once and each derived class picking the number
 * through `GetCurrentValue`.
 */
#include "workshop/menucommon/CurrencyIndicators.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::MenuCommon {

using Inventory::InventoryService;

void CurrencyIndicatorBase::Describe(Engine::Fields& fields) { fields("_valueText", _valueText).Required(); }

void CurrencyIndicatorBase::Init(AbstractContext& context) {
  _inventoryService = &context.Require<InventoryService>();
  OnLateFrame();
}

void CurrencyIndicatorBase::OnLateFrame() {
  // A frame that comes before `Init` has no service to ask yet, so it leaves the text alone.
  if (!_inventoryService) return;
  const int value = GetCurrentValue(*_inventoryService);
  if (value == _valueCached) return;
  _valueText->SetText(Engine::Format("{0}", value));
  _valueCached = value;
}

int MoneyIndicator::GetCurrentValue(const InventoryService& inventoryService) const {
  return inventoryService.GetInventoryData().Money;
}

int IntelligencePointsIndicator::GetCurrentValue(const InventoryService& inventoryService) const {
  return inventoryService.GetInventoryData().IntelligencePoints;
}

}  // namespace Feature::MenuCommon
