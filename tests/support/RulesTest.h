/*
 * Runs the game's rule services on a headless engine, with a recording proxy as the consumer of
 * the analytics. Compose fills a fresh service context from installer assets and a list of
 * factories; Start then awaits the loading steps in a fixed order and hands over the proxy's
 * address. The constructor composes but does not start, so a test can put files in the store in
 * between.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsInstallers.h"
#include "analytics/tracker/AnalyticsTracker.h"
#include "analytics/tracker/CogspireUserPropertiesTracker.h"
#include "analytics/userproperties/UserPropertiesService.h"
#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/rewards/RewardsService.h"
#include "engine/assets/AssetLibrary.h"
#include "shell/entry/GameTypes.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/PersistentStorage.h"
#include "support/EngineTest.h"

namespace Testing {

/// Stands at the far end of the analytics, and writes down what arrives.
class RecordingProxy final : public Quillfen::Analytics::IAnalyticsProxy,
                             public Quillfen::UserProperties::IUserPropertiesProxy {
 public:
  using ConsumerType = Quillfen::Analytics::ConsumerType;

  explicit RecordingProxy(ConsumerType type = ConsumerType::Amplitude) : _type(type) {}

  ConsumerType GetConsumerType() const override { return _type; }
  void TrackEvent(const Quillfen::Analytics::ProxyAnalyticsEventData& event) override {
    const auto text = Quillfen::Analytics::AnalyticsService::FormatParameters(event.Parameters);
    // An event named open without parameters is kept as plain open, with no trailing space.
    events.push_back(event.Parameters.empty() ? event.EventName : event.EventName + " " + text);
  }
  void SetUserProperty(const std::string& key, bool value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, double value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, float value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, int value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, std::int64_t value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, const std::string& value) override { properties[key] = value; }
  void RemoveUserProperty(const std::string& key) override { properties.erase(key); }
  void Dispose() override {}

  /// As "NAME key=value, key=value".
  std::vector<std::string> events;
  // The last value for a key wins, and Json lets the typed overloads share one map. A removed key
  // is missing here, not null.
  std::map<std::string, Engine::Json> properties;

 private:
  ConsumerType _type;
};

/// The services of the game's rules over the shipped content and a real file store, without any screen.
class RulesTest : public EngineTest {
 protected:
  using PersistentStorage = Quillfen::Storage::Persistent::API::PersistentStorage;
  using Priority = Quillfen::Storage::Persistent::API::OperationPriority;

  // The base has the engine running before the member initialisers load assets from it, and
  // Compose comes after both.
  RulesTest() : EngineTest({.registerTypes = Cogspire::RegisterGameTypes}) { Compose(); }

  template <typename T>
  T& Get() {
    // Looked up on each call, because Compose replaces the context. A reference kept from before a
    // restart belongs to the old services.
    return _context->Require<T>();
  }
  Feature::SaveFile::SaveFileData& Save() { return Get<Feature::SaveFile::SaveFileService>().SaveData(); }
  Feature::Inventory::InventoryService& Inventory() { return Get<Feature::Inventory::InventoryService>(); }

  void Store(std::string key, std::string text) {
    // Frames run until the write is done, so a following Stored can read it back.
    Await(Get<PersistentStorage>().WriteAsync(std::move(key), std::move(text), Priority::Low));
  }
  /// Empty when there is no such file.
  std::string Stored(std::string key) {
    return Await(Get<PersistentStorage>().ReadAsync(std::move(key), Priority::Low)).Content;
  }

  /// Builds every service anew, as the next run of the game would, once the last run's writes have landed.
  void Compose() {
    using namespace Feature;
    // The first call comes from the constructor, when there is no context to wait for. Later the
    // read serves its timing alone, and its content is dropped.
    if (_context) Stored(SaveFile::SaveFileService::SaveFileName);
    // The new context is made before the assignment destroys the old one.
    _context = std::make_unique<Quillfen::LocatorContext::ServiceLocatorContext>();
    _context->Set<PersistentStorage>(std::make_shared<PersistentStorage>(false));
    for (const char* key : {"FlowTrackerInstaller", "AnalyticsInstaller", "UserPropertiesInstaller"}) {
      Engine::LoadAsset<Quillfen::LocatorContext::ScriptableContextProcessor>(key)->PrefillContext(*_context);
    }
    _context->Set<Inventory::InventoryConfigService>(std::make_shared<Inventory::InventoryConfigService>());
    Add<SaveFile::SaveFileService, Analytics::CogspireUserPropertiesTracker, Analytics::AnalyticsTracker,
        Inventory::InventoryService, Missions::MissionsManager, Composer::GameplayItemsResolver,
        Composer::GameplayPayloadComposer, Rewards::RewardsService>();
    // Comes after the last registration and before the services are looked up and initialised.
    _context->CompleteComposition();
    Get<Quillfen::ApplicationFlow::FlowTracker>().Initialize();
    Get<PersistentStorage>().Initialize();
    Get<Quillfen::Analytics::AnalyticsService>().Initialize();
    // Assigned in place, so the proxy keeps its address while its records are emptied and its type
    // returns to Amplitude. A test that needs another type sets it after Compose and before Start.
    proxy = RecordingProxy();
  }

  /// Loads the save and the configuration, and connects the analytics to `proxy`.
  void Start() {
    using namespace Feature;
    auto& properties = Get<Analytics::CogspireUserPropertiesTracker>();
    // Await runs frames until the task is done, so the save is loaded before the missions, the
    // payloads and the items begin.
    Await(Get<SaveFile::SaveFileService>().Initialize());
    Await(Get<Quillfen::UserProperties::UserPropertiesStorageHandler>().Initialize({&properties}));
    properties.Initialize();
    Get<Quillfen::UserProperties::UserPropertiesService>().Initialize({&proxy});
    Await(Get<Quillfen::Analytics::AnalyticsService>().CompleteCompositionAsync({&proxy}));
    Await(Get<Missions::MissionsManager>().Initialize(*_assets));
    Await(Get<Composer::GameplayPayloadComposer>().Initialize(*_assets));
    Await(Get<Composer::GameplayItemsResolver>().Initialize(*_assets));
    // Takes whatever config points to now, so a test that swaps the pointer does so before Start.
    Get<Inventory::InventoryConfigService>().Init(config);
  }

  void Restart() {
    Compose();
    Start();
  }

  std::shared_ptr<Feature::Inventory::InventoryItemConfig> Item(const std::string& id) {
    return Engine::LoadAsset<Feature::Inventory::InventoryItemConfig>("Item" + id);
  }

  Feature::Inventory::InventoryItem& Give(const std::string& id, Feature::Inventory::InventoryItemRarity rarity = {}) {
    Inventory().AddItem(Item(id)->InventoryItemData, rarity);
    // Relies on AddItem putting the new item at the end of the saved list.
    return *Save().Inventory.Items.back();
  }

  RecordingProxy proxy;
  /// A test may change it, so that its numbers do not depend on the game's balance.
  std::shared_ptr<Feature::Inventory::InventoryConfig> config =
      Engine::LoadAsset<Feature::Inventory::InventoryConfig>("InventoryConfig");

 private:
  // The fold registers one factory per service, from left to right. A factory passes the context
  // to its service, which can find the others there.
  template <typename... Service>
  void Add() {
    (_context->Set<Service>([](Feature::AbstractContext& context) { return std::make_shared<Service>(context); }), ...);
  }

  // Kept over Compose, which replaces just the context.
  std::shared_ptr<Feature::IAssetProvider> _assets = Feature::AssetProviderFactory().Create();
  // Declared last and so destroyed first, while the proxy, config and assets that the services
  // were given still exist.
  std::unique_ptr<Quillfen::LocatorContext::ServiceLocatorContext> _context;
};

}  // namespace Testing
