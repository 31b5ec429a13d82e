/*
 * Declares the one call that registers the renderer's types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine
