// Editing a draft through the classic panel: the draft's elements shown and changed, OK keeps
// the change with its journal, Cancel gives the draft back as it was.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "testkit/QARTestParts.h"

namespace {

class DraftEditTest : public DraftScenarioTest {
 protected:
  // A draft of the front face about the bottom, validated.
  void MakeDraft() {
    MakeFrontDraft();
    ASSERT_EQ(Drafts().size(), 1u);
  }
};

TEST_F(DraftEditTest, AFacePickedInTheEditedDraftIsKeptByOK) {
  MakeDraft();
  const size_t journaled = Journal().size();
  user->Edit("Draft.1");
  user->Select("ElementContMulti/Editor", "0");
  user->PickCell("face", "Back");
  user->OK();
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), (std::vector<std::string>{"Front", "Back"}));
  ASSERT_GT(Journal().size(), journaled);
  EXPECT_EQ(Journal().back().rfind("draft1.AddFaceToDraft ref(", 0), 0u);
  EXPECT_TRUE(QARShownMessages().empty());
}

TEST_F(DraftEditTest, CancelGivesTheEditedDraftBackAsItWas) {
  MakeDraft();
  const std::string before = QARModelFingerprint(box.part);
  user->Edit("Draft.1");
  user->Select("ElementContMulti/Editor", "0");
  user->PickCell("face", "Back");
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Top");
  user->Select("NeutralPropagationCombo", (Draft()->GetNeutralPropagation(1) == 0) ? "1" : "0");
  user->Cancel();
  EXPECT_EQ(Drafts().size(), 1u);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A draft made in the volume context is a volume, and its edit opens in the volume context, whose
// panel shows the reference element above the angle. A contextual volume draft hides its inputs
// and is seen through while its edit runs; Cancel shows them again.
TEST_F(DraftEditTest, AVolumeDraftIsEditedInTheVolumeContextWithItsInputsHidden) {
  auto* creation = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtDraftStandardCreateCom", const_cast<char*>("Volume")));
  ASSERT_NE(creation, nullptr);
  QARCommandSelector::Get().StartCommand(creation);
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  // The draft works on a surface of a geometrical set, in context.
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");
  QARSpecObject* input = QARAddTestFeature(set, "GSMFeature", "Surface.1");
  QARSpecObject* draft = Drafts().front();
  draft->SetAttribute("Contextual", 1);
  draft->SetAttribute("InputKind", QARInputKindModification);
  draft->SetAttribute("Inputs", QARSpecObjectList{QARSpecObject_var(input)});
  auto shown = [](QARSpecObject* feature) {
    QARShowAttr attr = QARShow;
    QARIGraphicProperties_var(feature)->GetShowAttr(attr);
    return attr;
  };
  ASSERT_EQ(shown(input), QARShow);
  user->Edit("Draft.1");
  QARPrtDialDraftModifyCom* command = nullptr;
  for (QARCommand* c = QARCommandSelector::Get().GetInnermostCommand(); c && !command; c = c->GetFather())
    command = dynamic_cast<QARPrtDialDraftModifyCom*>(c);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetContextType(), 4);
  EXPECT_NE(command->GetPanel()->FindDialog("ReferenceElement"), nullptr);
  EXPECT_EQ(shown(input), QARNoShow);
  user->Cancel();
  EXPECT_EQ(shown(input), QARShow);
  EXPECT_EQ(Drafts().size(), 1u);
}

}  // namespace
