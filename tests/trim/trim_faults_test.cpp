// The sound answers of the trim commands where a check meets what it cannot take: a command that
// ends itself from a transition, a factory that makes nothing, the faces an operand change
// leaves off the operands, the view given back on Cancel after Apply, a field click heard once,
// and the mixed-selection test of an ordered set.
#include <gtest/gtest.h>

#include "TrimTestScene.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/prism.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class TrimFaultsTest : public TrimTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    prt_uniontrim = 0;
    TrimTestScene::TearDown();
  }
  // A body to trim with that holds the in-work body's own body: PartBody.2 in Body.Inner in Body.2.
  void NestInWorkBody() {
    QARSpecObject* inner = QARAddTestFeature(second.body, "Body", "Body.Inner");
    QARSpecObject* inWork = QARAddTestFeature(inner, "Body", "Body.InWork");
    QARSceneBuilder::AddBox("Pad.InWork", inWork, 5, 5, 5);
    QARIPrtPart_var(box.part)->SetInWorkObject(QARISpecObject_var(inWork));
  }
  // The trim of the main body with Body.2 listing the top of Pad.2 to remove, edited.
  void EditTrimWithAFaceToRemove(bool widget) {
    StartTrim(widget);
    ClickRemoveField();
    PickFace("Top", "Pad.2");
    user->OK();
    command = nullptr;
    user->Edit(QARSpecObject::From(trim.get())->GetName().str());
    command = dynamic_cast<QARPrtModifyTrimCom*>(QARCommandSelector::Get().GetInnermostCommand());
    ASSERT_TRUE(command);
  }
  static int Sent(const char* notification) {
    int count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == notification) ++count;
    return count;
  }
};

// The creation ends with its changes undone from inside its own check; the engine lets it go once
// the check has answered, and nothing of it is left (the fixture finds no object alive).
TEST_P(TrimFaultsTest, ABodyToTrimWithThatHoldsTheInWorkBodyEndsTheCreationUndone) {
  NestInWorkBody();
  const std::string before = QARModelFingerprint(box.part);
  QARSetVidDisplayRequired(GetParam());
  QARCommand* started = user->Start("QARPrtCreateTrimCom");
  ASSERT_TRUE(started);
  user->Pick("Body.2");
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp21"});
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(Journal().empty());
}

// Without a trim made by the factory no remove lump is defined: the command stays for another
// pick and says why.
TEST_P(TrimFaultsTest, AFactoryThatMakesNothingLeavesNoRemoveLumpToDefine) {
  QARSetVidDisplayRequired(GetParam());
  lumps = dynamic_cast<QARPrtCreateRemLumpCom*>(user->Start("QARPrtCreateRemLumpCom"));
  ASSERT_TRUE(lumps);
  QARPrtFactoryControl::RefuseNextCreations(1);
  user->Pick("PartBody");
  EXPECT_FALSE(lumps->GetFeature());
  EXPECT_FALSE(lumps->GetDefinitionCommand()->IsRunning());
  EXPECT_STREQ(lumps->GetCurrentStateName(), "InitialState");
  EXPECT_EQ(ShownKeys(), Strings{"PrtTrimNoFactory"});
  EXPECT_TRUE(Journal().empty());
  user->Pick("PartBody");
  EXPECT_TRUE(lumps->GetFeature()) << "a later pick is taken";
}

// A new trim object leaves the listed faces of the old one off the operands: they leave the
// trim's lists and the panel's, with the warning that says so.
TEST_P(TrimFaultsTest, FacesNoLongerOnAnOperandLeaveThePanelAfterTheTrimObjectChanges) {
  QARSpecObject* third = QARAddTestFeature(box.part, "Body", "Body.3");
  QARSceneBuilder::AddBox("Pad.3", third, 10, 10, 10);
  EditTrimWithAFaceToRemove(GetParam());
  ASSERT_EQ(Labels(PrtRemoveFaces), Strings{"Top"});
  user->Click(GetParam() ? "TrimFirstFielSelector" : "SelectBody2");
  user->Pick("Body.3");
  EXPECT_EQ(QARIBooleanOperation_var(trim.get())->GetSecondOperand().get(), QARISpecObject_var(third).get());
  EXPECT_TRUE(Labels(PrtRemoveFaces).empty());
  if (GetParam())
    EXPECT_EQ(command->GetWidget()->GetRemoveSelector()->GetObjectList().Size(), 0);
  else
    EXPECT_EQ(command->GetPanel()->GetRemoveField()->GetFeatureCount(), 0);
  EXPECT_EQ(ShownKeys(), Strings{"Faces"});
  // The face the trim gave up leaves the journal after the new body, as it left the trim.
  const Strings journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Strings(journal.end() - 2, journal.end()),
            (Strings{"trim1.SetOperatedObject ref(body3)", "trim1.WithdrawFaceToRemove ref(pad1:Top)"}));
}

// The union trim shows its result see-through while it is defined; a Cancel after Apply gives the
// result back as it was, as a Cancel without Apply does.
TEST_P(TrimFaultsTest, CancelAfterApplyGivesTheResultItsLookBack) {
  prt_uniontrim = 1;
  EditTrimWithAFaceToRemove(false);
  QARRep* rep = QARI3DGeoVisu_var(trim.get())->GiveRep();
  ASSERT_TRUE(rep);
  EXPECT_EQ(rep->GetTransparentMode(), 1) << "the union trim's result is see-through while defined";
  user->Apply();
  user->Cancel();
  EXPECT_EQ(rep->GetTransparentMode(), 0);
}

// Each field of the classic panel sends its request once: the first field of a part trim only
// the request of its own operand.
TEST_P(TrimFaultsTest, AClickInAClassicFieldSendsItsRequestOnce) {
  StartTrim(false);
  ClickRemoveField();
  EXPECT_EQ(Sent(QARPrtReference1Notification::ClassName()), 1);
  user->Click("SelectBody2");
  EXPECT_EQ(Sent(QARPrtSelectElementNotification::ClassName()), 1);
  EXPECT_EQ(Sent(QARPrtSelectSecondElementNotification::ClassName()), 0);
}

// An ordered geometrical set is a geometrical set too: it is told apart first, so that with a
// solid body it makes a mixed pair, as a hybrid body does.
TEST_P(TrimFaultsTest, AnOrderedSetWithASolidBodyIsAMixedPair) {
  const QARIMechanicalRootFactory_var tools(box.part);
  const QARISpecObject_var ordered =
      tools->CreateOrderedGeometricalSetAfter("Set.Ordered", QARISpecObject_var(box.body), 1);
  const QARISpecObject_var plain = tools->CreateGeometricalSetAfter("Set.Plain", QARISpecObject_var(box.body), 1);
  const QARIPrtPart_var part(box.part);
  const QARISpecObject_var body(second.body);
  EXPECT_EQ(QARPrtCreateTrimCom::CheckMixedSelection(part, ordered, body), S_OK);
  EXPECT_EQ(QARPrtCreateTrimCom::CheckMixedSelection(part, body, ordered), S_OK);
  EXPECT_EQ(QARPrtCreateTrimCom::CheckMixedSelection(part, plain, body), E_FAIL);
  EXPECT_EQ(QARPrtCreateTrimCom::CheckMixedSelection(part, body, QARISpecObject_var(box.body)), E_FAIL);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, TrimFaultsTest, ::testing::Bool());

}  // namespace
