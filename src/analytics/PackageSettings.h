#pragma once

#include "engine/assets/Fields.h"

namespace Quillfen::Analytics {

/// What the configuration of every analytics package starts with.
struct PackageConfiguration {
  void Describe(Engine::Fields& fields) { fields("isLoggingEnabled", isLoggingEnabled); }
  bool IsLoggingEnabled() const { return isLoggingEnabled; }

  bool isLoggingEnabled = false;
};

/// The base of the asset that holds one package's configuration.
template <typename TConfiguration>
struct PackageSettings : Engine::Asset {
  void Describe(Engine::Fields& fields) override { fields("configuration", configuration); }
  const TConfiguration& Configuration() const { return configuration; }

  TConfiguration configuration;
};

}  // namespace Quillfen::Analytics
