// Creating a draft through the classic panel: faces picked one by one or found from the neutral
// face, a neutral element, the pulling direction and OK or Cancel, with the journal the user's
// actions write.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/services.h"
#include "testkit/ProductContextStub.h"
#include "testkit/TakeBackDressupServices.h"

namespace {

class DraftCreateTest : public DraftScenarioTest {};

TEST_F(DraftCreateTest, FacesAndANeutralFacePickedThenOKMakeTheDraftWithItsJournal) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(Labels(QARIDraft_var(draft)->GetFaces()), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(Labels(draft->GetNeutralElements(1)), std::vector<std::string>{"Bottom"});
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "draft1 = part1.AddNewDraft(Nothing, Nothing, 1, Nothing, 0, 0, 1, -1, 5, 1)",
                           "draft1.SetPullingDirection 0, 0, 1",
                           "draft1.AddFaceToDraft ref(reference1)",
                           "draft1.AddFaceToDraft ref(reference2)",
                           "draft1.put_NeutralElement ref(reference3)",
                       }));
  EXPECT_TRUE(QARShownMessages().empty());
}

// Faces found from the neutral element: the neutral face alone makes the draft.
TEST_F(DraftCreateTest, FacesFoundFromTheNeutralFaceMakeTheDraftWithoutAFacePick) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  user->PickCell("face", "Bottom");
  user->OK();
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->GetSelectionByNeutral(), 1);
  EXPECT_EQ(Labels(draft->GetNeutralElements(1)), std::vector<std::string>{"Bottom"});
  QARListValQARISpecObject_var reached;
  draft->GetFacesFromNeutral(reached);
  std::vector<std::string> labels = Labels(reached);
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"Back", "Front", "Left", "Right"}));
  const std::vector<std::string> lines = Journal();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"draft1.put_MultiselectionMode 1", "draft1.put_NeutralElement ref(reference1)"}));
  EXPECT_TRUE(QARShownMessages().empty());
}

// Whatever the user gave the draft, Cancel leaves the model as it was.
TEST_F(DraftCreateTest, CancelTakesTheNewDraftAway) {
  const std::string before = QARModelFingerprint(box.part);
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Select("PullingDirCont/Editor", "0");
  user->PickCell("face", "Top");
  user->Check("PartingEqNeutral/PartingEqNeutral", false);
  user->Select("PartingCont/Editor", "0");
  user->PickCell("face", "Right");
  user->Select("LimitingSelectorList/Editor", "0");
  user->PickCell("face", "Left");
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(DraftCreateTest, OKAndPreviewWaitForFacesAndANeutralElement) {
  user->Start("QARPrtDraftStandardCreateCom");
  EXPECT_THROW(user->OK(), ScriptFailure);
  user->PickCell("face", "Front");
  EXPECT_THROW(user->OK(), ScriptFailure);
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  EXPECT_EQ(Drafts().size(), 1u);
}

TEST_F(DraftCreateTest, PickingADraftedFaceAgainTakesItBack) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  user->PickCell("face", "Left");
  user->PickCell("face", "Front");
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), std::vector<std::string>{"Left"});
  EXPECT_EQ(Journal().back(), "draft1.RemoveFaceToDraft ref(reference1)");
  user->Cancel();
}

// A face the pulling direction stands normal to cannot be drafted: it is taken back at once.
TEST_F(DraftCreateTest, AFaceTheDraftCannotTiltIsRefusedWithItsMessage) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  const size_t journaled = Journal().size();
  user->PickCell("face", "Top");
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), std::vector<std::string>{"Front"});
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtDraftInp15")});
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

TEST_F(DraftCreateTest, AFaceOfAnotherBodyIsRefused) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(QARIDraft_var(Draft())->GetFaces().Size(), 0);
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtFilletInp7")});
  (void)second;
  user->Cancel();
}

// The factory refuses the draft: the definition command has nothing to define and the creation
// ends as cancelled, leaving the model as it was.
TEST_F(DraftCreateTest, ACreationTheFactoryRefusesEndsWithoutADraft) {
  const std::string before = QARModelFingerprint(box.part);
  QARPrtFactoryControl::RefuseNextCreations(1);
  user->Start("QARPrtDraftStandardCreateCom");
  EXPECT_TRUE(Drafts().empty());
  EXPECT_FALSE(QARCommandSelector::Get().GetInnermostCommand());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(DraftCreateTest, TheReflectLineCreationSetsItsModeOnceAndJournalsIt) {
  user->Start("QARPrtDraftReflectCreateCom");
  EXPECT_EQ(Draft()->GetMode(1), 1);
  const auto lines = Journal();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "draft1.put_Mode 1"), 1);
  user->Cancel();
}

// In the functional context the draft is made by the functional body the user works in and held by
// a functional draft there; made inside the creation, the functional draft is shown after OK.
// Outside a functional body there is none to make, and the user is told so.
TEST_F(DraftCreateTest, AFunctionalDraftIsMadeInTheFunctionalBodyAndShownAfterOK) {
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new TakeBackDressupServices; });
  QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ProductContextStub; });
  // The functional body holds the box's pad, whose faces are drafted.
  QARSpecObject* body = QARAddTestFeature(box.part, "FunctionalBody", "FunctionalBody.1");
  body->InsertChild(box.pad);
  QARIPrtPart_var(box.part)->SetInWorkObject(QARISpecObject_var(body));
  for (const bool inBody : {false, true}) {
    SCOPED_TRACE(inBody ? "in the body" : "outside");
    QARPathElement path(box.part);
    if (inBody) path.AddChildElement(body);
    QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(path);
    auto* creation = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtDraftStandardCreateCom", const_cast<char*>("Functional")));
    ASSERT_NE(creation, nullptr);
    QARCommandSelector::Get().StartCommand(creation);
    if (!inBody) {
      EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtInp15")});
      EXPECT_EQ(body->GetChildren().size(), 1u);
      EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty()) << "the creation ended";
      continue;
    }
    ASSERT_EQ(body->GetChildren().size(), 2u);
    QARSpecObject* functional = body->GetChildren().back().get();
    ASSERT_TRUE(functional->IsSubTypeOf("FunctionalDraft"));
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    QARShowAttr shown = QARNoShow;
    ASSERT_TRUE(SUCCEEDED(QARIGraphicProperties_var(functional)->GetShowAttr(shown)));
    EXPECT_EQ(shown, QARShow);
    user->OK();
    const QARIDraft_var draft(QARIPrtFunctionalDraft_var(functional)->GetDraftFeature());
    ASSERT_TRUE(draft);
    EXPECT_EQ(Labels(draft->GetFaces()), std::vector<std::string>{"Front"});
    EXPECT_EQ(Labels(QARIPrtDraft_var(draft)->GetNeutralElements(1)), std::vector<std::string>{"Bottom"});
    ASSERT_TRUE(SUCCEEDED(QARIGraphicProperties_var(functional)->GetShowAttr(shown)));
    EXPECT_EQ(shown, QARShow);
    ASSERT_FALSE(Journal().empty());
    EXPECT_NE(Journal().front().find("AddNewDraft"), std::string::npos) << Journal().front();
  }
  QARInstallService("QARIPrtFunctionalServices", nullptr);
  QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
}

}  // namespace
