/*
 * Holds the loading tips as an asset, from which the loading screen takes one at random.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Feature::Loading {

struct LoadingTip {
  void Describe(Engine::Fields& fields) {
    fields("TipMsg", TipMsg);
    fields("TipSprite", TipSprite);
  }

  std::string TipMsg;
  // May be null: the loading screen then turns its image off.
  std::shared_ptr<Engine::Sprite> TipSprite;
};

struct LoadingTipsConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override { fields("LoadingTips", LoadingTips); }

  std::vector<LoadingTip> LoadingTips;
};

}  // namespace Feature::Loading
