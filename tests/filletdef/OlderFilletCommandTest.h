// The set-up shared by the tests of the older constant-radius edge fillet command: the host's
// switch that makes the fillet launchers build it is set for the test, and put back once every
// command still running is cancelled.
#pragma once

#include "EdgeFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "qar/settings.h"

class OlderFilletCommandTest : public EdgeFilletCommandTest<QARPrtModifyFilletCommand> {
 protected:
  void SetUp() override {
    EdgeFilletCommandTest::SetUp();
    kept_ = force_old_cst_fillet_cmd;
    force_old_cst_fillet_cmd = 1;
  }
  void TearDown() override {
    CancelRunningCommands();
    force_old_cst_fillet_cmd = kept_;
    EdgeFilletCommandTest::TearDown();
  }

 private:
  int kept_ = 0;
};
