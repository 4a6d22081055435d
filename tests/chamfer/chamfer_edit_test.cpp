// Editing a chamfer: the edit launcher on the chamfer the creation made, Cancel giving it back as
// it was, OK keeping the change; and the mode and values one OK keeps for the next chamfer.
#include <gtest/gtest.h>

#include "ChamferScenario.h"
#include "chamfer/QARPrtChamferMultiAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/functionalmodifier.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "testkit/TakeBackDressupServices.h"

namespace {

class ChamferEditTest : public ChamferScenarioTest {
 protected:
  // A chamfer of the top front edge made through the creation command.
  void CreateChamfer() {
    const size_t before = Chamfers().size();
    StartCreation();
    user->PickCell("edge", "Top/Front");
    user->OK();
    ASSERT_EQ(Chamfers().size(), before + 1);
  }
};

TEST_F(ChamferEditTest, CancelOfAnEditGivesTheChamferBackAsItWas) {
  CreateChamfer();
  const std::string before = QARModelFingerprint(box.part);
  user->Edit(Chamfers().front()->GetName().str());
  user->PickCell("edge", "Top/Back");
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", "2");
  user->Select("PropagationCombo", "1");
  user->Check("Flip", true);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// An edited chamfer of the shape or volume context may leave its support untrimmed only when it
// lies in a geometrical set.
TEST_F(ChamferEditTest, TheTrimOptionOfAnEditedSurfaceOrVolumeChamferNeedsAGeometricalSet) {
  struct Case {
    int contextType;
    bool inSet;
  };
  for (const Case& c : {Case{1, false}, Case{1, true}, Case{4, false}, Case{4, true}}) {
    SCOPED_TRACE(testing::Message() << c.contextType << (c.inSet ? " in a set" : " in the body"));
    CreateChamfer();
    QARSpecObject* chamfer = Chamfers().back();
    QARIChamfer_var(chamfer)->SetContextType(c.contextType);
    QARSpecObject_var set;
    if (c.inSet) {
      set = QARSpecObject_var::Adopt(QARSpecObject::Create("GeometricalSet", "Geometrical Set.1"));
      box.part->InsertChild(set.get());
      set->InsertChild(chamfer);
    }
    user->Edit(chamfer->GetName().str());
    auto* definition = dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetPanel()->FindDialog("TrimSupportMode")->GetSensitivity(),
              c.inSet ? QARDlgEnable : QARDlgDisable);
    user->Cancel();
    // The next chamfer goes after the pad again.
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// A functional chamfer keeps at OK the show state it had when its edit opened, and its edit gives
// the functional element it was handed back to the functional design.
TEST_F(ChamferEditTest, AFunctionalChamferKeepsItsShowStateThroughAnEdit) {
  TakeBackDressupServices::TakenBack().clear();
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new TakeBackDressupServices; });
  for (QARShowAttr state : {QARNoShow, QARShow}) {
    SCOPED_TRACE(state);
    CreateChamfer();
    QARSpecObject* chamfer = Chamfers().back();
    QARSpecObject_var carrier = QARSpecObject_var::Adopt(QARSpecObject::Create("FunctionalChamfer", "Functional.1"));
    box.body->InsertChild(carrier.get());
    carrier->InsertChild(chamfer);
    QARIGraphicProperties_var(carrier.get())->SetShowAttr(state);
    QARSpecObject* element = QARAddTestFeature(box.body, "FunctionalElement", "Element.1");
    QARIPrtFunctionalChamfer_var(carrier.get())->SetFunctionalElement(QARISpecObject_var(element));
    user->Edit(chamfer->GetName().str());
    EXPECT_EQ(TakeBackDressupServices::TakenBack(), std::vector<QARBaseUnknown*>{element});
    TakeBackDressupServices::TakenBack().clear();
    auto* definition = dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(definition, nullptr);
    ASSERT_TRUE(definition->IsInFunctionalContext());
    user->OK();
    QARShowAttr shown = QARShow;
    QARIGraphicProperties_var(carrier.get())->GetShowAttr(shown);
    EXPECT_EQ(shown, state);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  QARInstallService("QARIPrtFunctionalServices", nullptr);
}

TEST_F(ChamferEditTest, AnEditedChamferKeepsTheChangeAndItsJournalReplays) {
  CreateChamfer();
  user->Edit(Chamfers().front()->GetName().str());
  user->PickCell("edge", "Top/Back");
  user->Select("ModeCombo", "3");
  user->OK();
  QARIChamfer_var chamfer = Chamfer();
  EXPECT_EQ(Labels(chamfer->GetElementsToChamfer()), (std::vector<std::string>{"Top/Front", "Top/Back"}));
  EXPECT_EQ(chamfer->GetMode(), 3);
  EXPECT_TRUE(QARShownMessages().empty());
  ExpectReplayMakesTheSameModel();
}

// An element whose cells the part no longer makes is taken off the chamfer when the edit opens,
// with the count of such edges and faces; the others stay, and Cancel gives it all back.
TEST_F(ChamferEditTest, AnElementThatNoLongerResolvesIsTakenOffWithItsMessage) {
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  user->OK();
  const QARListValQARISpecObject_var elements = Chamfer()->GetElementsToChamfer();
  ASSERT_EQ(elements.Size(), 2);
  // The part no longer makes the cell the first element designates.
  QARSpecObject::From(elements[1].get())->SetAttribute("Cells", QARSpecObjectList{});
  const std::string before = QARModelFingerprint(box.part);
  user->Edit(Chamfers().front()->GetName().str());
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), std::vector<std::string>{"Top/Back"});
  const std::vector<std::string> messages = QARShownMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("1 edge(s) and 0 face(s)"), std::string::npos) << messages[0];
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A hold curve that no longer resolves goes as an edge. When the last update found inputs sick,
// those go, by their kind, instead of the ones whose cells are lost.
TEST_F(ChamferEditTest, LostHoldCurvesAndSickInputsGoWithTheirCounts) {
  enum class Lost { HoldCurve, SickFace, SickHoldCurve };
  struct Case {
    Lost lost;
    const char* counts;
    int elementsLeft;
    int curvesLeft;
  };
  const Case cases[] = {{Lost::HoldCurve, "1 edge(s) and 0 face(s)", 2, 0},
                        {Lost::SickFace, "0 edge(s) and 1 face(s)", 1, 1},
                        {Lost::SickHoldCurve, "1 edge(s) and 0 face(s)", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts);
    QARPrtModifyChamferCommand* definition = StartCreation();
    user->PickCell("edge", "Top/Front");
    user->PickCell("face", "Front");
    user->Select("ModeCombo", "4");
    ClickHoldCurveField(definition);
    user->PickCell("edge", "Top/Left");
    const QARIChamfer_var modeler = definition->GetChamfer();
    user->OK();
    QARSpecObject* chamfer = QARSpecObject::From(QARISpecObject_var(modeler).get());
    const QARListValQARISpecObject_var elements = modeler->GetElementsToChamfer();
    const QARListValQARISpecObject_var curves = modeler->GetHoldCurves();
    ASSERT_EQ(elements.Size(), 2);
    ASSERT_EQ(curves.Size(), 1);
    auto error = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
    if (c.lost == Lost::HoldCurve) {
      QARSpecObject::From(curves[1].get())->SetAttribute("Cells", QARSpecObjectList{});
    } else {
      // The edge's cells are lost too, but the update's sick features are what goes.
      QARSpecObject::From(elements[1].get())->SetAttribute("Cells", QARSpecObjectList{});
      error->AddSickFeature(c.lost == Lost::SickFace ? elements[2].get() : curves[1].get());
      chamfer->SetUpdateState(false, error.get());
    }
    const size_t shown = QARShownMessages().size();
    user->Edit(chamfer->GetName().str());
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_NE(messages.back().find(c.counts), std::string::npos) << messages.back();
    EXPECT_EQ(modeler->GetElementsToChamfer().Size(), c.elementsLeft);
    EXPECT_EQ(modeler->GetHoldCurves().Size(), c.curvesLeft);
    EXPECT_EQ(error->GetSickFeatures().Size(), 0);
    user->Cancel();
  }
}

