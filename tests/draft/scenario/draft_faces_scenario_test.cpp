// The faces to draft as the user builds them with the classic panel: a picked face is added, picked
// again it is taken back, a face of another body or one the draft cannot take is refused with its
// message, the faces pre-selected before the command start it, the clear request of the faces field
// empties the list from the last face to the first, and the choice of selection by neutral.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

class DraftFacesScenario : public DraftScenarioTest {
 protected:
  QARPrtDraftModifyCom* Start() {
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  QARZVNUISelectorMulti* FacesField(QARPrtDraftModifyCom* command) const {
    auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command);
    QARPrtDraftBothSidesPanel* panel = classic ? classic->GetPanel() : nullptr;
    return panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("ElementContMulti")) : nullptr;
  }
  Strings Faces() const { return Labels(QARIDraft_var(Draft())->GetFaces()); }
  static Strings JournalSince(size_t size) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(size, lines.size())), lines.end());
  }
  static size_t CountStartingWith(const Strings& lines, const std::string& head) {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(head, 0) == 0; }));
  }
};

// A face already drafted is taken back when picked again, and a third pick adds it back; each
// change is one journal line on the draft and the panel's list follows the draft.
TEST_F(DraftFacesScenario, PickingADraftedFaceTakesItBackAndPickingItAgainAddsItBack) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* field = FacesField(command);
  ASSERT_TRUE(field);
  user->PickCell("face", "Front");
  user->PickCell("face", "Left");
  EXPECT_EQ(Faces(), (Strings{"Front", "Left"}));
  EXPECT_EQ(field->GetFeatureCount(), 2);

  size_t journaled = Journal().size();
  user->PickCell("face", "Front");
  EXPECT_EQ(Faces(), Strings{"Left"});
  EXPECT_EQ(field->GetFeatureCount(), 1);
  Strings lines = JournalSince(journaled);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("draft1.RemoveFaceToDraft ref(", 0), 0u) << lines[0];

  journaled = Journal().size();
  user->PickCell("face", "Front");
  EXPECT_EQ(Faces(), (Strings{"Left", "Front"}));
  EXPECT_EQ(field->GetFeatureCount(), 2);
  lines = JournalSince(journaled);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("draft1.AddFaceToDraft ref(", 0), 0u) << lines[0];
  EXPECT_TRUE(QARShownMessages().empty());

  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), (Strings{"Left", "Front"}));
}

// A face of another body is refused with "PrtFilletInp7": the draft keeps its faces, nothing is
// journaled, and the next pick of a face of the drafted body works.
TEST_F(DraftFacesScenario, AFaceOfAnotherBodyIsRefusedAndTheNextPickWorks) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  user->PickCell("face", "Front");
  const size_t journaled = Journal().size();
  user->PickCell("face", "Lateral", second.pad->GetName().ConvertToChar());
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtFilletInp7")});
  EXPECT_EQ(Faces(), Strings{"Front"});
  EXPECT_EQ(CountStartingWith(JournalSince(journaled), "draft1.AddFaceToDraft"), 0u);

  user->PickCell("face", "Left");
  EXPECT_EQ(Faces(), (Strings{"Front", "Left"}));
  user->Cancel();
}

// A face the draft cannot take (the pulling direction stands normal to it) is refused with
// "PrtDraftInp15" and taken back: the draft and its field keep the faces they had, and no
// "AddFaceToDraft" is journaled for it.
TEST_F(DraftFacesScenario, AFaceTheDraftCannotTakeIsTakenBackWithItsMessage) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* field = FacesField(command);
  ASSERT_TRUE(field);
  user->PickCell("face", "Front");
  const size_t journaled = Journal().size();
  user->PickCell("face", "Top");
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp15")});
  EXPECT_EQ(Faces(), Strings{"Front"});
  EXPECT_EQ(field->GetFeatureCount(), 1);
  EXPECT_EQ(CountStartingWith(JournalSince(journaled), "draft1.AddFaceToDraft"), 0u);

  user->PickCell("face", "Back");
  EXPECT_EQ(Faces(), (Strings{"Front", "Back"})) << "the next pick is taken";
  user->Cancel();
}

// The faces in the selection when the command starts are the draft's first faces, each journaled,
// and the selection is emptied.
TEST_F(DraftFacesScenario, PreselectedFacesStartTheDraftAndLeaveTheSelectionEmpty) {
  QARPreselectInView(box.pad, "Front");
  QARPreselectInView(box.pad, "Back");
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  EXPECT_EQ(Faces(), (Strings{"Front", "Back"}));
  QARZVNUISelectorMulti* field = FacesField(command);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->GetFeatureCount(), 2);
  EXPECT_EQ(CountStartingWith(Journal(), "draft1.AddFaceToDraft ref("), 2u);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  user->Cancel();
}

// The clear request of the faces field takes every face out of the draft, the last first, one
// journal line each, and leaves the draft's list and the field empty.
TEST_F(DraftFacesScenario, TheClearRequestRemovesTheFacesFromTheLastToTheFirst) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* field = FacesField(command);
  ASSERT_TRUE(field);
  Strings added;
  for (const char* face : {"Front", "Left", "Back"}) {
    const size_t before = Journal().size();
    user->PickCell("face", face);
    const Strings lines = JournalSince(before);
    ASSERT_EQ(lines.size(), 1u);
    added.push_back(lines[0].substr(lines[0].find(' ')));  // " ref(referenceN)"
  }
  const size_t journaled = Journal().size();
  ASSERT_TRUE(field->ChooseRemoveItem());
  EXPECT_TRUE(Faces().empty());
  EXPECT_EQ(field->GetFeatureCount(), 0);
  const Strings lines = JournalSince(journaled);
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "draft1.RemoveFaceToDraft" + added[2 - i]) << i;

  user->PickCell("face", "Left");
  EXPECT_EQ(Faces(), Strings{"Left"}) << "the faces field still takes picks";
  user->Cancel();
}

// With selection by neutral the faces follow from the neutral element: a face picked in the faces
// field is not added; the choice is journaled each way.
TEST_F(DraftFacesScenario, WithSelectionByNeutralAPickedFaceIsNotAdded) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 1);
  EXPECT_EQ(Journal().back(), "draft1.put_MultiselectionMode 1");
  user->PickCell("face", "Bottom");
  ASSERT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Bottom"});

  const size_t journaled = Journal().size();
  user->Select("ElementContMulti/Editor", "0");
  user->PickCell("face", "Front");
  EXPECT_TRUE(Faces().empty());
  EXPECT_EQ(CountStartingWith(JournalSince(journaled), "draft1.AddFaceToDraft"), 0u);
  EXPECT_TRUE(QARShownMessages().empty());

  user->Check("SelectionByNeutral/SelectionByNeutral", false);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 0);
  EXPECT_EQ(Journal().back(), "draft1.put_MultiselectionMode 0");
  user->Cancel();
}

// Switching to selection by neutral while the neutral element is a plane drops that element from
// the draft and from the panel: a plane finds no faces. (The choice is offered while the draft has
// no face of its own.)
TEST_F(DraftFacesScenario, SwitchingToSelectionByNeutralDropsAPlaneNeutral) {
  QARSpecObject* plane = QARSceneBuilder::AddPlane(
      "Plane.1", box.part, QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)));
  ASSERT_TRUE(plane);
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  user->Select("NeutralCont/Editor", "0");
  user->Pick("Plane.1");
  ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 1);

  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  EXPECT_EQ(Draft()->GetSelectionByNeutral(), 1);
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(Journal().back(), "draft1.put_MultiselectionMode 1");
  user->Cancel();
}

}  // namespace
