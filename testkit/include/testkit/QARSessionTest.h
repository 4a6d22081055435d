// Test fixture of every scenario: resets the host's session before and after the test, switches
// the session records on (qar/records.h), and fails a test that leaves live platform objects
// behind.
#pragma once

#include <gtest/gtest.h>

class QARSessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Live platform objects now, minus those alive when the test started.
  long LiveObjectsSinceStart() const;

 private:
  long liveAtStart_ = 0;
};
