/*
 * Words the faults about a component that a template holds where the code passes over it. The
 * inactive objects are gathered from the holder up to the root, then told in turn: the holder, the
 * root, and those between.
 */
#include "engine/assets/TemplateHolding.h"

#include <vector>

#include "engine/assets/TemplateReader.h"
#include "engine/core/Format.h"

namespace Engine::Detail {

std::string HoldingWanted(std::string_view typeName) {
  return Format("template with {0} in it", WithArticle(typeName));
}

std::string HiddenHolding(const SceneObject& holder, std::string_view typeName, bool countsRoot) {
  // Every one of them holds it off, so each is named, the outermost first.
  std::vector<const SceneObject*> inactive;
  for (const SceneObject* object = &holder; object; object = object->Parent()) {
    // Inserting at the front leaves the root first and the holder last, which the tests of
    // `front()` and `back()` below rely on.
    if (!object->IsActiveSelf() && (object->Parent() || countsRoot)) inactive.insert(inactive.begin(), object);
  }
  const auto named = [](const SceneObject& object) {
    return object.Parent() ? Format("\"{0}\"", TemplateReader::PlaceOf(object, {})) : std::string("its root");
  };

  std::string where = Format("the {0} that it holds is on {1}", typeName, named(holder));
  if (!inactive.empty() && inactive.back() == &holder) {
    where += ", an inactive object";
    // The holder has been told, so it must not come again among the objects above it.
    inactive.pop_back();
  }
  std::vector<std::string> above;
  if (!inactive.empty() && !inactive.front()->Parent()) {
    above.emplace_back("its inactive root");
    inactive.erase(inactive.begin());
  }
  if (!inactive.empty()) {
    std::string objects;
    for (std::size_t i = 0; i < inactive.size(); ++i) {
      const bool isLast = i + 1 == inactive.size();
      objects.append(i == 0 ? "" : isLast ? " and " : ", ").append(named(*inactive[i]));
    }
    above.push_back(Format("the inactive object{0} {1}", inactive.size() > 1 ? "s" : "", objects));
  }
  if (above.empty()) return where;
  // `above` has two entries at most, as in `below its inactive root and the inactive objects
  // "Panel" and "Panel/Row"`.
  return Format("{0}, below {1}", where, above.size() > 1 ? above[0] + " and " + above[1] : above[0]);
}

}  // namespace Engine::Detail
