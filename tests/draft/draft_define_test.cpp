// Defining a draft through the classic panel: the pulling direction picked, refused and reversed
// with its arrow, neutral faces taken back, the neutral propagation, the parting option and the
// limiting elements, each with the journal the user's actions write.
#include <gtest/gtest.h>

#include <string>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "qar/env.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class DraftDefineTest : public DraftScenarioTest {
 protected:
  // The standard creation started with the front face picked.
  QARPrtDraftModifyCom* StartWithFrontFace() {
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    user->PickCell("face", "Front");
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  static QARMathVector Direction(const QARIPrtDraft_var& draft) {
    QARMathVector direction;
    draft->GetPullingDirection(1, direction);
    return direction;
  }
  static void ExpectDirection(const QARMathVector& direction, double x, double y, double z) {
    EXPECT_NEAR(direction.GetX(), x, 1e-9);
    EXPECT_NEAR(direction.GetY(), y, 1e-9);
    EXPECT_NEAR(direction.GetZ(), z, 1e-9);
  }
  static size_t Count(const std::string& line) {
    const auto lines = Journal();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(DraftDefineTest, APickedPlanarFaceGivesThePullingDirectionAndTheArrowReversesIt) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft->GetPullingDirectionElement(1));
  const QARMathVector along = Direction(draft);
  EXPECT_NEAR(std::abs(along.GetZ()), 1.0, 1e-9);
  EXPECT_EQ(Journal().back(), "draft1.put_PullingDirectionElement ref(reference2)");

  ASSERT_TRUE(command->GetArrow());
  ASSERT_TRUE(command->GetArrow()->Click());
  ExpectDirection(Direction(draft), -along.GetX(), -along.GetY(), -along.GetZ());
  EXPECT_EQ(draft->GetPullingDirectionOrientation(1), -1);
  EXPECT_EQ(Journal().back().rfind("draft1.SetPullingDirection ", 0), 0u);
  EXPECT_TRUE(draft->GetPullingDirectionElement(1)) << "reversing keeps the element";
  user->Cancel();
}

// A refused element changes nothing of the side: element, direction and orientation stay.
TEST_F(DraftDefineTest, ARefusedPullingDirectionPickKeepsTheSideAsItWas) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  QARIPrtDraft_var draft = Draft();
  const QARISpecObject_var element = draft->GetPullingDirectionElement(1);
  const QARMathVector before = Direction(draft);
  const size_t journaled = Journal().size();
  // A solid gives no direction: what a panel hands over for the side is checked as a pick is.
  command->SetPullingDirectionElement(1, QARISpecObject_var(box.pad));
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtDraftInp2")});
  EXPECT_EQ(draft->GetPullingDirectionElement(1).get(), element.get());
  ExpectDirection(Direction(draft), before.GetX(), before.GetY(), before.GetZ());
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

// The classic panel's draft works on side 1: a second pick of a neutral face takes it off that
// side, and the journal says so, so that a replay takes it back too.
TEST_F(DraftDefineTest, PickingANeutralFaceAgainTakesItOffSideOne) {
  StartWithFrontFace();
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(Labels(draft->GetNeutralElements(1)), std::vector<std::string>{"Top"});
  EXPECT_EQ(Count("draft1.put_NeutralElement ref(reference2)"), 2u);
  user->OK();
  EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), std::vector<std::string>{"Top"});
}

TEST_F(DraftDefineTest, TheNeutralPropagationAndThePartingOptionAreWrittenAndJournaled) {
  StartWithFrontFace();
  QARIPrtDraft_var draft = Draft();
  const int propagation = draft->GetNeutralPropagation(1);
  const int parting = draft->GetPartingOption();
  user->Select("NeutralPropagationCombo", (propagation == 0) ? "1" : "0");
  user->Check("PartingEqNeutral/PartingEqNeutral", parting == 0);
  EXPECT_EQ(draft->GetNeutralPropagation(1), propagation == 0 ? 1 : 0);
  EXPECT_EQ(draft->GetPartingOption(), parting == 0 ? 1 : 0);
  EXPECT_EQ(Count("draft1.put_NeutralPropagationMode " + std::to_string(propagation == 0 ? 1 : 0)), 1u);
  EXPECT_EQ(Count("draft1.put_PartingAsNeutral " + std::to_string(parting == 0 ? 1 : 0)), 1u);
  user->Cancel();
}

