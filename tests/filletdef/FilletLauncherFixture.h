// What the tests of the definition commands started through their launchers share: the box part
// opened in an editor with the macro journal recording, the start of a launcher by its name with
// the host's context string, and the definition command running.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class QARCommand;

class FilletLauncherTest : public QARSessionTest {
 protected:
  void SetUp() override;
  // Cancels what still runs and lets the delayed destructions happen before the session's check.
  void TearDown() override;
  // The launcher registered under name, made with context and started; null when none is made.
  static QARCommand* StartLauncher(const char* name, const char* context = "PART");
  // The definition command running, as the class given; null for another.
  template <class Command>
  static Command* Running() {
    return dynamic_cast<Command*>(QARPrtModifyCmd::GetCurrent());
  }

  QARTestBoxPart box{};
};
