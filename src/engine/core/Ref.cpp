/*
 * Raises the error for a dead `Ref`, worded by whether it had ever held an object.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Engine::Detail {

void ThrowDeadRef(std::string_view typeName, bool wasSet) {
  throw NullReferenceError(
      Format(wasSet ? "A {0} was used after it had been destroyed." : "A reference to a {0} is empty.", typeName));
}

}  // namespace Engine::Detail
