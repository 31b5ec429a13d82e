/*
 * Puts an asset load off to the next frame and keeps its outcome in a state that the copies of a
 * handle share. A release through one copy empties them all, and one made before that frame skips
 * the load.
 */
#include "engine/assets/AssetHandle.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Waits.h"

namespace Engine {

AssetHandle AssetHandle::Load(std::string key) {
  AssetHandle handle;
  handle._state = std::make_shared<State>();
  handle._completion = Run(std::move(key), handle._state);
  return handle;
}

Task<> AssetHandle::Run(std::string key, std::shared_ptr<State> state) {
  co_await NextFrame();
  if (!state->isReleased) state->asset = AssetLibrary::Current().Load(key);
}

void AssetHandle::Release() const {
  // Replacing the whole state drops the asset and sets the flag that a waiting `Run` checks.
  if (_state) *_state = {.isReleased = true};
}

void AssetReference::ReadJson(const FieldReader& reader) {
  *this = {};
  if (reader.Value().IsNull()) return;
  reader.Read(_key);
  AssetLibrary::Current().Require(reader);
}

void AssetReference::RequireKind(const FieldReader& reader, bool (*fits)(Asset&), std::string_view wanted,
                                 std::string (*heldOff)(Asset&)) {
  AssetLibrary::Current().RequireKind(reader, fits, wanted, heldOff);
}

}  // namespace Engine
