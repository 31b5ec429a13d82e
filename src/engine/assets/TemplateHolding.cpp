#include "engine/assets/TemplateHolding.h"

#include "engine/assets/TemplateReader.h"
#include "engine/core/Format.h"

namespace Engine::Detail {

std::string HoldingWanted(std::string_view typeName) {
  return Format("template with {0} in it", WithArticle(typeName));
}

std::string HiddenHolding(const SceneObject& holder, std::string_view typeName) {
  const SceneObject* inactive = &holder;
  // The root is searched however it stands, so what hides the holder lies between the two.
  while (inactive->IsActiveSelf() && inactive->Parent() && inactive->Parent()->Parent()) inactive = inactive->Parent();
  const std::string place = TemplateReader::PlaceOf(holder, {});
  if (inactive == &holder) return Format("the {0} that it holds is on \"{1}\", an inactive object", typeName, place);
  return Format("the {0} that it holds is on \"{1}\", below the inactive object \"{2}\"", typeName, place,
                TemplateReader::PlaceOf(*inactive, {}));
}

}  // namespace Engine::Detail
