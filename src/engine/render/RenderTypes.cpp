/*
 * Enters the renderer's types in the registry it is given. Both picture extensions share one
 * loader, Sprite::Load, which looks at the extension again to choose between PNG and SVG; the
 * other types are registered by class alone, without a file extension.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.AddFileType(".svg", Sprite::Load);
  types.AddFileType(".png", Sprite::Load);
  types.Add<Material>();
  types.Add<FontMaterial>();
  types.Add<Camera>();
  types.Add<SortingGroup>();
  types.Add<SpriteRenderer>();
  types.Add<SpriteMask>();
  types.Add<TextRenderer>();
  types.Add<LineRenderer>();
  types.Add<TrailRenderer>();
  types.Add<MeshRenderer>();
  types.Add<ParticleSystem>();
}

}  // namespace Engine
