/*
 * Holds the plain values that CommonUserPropertiesTracker loads, updates and sends, with empty
 * texts standing for values not yet known.
 */
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Quillfen::UserProperties {

/// What is known of the installation and the device. Dates are UTC, as "yyyy-MM-dd".
struct CommonUserPropertiesData {
  void Describe(Engine::Fields& fields);

  std::string uuid;
  std::string app;
  // The day from which daysAfterInstall is counted.
  std::string cohortDay;
  std::string startVersion;
  std::string deviceType;
  std::string idfv;
  std::string installParametersUpdated;
  std::string platform;
  std::string appVersion;
  int daysAfterInstall = 0;
  // Days with a launch after the first one, so it starts at 0.
  int activeDaysAfterInstall = 0;
  std::string idfaGaid;
  std::string lastActiveDate;
  bool isLAT = false;
  // The Init fields keep the first attribution received, the Act fields the latest.
  std::string adjustAdidInit;
  std::string adjustNetworkInit;
  std::string adjustAdgroupInit;
  std::string adjustCampaignInit;
  std::string adjustCreativeInit;
  std::string adjustCostAmountInit;
  std::string adjustAdidAct;
  std::string adjustNetworkAct;
  std::string adjustAdgroupAct;
  std::string adjustCampaignAct;
  std::string adjustCreativeAct;
  std::string adjustCostAmountAct;
  bool hasReceivedInitialAttribution = false;
};

}  // namespace Quillfen::UserProperties
