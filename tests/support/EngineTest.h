#pragma once

#include <gmock/gmock.h>

#include "support/VirtualHost.h"

namespace Testing {

/// A test on a running engine. It fails if the engine logs an error that the test has not taken with `TakeErrors`.
class EngineTest : public testing::Test, public VirtualHost {
 protected:
  explicit EngineTest(HostSetup setup = {}) : VirtualHost(std::move(setup)) {}

  void TearDown() override {
    Close();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
};

}  // namespace Testing
