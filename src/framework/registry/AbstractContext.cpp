/*
 * Throws the error with which `Require` reports a type that `Get` answers with null.
 */
#include "framework/registry/AbstractContext.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Quillfen::LocatorContext {

void AbstractContext::ThrowMissing(std::string_view typeName) {
  throw Engine::NullReferenceError(Engine::Format("No service is registered as {0}.", typeName));
}

}  // namespace Quillfen::LocatorContext
