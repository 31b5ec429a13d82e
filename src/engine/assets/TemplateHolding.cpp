#include "engine/assets/TemplateHolding.h"

#include "engine/core/Format.h"

namespace Engine::Detail {

std::string HoldingWanted(std::string_view typeName) {
  return Format("template with {0} in it", WithArticle(typeName));
}

}  // namespace Engine::Detail
