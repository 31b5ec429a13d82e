#pragma once

#include <optional>

#include "analytics/pipeline/DeferredEventsQueue.h"

/// The stored form of a waiting event.
namespace Quillfen::Analytics::DeferredEventConverter {

Engine::Json Write(const DeferredEvent& event);
/// Nothing for an entry that lacks its name or its targets. Integers come back 64 bits wide.
std::optional<DeferredEvent> Read(const Engine::Json& entry);

}  // namespace Quillfen::Analytics::DeferredEventConverter
