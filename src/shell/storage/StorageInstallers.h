/*
 * Puts the persistent and the secure storage into a service locator, each through its own
 * processor. Both pass on a logging flag at the moment they compose, so a later change of the flag
 * does not reach a storage already created.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "framework/registry/ScriptableContextProcessor.h"
#include "shell/storage/AndroidSecureStorage.h"
#include "shell/storage/PersistentStorage.h"

namespace Quillfen::Storage {

struct PersistentStorageContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("isLoggingEnabled", isLoggingEnabled); }
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override {
    // Create does not start the worker. Until Initialize is called, queued operations only wait.
    context.Set<Persistent::API::PersistentStorage>(
        Persistent::API::PersistentStorageFactory::Create(isLoggingEnabled));
  }

  bool isLoggingEnabled = false;
};

struct SecureStorageContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("isLoggingEnabled", isLoggingEnabled); }
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override {
    // Registered under the abstract type, unlike the storage above, so users ask for the interface
    // and not for a platform's class.
    context.Set<Secure::AbstractSecureStorage>(Secure::SecureStorageFactory::Create(isLoggingEnabled));
  }

  bool isLoggingEnabled = false;
};

}  // namespace Quillfen::Storage
