/*
 * Rewrites four battle templates in a test's copy of the content, so that each file's former body
 * moves one level down.
 */
#include "support/ContentEdits.h"

#include "engine/core/Format.h"

namespace Testing {

void PutTheBattlesContainersBelowANewRoot(const TempFolder& content) {
  const struct {
    const char* file;
    const char* rootFields;
  } containers[] = {
      {"battle/hud/BattleHud.json", R"("rect": {"anchor": "Stretch"}, )"},
      {"battle/effects/ExplosionEffects.json", ""},
      {"battle/objects/CratesSpawner.json", ""},
      {"battle/objects/BonusSpawner.json", ""},
  };
  for (const auto& [file, rootFields] : containers) {
    const std::filesystem::path path = file;
    const std::string inside = path.stem().string() + "Inside";
    content.Write(path.parent_path() / (inside + ".json"), content.Read(path));
    content.Write(path, Engine::Format(R"({{{0}"children": {{"Inside": {{"base": "{1}"}}}}}})", rootFields, inside));
  }
}

}  // namespace Testing