// With the option off a parting face is picked; turning the option on drops it again, and the
// journal says so.
TEST_F(DraftDefineTest, APartingFaceIsKeptWhileThePartingIsNotTheNeutral) {
  StartWithFrontFace();
  QARIPrtDraft_var draft = Draft();
  user->Check("PartingEqNeutral/PartingEqNeutral", false);
  user->Select("PartingCont/Editor", "0");
  user->PickCell("face", "Top");
  QARListValQARISpecObject_var parting;
  parting.Append(QARIDraft_var(draft)->GetPartingElement());
  EXPECT_EQ(Labels(parting), std::vector<std::string>{"Top"});
  EXPECT_EQ(Journal().back(), "draft1.put_PartingElement ref(reference2)");
  user->Check("PartingEqNeutral/PartingEqNeutral", true);
  EXPECT_FALSE(QARIDraft_var(draft)->GetPartingElement());
  const std::vector<std::string> lines = Journal();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"draft1.put_PartingAsNeutral 1", "draft1.put_PartingElement Nothing"}));
  user->Cancel();
}

// A limiting element is added with its side arrow, its side reversed by the arrow, and taken
// back by a second pick; each step journaled.
TEST_F(DraftDefineTest, ALimitingElementIsAddedReversedAndTakenBack) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  user->Select("LimitingSelectorList/Editor", "0");
  user->PickCell("face", "Top");
  QARIPrtDraft_var draft = Draft();
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  draft->GetLimitingElements(elements, orientations);
  ASSERT_EQ(Labels(elements), std::vector<std::string>{"Top"});
  EXPECT_EQ(orientations, std::vector<int>{1});
  ASSERT_EQ(command->GetLimitingArrows().size(), 1u);
  EXPECT_EQ(Journal().back(), "draft1.AddLimitingElement ref(reference2), 1");

  ASSERT_TRUE(command->GetLimitingArrows()[0]->ClickSub(1));
  draft->GetLimitingElements(elements, orientations);
  EXPECT_EQ(orientations, std::vector<int>{-1});
  EXPECT_EQ(Journal().back(), "draft1.SetLimitingOrientation ref(reference2), -1");

  user->Select("LimitingSelectorList/Editor", "0");
  user->PickCell("face", "Top");
  draft->GetLimitingElements(elements, orientations);
  EXPECT_EQ(elements.Size(), 0);
  EXPECT_TRUE(command->GetLimitingArrows().empty());
  EXPECT_EQ(Journal().back(), "draft1.RemoveLimitingElement ref(reference2)");
  user->Cancel();
}

// Unchecking the associativity drops the side's element and keeps its direction; the button
// cannot be checked again without a new element.
TEST_F(DraftDefineTest, UncheckingTheAssociativityDropsThePullingDirectionElement) {
  StartWithFrontFace();
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  QARIPrtDraft_var draft = Draft();
  const QARMathVector before = Direction(draft);
  user->Check("PullDirAssociativity/PullDirAssociativity", false);
  EXPECT_FALSE(draft->GetPullingDirectionElement(1));
  ExpectDirection(Direction(draft), before.GetX(), before.GetY(), before.GetZ());
  EXPECT_EQ(Journal().back(), "draft1.put_PullingDirectionElement Nothing");
  EXPECT_THROW(user->Check("PullDirAssociativity/PullDirAssociativity", true), ScriptFailure);
  user->Cancel();
}

// The light preview follows every change and shows the line body only; Preview asks for the
// full result, explicitly; neither happens before the draft has faces and a neutral element.
TEST_F(DraftDefineTest, TheLightAndTheExplicitPreviewSetTheirFlags) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  auto flags = [command] {
    return std::vector<int>{command->GetPreviewMainFlag(), command->GetPreviewFullFlag(),
                            command->GetPreviewPointsFlag(), command->GetPreviewExplicitFlag()};
  };
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_FALSE(command->PREVIEWAllowed());
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  EXPECT_TRUE(command->PREVIEWAllowed());
  ASSERT_TRUE(command->GiveMyPanel()->PushPreview());
  EXPECT_EQ(flags(), (std::vector<int>{1, 1, 0, 1}));
  user->Select("NeutralPropagationCombo", (Draft()->GetNeutralPropagation(1) == 0) ? "1" : "0");
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0}));
  user->Cancel();
}

