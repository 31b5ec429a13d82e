/*
 * Reads four sides from an array of exactly four; anything else is read as a pair, x for left and
 * right, y for top and bottom.
 */
#include "engine/ui/Edges.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Edges::ReadJson(const FieldReader& reader) {
  std::array<float, 4> sides{};
  if (const Json::Array* items = reader.Value().AsArray(); items && items->size() == sides.size()) {
    reader.Into(sides);
    *this = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    Vector2 pair;
    reader.Read(pair);
    *this = {pair.x, pair.y, pair.x, pair.y};
  }
}

}  // namespace Engine
