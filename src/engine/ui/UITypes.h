/*
 * Declares the call that registers the user interface components.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

}  // namespace Engine
