// The pulling direction of a new draft: given by a neutral plane, picked as an edge, dropped at an
// edit when its element no longer resolves, and restored from the stored default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class DraftPullDirTest : public DraftScenarioTest {
 protected:
  QARPrtDraftModifyCom* StartWithFrontFace() {
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    user->PickCell("face", "Front");
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  static QARDlgCheckButton* Associativity(QARPrtDraftModifyCom* command) {
    auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command);
    QARPrtDraftBothSidesPanel* panel = classic ? classic->GetPanel() : nullptr;
    QARDialog* frame = panel ? panel->FindDialog("PullDirAssociativity") : nullptr;
    return frame ? dynamic_cast<QARDlgCheckButton*>(frame->FindDialog("PullDirAssociativity")) : nullptr;
  }
  // Draft.1 of the front face about the bottom face, pulled along the top face, validated.
  void MakeDraftPulledAlongTheTopFace() {
    StartWithFrontFace();
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    user->Select("PullingDirCont/Editor", "0");
    user->PickCell("face", "Top");
    user->OK();
  }
  QARSpecObject* AddPlane(const char* name, const QARMathPlane& plane) {
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    return QARSceneBuilder::AddPlane(name, set, plane);
  }
};

// A plane picked as first neutral element of a new draft without pulling-direction element
// becomes its pulling direction, as if picked in the pulling-direction field: the direction and
// the element are journaled before the neutral element, and the associativity is checked and
// can be unchecked.
TEST_F(DraftPullDirTest, ANeutralPlaneOfANewDraftBecomesItsPullingDirection) {
  AddPlane("Plane.1", QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  ASSERT_FALSE(Draft()->GetPullingDirectionElement(1));
  user->Select("NeutralCont/Editor", "0");
  const size_t journaled = Journal().size();
  user->Pick("Plane.1");
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft->GetPullingDirectionElement(1));
  const std::vector<std::string> lines = Journal();
  ASSERT_EQ(lines.size(), journaled + 3);
  EXPECT_EQ(lines[journaled].rfind("draft1.SetPullingDirection ", 0), 0u) << lines[journaled];
  EXPECT_EQ(lines[journaled + 1].rfind("draft1.put_PullingDirectionElement ref(", 0), 0u) << lines[journaled + 1];
  EXPECT_EQ(lines[journaled + 2].rfind("draft1.put_NeutralElement ref(", 0), 0u) << lines[journaled + 2];
  QARDlgCheckButton* associativity = Associativity(command);
  ASSERT_TRUE(associativity);
  EXPECT_EQ(associativity->GetState(), QARDlgCheck);
  EXPECT_EQ(associativity->GetSensitivity(), QARDlgEnable);
  user->Cancel();
}

// An edge picked in the pulling-direction field gives its direction: the edge is made a feature
// and becomes the side's element, journaled with the direction.
TEST_F(DraftPullDirTest, AnEdgePickedAsPullingDirectionGivesItsDirection) {
  QARPrtDraftModifyCom* command = StartWithFrontFace();
  ASSERT_TRUE(command);
  user->Select("PullingDirCont/Editor", "0");
  const size_t journaled = Journal().size();
  user->PickCell("edge", "Top/Front");
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft->GetPullingDirectionElement(1));
  QARMathVector direction;
  draft->GetPullingDirection(1, direction);
  EXPECT_NEAR(std::abs(direction.GetX()), 1.0, 1e-9);
  EXPECT_NEAR(direction.GetY(), 0.0, 1e-9);
  EXPECT_NEAR(direction.GetZ(), 0.0, 1e-9);
  const std::vector<std::string> lines = Journal();
  ASSERT_EQ(lines.size(), journaled + 2);
  EXPECT_EQ(lines[journaled].rfind("draft1.SetPullingDirection ", 0), 0u) << lines[journaled];
  EXPECT_EQ(lines[journaled + 1].rfind("draft1.put_PullingDirectionElement ref(", 0), 0u) << lines[journaled + 1];
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// At an edit's opening a pulling-direction face that no longer resolves is taken out of the draft
// and shown as unresolved, and the user is told once.
TEST_F(DraftPullDirTest, AnUnresolvedPullingDirectionFaceIsDroppedAtTheEditsOpening) {
  MakeDraftPulledAlongTheTopFace();
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  QARSpecObject* element = QARSpecObject::From(draft->GetPullingDirectionElement(1).get());
  ASSERT_TRUE(element);
  // The face's support no longer makes it.
  element->SetAttribute("Support", QARBaseUnknown_var(box.sketch));
  const size_t shown = QARShownMessages().size();
  user->Edit("Draft.1");
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(command);
  EXPECT_FALSE(draft->GetPullingDirectionElement(1));
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp19"));
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  ASSERT_TRUE(Associativity(command));
  EXPECT_EQ(Associativity(command)->GetState(), QARDlgUncheck);
  // The field shows what the draft keeps: nothing.
  auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command);
  QARDialog* field = classic && classic->GetPanel() ? classic->GetPanel()->FindDialog("PullingDirCont") : nullptr;
  auto* selector = dynamic_cast<QARZVNUISelectorMulti*>(field);
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->GetFeatureCount(), 0);
  auto* list = dynamic_cast<QARDlgSelectorList*>(field->FindDialog("Editor"));
  ASSERT_TRUE(list);
  QARUnicodeString line;
  list->GetLine(line, 0);
  EXPECT_EQ(line.str(), "No selection");
  user->Cancel();
}

// The stored pulling-direction face of the last draft goes to the next draft as a duplicate of its
// own, so that the two drafts do not share it.
TEST_F(DraftPullDirTest, TheNextDraftGetsADuplicateOfTheStoredPullingDirectionFace) {
  MakeDraftPulledAlongTheTopFace();
  const QARISpecObject_var first = Draft()->GetPullingDirectionElement(1);
  ASSERT_TRUE(first);
  int orientation = 0;
  ASSERT_TRUE(Draft()->GetDefaultPullDirElement(orientation));

  user->Start("QARPrtDraftStandardCreateCom");
  const QARISpecObject_var restored = Draft()->GetPullingDirectionElement(1);
  ASSERT_TRUE(restored);
  EXPECT_NE(restored.get(), first.get());
  QARListValQARISpecObject_var held;
  held.Append(restored);
  EXPECT_EQ(Labels(held), std::vector<std::string>{"Top"});
  user->Cancel();
}

// Every new pulling-direction element starts along the element, or against it under the switch
// that inverts new pulling directions.
TEST_F(DraftPullDirTest, ANewPullingDirectionElementStartsWithTheSwitchsOrientation) {
  const int kept = prt_draft_invert_pulldir;
  for (const int inverted : {0, 1}) {
    SCOPED_TRACE(inverted);
    prt_draft_invert_pulldir = inverted;
    StartWithFrontFace();
    user->Select("PullingDirCont/Editor", "0");
    user->PickCell("face", "Top");
    QARIPrtDraft_var draft = Draft();
    ASSERT_TRUE(draft->GetPullingDirectionElement(1));
    EXPECT_EQ(draft->GetPullingDirectionOrientation(1), inverted ? -1 : 1);
    user->Cancel();
  }
  prt_draft_invert_pulldir = kept;
}

}  // namespace
