// A field of the running definition command's panel clicked as the user clicks it, in either panel
// generation.
#pragma once

#include <gtest/gtest.h>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"

// The classic control of that name, or the widget's multi-selector of that name, whose editor
// takes the click.
inline void ClickPanelField(QARScriptedUser& user, bool widget, const char* classic, const char* selector) {
  if (!widget) return user.Click(classic);
  QARPrtModifyCmd* running = QARPrtModifyCmd::GetCurrent();
  QARVidFraDialog* panel = running ? running->GiveMyVidPanel() : nullptr;
  auto* shown = panel ? dynamic_cast<QARVidCtl*>(panel->GetApplicativeWidget()) : nullptr;
  auto* field = shown ? dynamic_cast<QARKstVidMultiSelector*>(shown->RetrieveSypNamedObject(selector)) : nullptr;
  ASSERT_TRUE(field && field->ClickEditor()) << selector;
}
