/*
 * Records attribution events in an outbox through one shared service object. InitSdk merely stores
 * the configuration; OnFrame does the work that depends on it, answering device id requests and
 * reporting the install. Events and the push token property do not wait for the configuration and
 * are flushed as they come.
 */
#include "platform/Adjust.h"

#include <utility>

#include "engine/scene/Runtime.h"
#include "platform/Outbox.h"
#include "platform/SharedPreferences.h"

namespace Platform {

using Engine::Json;

namespace {

struct AttributionService final : Engine::System {
  void Send(const Json& line) {
    outbox.Add(line);
    outbox.Flush();
  }

  void ReportInstallOnce() {
    constexpr char kInstallReported[] = "InstallReported";
    SharedPreferences preferences("Attribution");
    if (preferences.Contains(kInstallReported)) return;
    // The mark is stored before the event is sent and the delegate is called, so a later run that
    // finds it does not report the install again.
    preferences.PutString(kInstallReported, "yes");
    preferences.Apply();

    const AdjustAttribution organic{.TrackerName = "Organic", .Network = "Organic"};
    Send(Json::Members{{"event", "install"}, {"parameters", Json::Members{{"network", organic.Network}}}});
    if (config->AttributionChangedDelegate) config->AttributionChangedDelegate(organic);
  }

  Outbox outbox{"attribution"};
  std::optional<AdjustConfig> config;
  std::vector<std::function<void(std::optional<std::string>)>> deviceIdRequests;
  bool hasLookedForInstall = false;
};

AttributionService& Service() { return Engine::Runtime::Get<AttributionService>(); }

}  // namespace

void Adjust::InitSdk(AdjustConfig config) { Service().config = std::move(config); }

void Adjust::TrackEvent(const AdjustEvent& event) {
  Service().Send(Json::Members{{"event", event.Token}, {"parameters", event.Parameters}});
}

void Adjust::GetAdid(std::function<void(std::optional<std::string>)> callback) {
  Service().deviceIdRequests.push_back(std::move(callback));
}

void Adjust::SetPushToken(const std::string& token) {
  // A push token lets its holder message the device, so only the fact of it is written down.
  Service().Send(Json::Members{{"property", "has_push_token"}, {"value", !token.empty()}});
}

void Adjust::OnFrame() {
  AttributionService& service = Service();
  // Until InitSdk has run, id requests stay queued and the install goes unreported.
  if (!service.config) return;
  // The queue is emptied before the callbacks run, so one that calls GetAdid again does not
  // disturb this loop; its request is answered in the next frame.
  for (const auto& answer : std::exchange(service.deviceIdRequests, {})) answer(service.config->ExternalDeviceId);
  // The flag limits the look at the preferences to one per run, while the stored key carries over
  // between runs.
  if (!std::exchange(service.hasLookedForInstall, true)) service.ReportInstallOnce();
}

}  // namespace Platform
