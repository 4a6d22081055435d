// The automatic slivers of the automatic fillet, with either panel: the button takes a click only
// after a preview has found them, a click puts them into the slivers list, journaled, and brings
// the command back to the field of the selection type with the button off again.
#include <gtest/gtest.h>

#include <string>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/dialog.h"
#include "qar/features/autofillet.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/ScriptFailure.h"

namespace {

class AutoFilletSliversTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand>,
                              public testing::WithParamInterface<bool> {
 protected:
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  int Slivers() const {
    QARListValQARISpecObject_var slivers;
    AutoFillet()->GetSliversAndCracks(slivers);
    return slivers.Size();
  }
  const char* Button() const { return GetParam() ? "SliversCracksBtn" : "_pSliversAutoButton"; }
  bool ButtonSensitive() const {
    if (GetParam()) return Child<QARVidWidget>(Button())->GetEnableFlag() != 0;
    return command->GetPanel()->GetSliversAutoButton()->GetSensitivity() == QARDlgEnable;
  }
};

TEST_P(AutoFilletSliversTest, TheSliversAPreviewFoundAreTakenByTheButton) {
  ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", GetParam()));
  user->PickCell("face", "Top", "Pad.1");
  user->Type(GetParam() ? "FilletRadiusParm" : "AutoFilletFilletRadius", "25");
  EXPECT_FALSE(ButtonSensitive()) << "no preview yet";
  EXPECT_THROW(user->Click(Button()), ScriptFailure);
  user->Apply();
  EXPECT_TRUE(ButtonSensitive());
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Click(Button());
  EXPECT_EQ(Slivers(), 4);
  EXPECT_EQ(JournalSince(mark),
            "autoFillet#.put_SliversAndCrack ref(reference#)\nautoFillet#.put_SliversAndCrack ref(reference#)\n"
            "autoFillet#.put_SliversAndCrack ref(reference#)\nautoFillet#.put_SliversAndCrack ref(reference#)\n");
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
  EXPECT_FALSE(ButtonSensitive());
  user->OK();
  EXPECT_EQ(Slivers(), 4);
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletSliversTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
