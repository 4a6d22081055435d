// The shaft and groove definition command's graph: the state it opens in follows what the
// revolution lacks, OK follows the same, the up-to states exist only with the up-to limits, and
// Cancel gives the model back exactly as it was.
#include <gtest/gtest.h>

#include "qar/editor.h"
#include "qar/guimenus.h"
#include "qar/selection.h"
#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

class RevolStatesTest : public RevolCommandTest {};

TEST_F(RevolStatesTest, TheCommandOpensWhereTheRevolutionLacksSomething) {
  struct Case {
    QARSpecObject* profile;  // null: none
    const char* state;
    bool ok;
  };
  const Case cases[] = {{sketch, "NulState", true}, {bare, "AxisState", false}, {nullptr, "ProfState", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Edit(NewRevol(kShaft, c.profile, !c.profile));
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(OKEnabled(), c.ok);
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(RevolStatesTest, AnAxisElementMakesAProfileWithoutSketchAxisComplete) {
  QARSpecObject* revol = NewRevol(kShaft, bare);
  Edit(revol);
  ASSERT_EQ(State(), "AxisState");
  EXPECT_NE(PickCell(box.pad, "Bottom/Back"), nullptr);
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(OKEnabled());
  QARMathLine line;
  ASSERT_EQ(QARIPrtRevol_var(revol)->GetAxisLine(line), S_OK);
  EXPECT_NEAR(line.GetOrigin().GetY(), 50.0, 1e-9);
  EXPECT_TRUE(PushOK());
  EXPECT_TRUE(Revol(revol)->GetAxis());
}

TEST_F(RevolStatesTest, ClearingTheAxisWaitsForAnotherInTheAxisState) {
  QARSpecObject* revol = NewRevol(kShaft, bare);
  Revol(revol)->SetAxis(axis);
  Edit(revol);
  Request<QARPrtAxisSelNotification>();
  ASSERT_EQ(State(), "AxisState");
  command->SendNotification(command, new QARZVNUISelectorRemoveNotification);
  EXPECT_EQ(State(), "AxisState");
  EXPECT_FALSE(Revol(revol)->GetAxis());
  EXPECT_FALSE(OKEnabled());
  PushCancel();
}

TEST_F(RevolStatesTest, CancelGivesTheModelBackExactly) {
  QARSpecObject* revol = NewRevol(kShaft, bare);
  Revol(revol)->SetAxis(axis);
  const std::string before = QARModelFingerprint(box.part);
  Edit(revol);
  Request<QARPrtProfileNotification>();
  Pick(sketch);
  Revol(revol)->SetAngle(1, 90.0);
  Revol(revol)->SetThin(1);
  command->UpdateThinCheck();
  ASSERT_NE(QARModelFingerprint(box.part), before);
  ASSERT_TRUE(PushCancel());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(RevolStatesTest, OKKeepsTheAnglesInDegrees) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  Revol(revol)->GetAngleParameter(1)->Valuate(90.0);
  Revol(revol)->GetAngleParameter(2)->Valuate(45.0);
  ASSERT_TRUE(PushOK());
  EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(1), 90.0);
  EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(2), 45.0);
  EXPECT_EQ(Revol(revol)->GetAngleParameter(1)->GetMagnitude(), QARParmAngle);
}

TEST_F(RevolStatesTest, WithoutTheUpToSwitchTheLimitRequestsLeadNowhere) {
  struct Case {
    int upTo;
    const char* state;
  };
  for (const Case& c : {Case{0, "NulState"}, Case{1, "EndState"}}) {
    SCOPED_TRACE(c.upTo);
    prt_revol_upto = c.upTo;
    Edit(NewRevol());
    Request<QARPrtEndPlaneNotification>();
    EXPECT_EQ(State(), c.state);
    PushCancel();
  }
}

TEST_F(RevolStatesTest, UpdatesWaitForAsManyPermissionsAsRefusals) {
  struct Case {
    std::vector<int> calls;  // ManageUpdate arguments, as the angle handles make them
    bool allowed;
  };
  const Case cases[] = {{{0, 0, 1}, false}, {{0, 0, 1, 1}, true}, {{1, 1, 0}, false}, {{0, 1, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.calls));
    Edit(NewRevol());
    for (int allow : c.calls) command->ManageUpdate(allow);
    EXPECT_EQ(command->PreUpdateShapeCondition(), c.allowed);
    PushCancel();
  }
}

TEST_F(RevolStatesTest, AProfileEditionHoldsTheUpdatesBackUntilItEnds) {
  Edit(NewRevol());
  Request<QARPrtEditProfileNotification>();
  ASSERT_EQ(State(), "EditProfState");
  EXPECT_FALSE(command->PreUpdateShapeCondition());
  Request<QARPrtEditProfileNotification>();
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(command->PreUpdateShapeCondition());
  PushCancel();
}

// The axis the user picked is highlighted while the panel is open; whichever way the panel ends,
// nothing of it stays highlighted.
TEST_F(RevolStatesTest, NoEndingLeavesThePickedAxisHighlighted) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Edit(NewRevol(kShaft, bare));
    Request<QARPrtAxisSelNotification>();
    ASSERT_NE(PickCell(box.pad, "Bottom/Front"), nullptr);
    QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
    ASSERT_EQ(highlighted->GetSize(), 1);
    ASSERT_TRUE(ok ? PushOK() : PushCancel());
    EXPECT_EQ(highlighted->GetSize(), 0);
  }
}

// The shaft's texts are looked up in its own file, then the sketch-based definition command's and the
// definition command's, then the host panel command's.
TEST_F(RevolStatesTest, TheDefinitionCommandsTextsAreLookedUpAlongItsClassChain) {
  Edit(NewRevol());
  const std::vector<std::string> expected = {"QARPrtModifyRevolCom", "QARPrtModifySketchBasedFeatureCmd",
                                             "QARPrtModifyCmd", command->QARMMUIPanelStateCmd::GetResourceFilename(0)};
  std::vector<std::string> chain;
  for (int index = 0; index < 4; ++index) chain.push_back(command->GetResourceFilename(index));
  EXPECT_EQ(chain, expected);
  ASSERT_TRUE(PushCancel());
}

}  // namespace
}  // namespace revolcmdtest
