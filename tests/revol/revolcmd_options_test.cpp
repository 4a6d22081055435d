// The shaft and groove definition command's style and options: the limit kinds a style offers, the
// options the panels report, the side events the command counts, and the revolution's upgrade,
// which the command follows only while it runs.
#include <gtest/gtest.h>

#include "revol/QARPrtStyleRevolManager.h"
#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

class RevolOptionsTest : public RevolCommandTest {};

TEST_F(RevolOptionsTest, TheStyleOffersTheLimitKindsItsMasksAllow) {
  prt_revol_upto = 1;
  struct Case {
    const char* name;
    unsigned int limitMask;
    std::vector<int> kinds;  // the combo's lines, in order
  };
  const Case cases[] = {{"defaults", 31, {0, 1, 2, 3, 4}},
                        {"angle only", 1, {0}},
                        {"angle and plane", 9, {0, 3}},
                        {"bits above the kinds", 0xFFE0 | 9, {0, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(NewRevol());
    command->SetStyle(15, 0, c.limitMask, c.limitMask);
    auto* style = dynamic_cast<QARPrtStyleRevolManager*>(command->GetStyleManager());
    ASSERT_NE(style, nullptr);
    for (int limit : {1, 2}) {
      std::vector<int> kinds;
      for (int line = 0; style->GetLimitTypeFromComboIndex(limit, line) >= 0; ++line)
        kinds.push_back(style->GetLimitTypeFromComboIndex(limit, line));
      EXPECT_EQ(kinds, c.kinds);
      for (size_t line = 0; line < kinds.size(); ++line)
        EXPECT_EQ(style->GetComboIndexFromLimitType(limit, kinds[line]), static_cast<int>(line));
    }
    EXPECT_EQ(style->GetStyle(5), 0);
    PushCancel();
  }
}

TEST_F(RevolOptionsTest, WithoutTheUpToSwitchTheCommandHasNoStyleToRestrict) {
  Edit(NewRevol());
  EXPECT_EQ(command->GetStyleManager(), nullptr);
  command->SetStyle(15, 0, 1, 1);
  EXPECT_EQ(command->GetStyleManager(), nullptr);
  PushCancel();
}

TEST_F(RevolOptionsTest, EachSideEventFlipsTheParityAndThinTakesEffectAtOK) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  Revol(revol)->SetSide(-Revol(revol)->GetSide());
  EXPECT_EQ(command->GetSideReversalParity(), 1);
  Revol(revol)->SetSide(-Revol(revol)->GetSide());
  EXPECT_EQ(command->GetSideReversalParity(), 0);
  Revol(revol)->SetThin(1);
  command->UpdateThinCheck();
  EXPECT_TRUE(OKEnabled());
  ASSERT_TRUE(PushOK());
  EXPECT_EQ(Revol(revol)->IsThin(), 1);
}

TEST_F(RevolOptionsTest, TheUpgradeOfTheRevolutionIsFollowedOnlyWhileTheCommandRuns) {
  prt_revol_upto = 1;
  QARSpecObject* revol = NewRevol();
  // A revolution of an older modeler: its limits are made by the upgrade.
  for (const char* limit : {"FirstLimit", "SecondLimit"}) {
    revol->RemoveChild(QARSpecObject::From(revol->GetObject(limit)));
    revol->EraseAttribute(limit);
  }
  Edit(revol);
  auto upgrade = [revol] {
    QARHandle<QARPrtModifyUpgradeRevolNotification> event =
        QARHandle<QARPrtModifyUpgradeRevolNotification>::Adopt(new QARPrtModifyUpgradeRevolNotification(revol));
    QARIModelEvents_var(revol)->Dispatch(event.get());
  };
  Revol(revol)->CreateLimits();
  upgrade();
  // The kind of the first limit is followed again: up to plane waits for its plane.
  Revol(revol)->SetLimitType(1, PrtLimitUpToPlane);
  EXPECT_FALSE(OKEnabled());
  ASSERT_TRUE(PushCancel());
  // Once the command is gone its callback is too.
  QARProcessDelayedDestructions();
  upgrade();
  EXPECT_EQ(Revol(revol)->GetLimitType(1), PrtLimitDimension);
}

TEST_F(RevolOptionsTest, EveryChangeOfTheRevolutionIsJournaledInTheOrderItWasMade) {
  prt_revol_upto = 1;
  QARSpecObject* revol = NewRevol(kShaft, bare);
  Edit(revol);
  QARMacroJournal::StartRecording();
  PickCell(box.pad, "Bottom/Back");
  Revol(revol)->SetThin(1);
  command->UpdateThinCheck();
  Revol(revol)->SetMergeEnd(1);
  command->UpdateThinMerge();
  Revol(revol)->SetLimitType(2, PrtLimitUpToLast);
  const Texts expected = {"shaft1.put_RevoluteAxis ref(reference1)", "shaft1.put_IsThin True",
                          "shaft1.put_MergeEnd True", "limit1.put_LimitMode 2"};
  EXPECT_EQ(QARMacroJournal::GetLines(), expected);
  PushCancel();
}

}  // namespace
}  // namespace revolcmdtest
