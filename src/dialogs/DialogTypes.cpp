#include "dialogs/DialogTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "workshop/WorkshopTypes.h"

namespace Cogspire {

void RegisterDialogTypes(Engine::TypeRegistry& types) { RegisterWorkshopTypes(types); }

}  // namespace Cogspire