// A chamfer made before one arrow per ribbon has one arrow for the whole chamfer: a click flips the
// whole chamfer and the panel's reverse check with it.
TEST_F(ChamferEditTest, TheArrowsFollowTheChamfersLevelAndTheWholeChamferArrowFlipsItAll) {
  struct Case {
    int level;
    int arrowKind;
  };
  for (const Case c : {Case{119, 0}, Case{120, 1}}) {
    CreateChamfer();
    QARSpecObject* made = Chamfers().back();
    made->SetAttribute("CreationLevel.ModifChamfer", c.level);
    auto* edit = user->Edit(made->GetName().str());
    ASSERT_NE(edit, nullptr);
    auto* definition = dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetArrowKind(), c.arrowKind) << c.level;
    if (c.arrowKind == 0) {
      definition->GetMultiAxisArrow()->ActivateCB(nullptr, nullptr, nullptr);
      EXPECT_EQ(Chamfer()->GetOrientation(), 1);
      EXPECT_EQ(Journal().back(), "chamfer1.put_Orientation 1");
      EXPECT_TRUE(definition->GetPanel()->GetCurrentReferenceFace());
    }
    user->Cancel();
  }
}

// The values typed in one mode start the next chamfer, in that mode; the other modes' kept values
// stay as they were.
TEST_F(ChamferEditTest, OKKeepsTheModeAndValuesTheNextChamferStartsFrom) {
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", "2");
  user->Type("Chordallength", "3");
  user->OK();
  QARIPrtChamfer_var kept(Chamfer());
  double length1 = 0, length2 = 0, angle = 0, chordal = 0, height = 0;
  kept->GetKeptValues(length1, length2, angle, chordal, height);
  EXPECT_EQ(kept->GetKeptMode(), 2);
  EXPECT_DOUBLE_EQ(chordal, 3.0);
  EXPECT_DOUBLE_EQ(length1, 1.0);
  StartCreation();
  QARIChamfer_var next = Chamfer();
  EXPECT_EQ(next->GetMode(), 2);
  EXPECT_DOUBLE_EQ(next->GetFirstValue(), 3.0);
  EXPECT_DOUBLE_EQ(next->GetSecondValue(), 45.0);
  // The creation's entry records the mode as it is, so that a replay starts in the same mode.
  EXPECT_EQ(Journal().back(), "chamfer2 = part1.AddNewChamfer(Nothing, 0, 2, 0, 3, 45)");
  user->Cancel();
}

}  // namespace
