/*
 * Lists the record's fields with the names they are stored under. These names are separate from
 * the keys that CommonUserPropertiesTracker sends: "cohortDay" here is "cohort_day" there.
 * Renaming an entry would cut the field off from records already stored.
 */
#include "analytics/userproperties/CommonUserPropertiesData.h"

namespace Quillfen::UserProperties {

void CommonUserPropertiesData::Describe(Engine::Fields& fields) {
  fields("uuid", uuid);
  fields("app", app);
  fields("cohortDay", cohortDay);
  fields("startVersion", startVersion);
  fields("deviceType", deviceType);
  fields("idfv", idfv);
  fields("installParametersUpdated", installParametersUpdated);
  fields("platform", platform);
  fields("appVersion", appVersion);
  fields("daysAfterInstall", daysAfterInstall);
  fields("activeDaysAfterInstall", activeDaysAfterInstall);
  fields("idfaGaid", idfaGaid);
  // Stored but never sent: the tracker compares it with today to decide whether a new active day
  // has begun.
  fields("lastActiveDate", lastActiveDate);
  fields("isLAT", isLAT);
  fields("adjustAdidInit", adjustAdidInit);
  fields("adjustNetworkInit", adjustNetworkInit);
  fields("adjustAdgroupInit", adjustAdgroupInit);
  fields("adjustCampaignInit", adjustCampaignInit);
  fields("adjustCreativeInit", adjustCreativeInit);
  fields("adjustCostAmountInit", adjustCostAmountInit);
  fields("adjustAdidAct", adjustAdidAct);
  fields("adjustNetworkAct", adjustNetworkAct);
  fields("adjustAdgroupAct", adjustAdgroupAct);
  fields("adjustCampaignAct", adjustCampaignAct);
  fields("adjustCreativeAct", adjustCreativeAct);
  fields("adjustCostAmountAct", adjustCostAmountAct);
  // Must be stored, or the next run would overwrite the initial attribution with a later one.
  fields("hasReceivedInitialAttribution", hasReceivedInitialAttribution);
}

}  // namespace Quillfen::UserProperties