TEST_F(DraftDefineTest, ThePullingDirectionElementCannotAlsoLimitTheDraft) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  const size_t journaled = Journal().size();
  user->Select("LimitingSelectorList/Editor", "0");
  user->PickCell("face", "Top");
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(elements, orientations);
  EXPECT_EQ(elements.Size(), 0);
  EXPECT_TRUE(command->GetLimitingArrows().empty());
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtDraftInp18")});
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

// A face made by another draft, or by a functional draft, is refused before it joins the draft.
// The platform builds no draft result: the maker is given a box of its own as its result, as a
// build leaves it.
TEST_F(DraftDefineTest, AFaceAnotherDraftMadeLeavesTheFacesUnchanged) {
  struct Case {
    const char* lateType;
    const char* name;
  };
  for (const Case& c : {Case{"Draft", "Draft.1"}, Case{"FunctionalDraft", "FunctionalDraft.1"}}) {
    SCOPED_TRACE(c.lateType);
    QARSpecObject* maker = nullptr;
    if (std::string(c.lateType) == "Draft") {
      StartWithFrontFace();
      user->Select("NeutralCont/Editor", "0");
      user->PickCell("face", "Bottom");
      user->OK();
      ASSERT_EQ(Drafts().size(), 1u);
      maker = Drafts()[0];
    } else {
      maker = QARAddTestFeature(box.body, c.lateType, c.name);
    }
    QARSpecObject* solid = QARSceneBuilder::AddBox("Solid", box.body, 40.0, 30.0, 20.0);
    maker->SetAttribute("Body", QARBaseUnknown_var(solid->GetObject("Body")));
    solid->EraseAttribute("Body");
    const size_t drafts = Drafts().size();
    user->Start("QARPrtDraftStandardCreateCom");
    const size_t journaled = Journal().size();
    const size_t shown = QARShownMessages().size();
    user->PickCell("face", "Back", c.name);
    EXPECT_EQ(QARIDraft_var(Draft())->GetFaces().Size(), 0);
    ASSERT_EQ(QARShownMessages().size(), shown + 1);
    EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp1"));
    EXPECT_EQ(Journal().size(), journaled);
    user->Cancel();
    EXPECT_EQ(Drafts().size(), drafts);
  }
}

// The older placement of the arrow, asked for by the session: at the pulling-direction element
// when there is one, else at the origin when no neutral element is a plane.
TEST_F(DraftDefineTest, TheCompatiblePlacementPutsTheArrowAtThePullingDirectionElement) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({3, 4, 5}, {1, 0, 0}, {0, 1, 0}));
  QARSetSessionEnv("PRT_DRAFT_PULLDIR_TQZ_MAXIMIZE_COMPATIBILITY", "1");
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command && command->GetArrow());
  const QARMathPoint atStart = command->GetArrow()->GetPosition();
  EXPECT_EQ(atStart.GetX(), 0.0);
  EXPECT_EQ(atStart.GetY(), 0.0);
  EXPECT_EQ(atStart.GetZ(), 0.0);

  user->Select("PullingDirCont/Editor", "0");
  user->Pick("Plane.1");
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1));
  const QARMathPoint atPlane = command->GetArrow()->GetPosition();
  EXPECT_EQ(atPlane.GetX(), 3.0);
  EXPECT_EQ(atPlane.GetY(), 4.0);
  EXPECT_EQ(atPlane.GetZ(), 5.0);

  // Without the setting the arrow stands on the faces again.
  QARUnsetSessionEnv("PRT_DRAFT_PULLDIR_TQZ_MAXIMIZE_COMPATIBILITY");
  command->UpdatePullDirArrow();
  const QARMathPoint onFaces = command->GetArrow()->GetPosition();
  EXPECT_FALSE(onFaces.GetX() == 3.0 && onFaces.GetY() == 4.0 && onFaces.GetZ() == 5.0);
  user->Cancel();
}

}  // namespace
