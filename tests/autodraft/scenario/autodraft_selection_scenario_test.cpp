// The automatic draft's elements as the user picks them: functional faces added, taken back and
// replaced through a mark, a field cleared from its selector, the parting element set, replaced and
// taken back, and faces that cannot be functional refused without a word.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/features/geometricelements.h"
#include "qar/guimenus.h"
#include "qar/records.h"
#include "qar/selection.h"

namespace {

using Strings = std::vector<std::string>;

class AutoDraftSelectionScenario : public AutoDraftScenario, public testing::WithParamInterface<bool> {
 protected:
  // The command with the direction picked and Front and Back as functional faces, in their field.
  void StartWithTwoFaces() {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    PickFace("Top");
    ASSERT_NO_FATAL_FAILURE(Choose(AutoDraftField::Faces));
    PickFace("Front");
    PickFace("Back");
    ASSERT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"}));
  }
  // The labels of the box's faces the highlighted set designates.
  static std::set<std::string> Highlighted() {
    std::set<std::string> labels;
    QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; highlighted && i <= highlighted->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(highlighted->GetElement(i));
      const QARIBRepAccess_var access(path ? path->GetLeafElement() : highlighted->GetElement(i));
      if (QARCell* cell = access ? access->GetCell() : nullptr) labels.insert(cell->GetLabel());
    }
    return labels;
  }
  // What a selector's clear request sends the command.
  void ClearRequest() { command->SendNotification(command, new QARZVNUISelectorRemoveNotification); }
};

// A face marked for replacement is taken out by the next face picked in the field, and that pick
// is then treated as any other: added, or taken back when it already was a functional face. A
// move to another field in between forgets the mark.
TEST_P(AutoDraftSelectionScenario, AMarkedFaceGivesWayToTheNextPick) {
  struct Case {
    const char* name;
    const char* pick;
    bool switchFieldsFirst;
    std::vector<std::string> faces;
  };
  const Case cases[] = {{"a new face", "Left", false, {"Back", "Left"}},
                        {"the marked face itself", "Front", false, {"Back", "Front"}},
                        {"the other functional face", "Back", false, {}},
                        {"after a move to another field", "Left", true, {"Front", "Back", "Left"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartWithTwoFaces());
    ASSERT_NO_FATAL_FAILURE(MarkForReplace(0));
    EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"})) << "a mark alone changes nothing";
    if (c.switchFieldsFirst) {
      Choose(AutoDraftField::Parting);
      Choose(AutoDraftField::Faces);
    }
    PickFace(c.pick);
    EXPECT_EQ(FaceLabels(), c.faces);
    PickFace("Right");
    EXPECT_EQ(FaceLabels().back(), "Right") << "the mark was used once";
    user->Cancel();
  }
}

// A clear request from a selector empties the field the command is in, and only that field; the
// colours of what was cleared go, and OK follows what is left.
TEST_P(AutoDraftSelectionScenario, AClearRequestEmptiesTheCurrentField) {
  ASSERT_NO_FATAL_FAILURE(StartWithTwoFaces());
  Choose(AutoDraftField::Parting);
  PickFace("Bottom");
  if (Widget())
    user->Click("RemoveBtn");
  else
    user->Select("ModeCombo", "1");
  EXPECT_TRUE(OkEnabled());

  Choose(AutoDraftField::Faces);
  ClearRequest();
  EXPECT_TRUE(FaceLabels().empty());
  EXPECT_EQ(PartingLabel(), "Bottom");
  EXPECT_EQ(ColourOf("Front"), kNoColour);
  EXPECT_EQ(ColourOf("Back"), kNoColour);
  if (!Widget()) {
    EXPECT_EQ(command->GetPanel()->GetFuncSurfSelector()->GetFeatureCount(), 0);
  }
  EXPECT_STREQ(command->GetCurrentStateName(), "FuncSurfState");

  PickFace("Left");
  Choose(AutoDraftField::Parting);
  ClearRequest();
  EXPECT_EQ(PartingLabel(), "");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Left"}));
  EXPECT_EQ(ColourOf("Bottom"), kNoColour);
  EXPECT_FALSE(OkEnabled()) << "removing material needs the parting element";
  if (!Widget()) {
    EXPECT_FALSE(command->GetPanel()->GetPartElemSelector()->GetShownElement());
  }
  EXPECT_STREQ(command->GetCurrentStateName(), "PartingState");
  user->Cancel();
}

// The parting element: a pick sets it, another pick replaces it, a pick of the same element takes
// it back.
TEST_P(AutoDraftSelectionScenario, ThePartingElementIsSetReplacedAndTakenBack) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  Choose(AutoDraftField::Parting);
  for (const auto& [pick, parting] :
       {std::pair{"Bottom", "Bottom"}, std::pair{"Left", "Left"}, std::pair{"Left", ""}, std::pair{"Right", "Right"}}) {
    PickFace(pick);
    EXPECT_EQ(PartingLabel(), parting) << "after " << pick;
    if (!Widget()) {
      QARISpecObject_var element;
      Draft()->GetPartingElement(element);
      EXPECT_EQ(command->GetPanel()->GetPartElemSelector()->GetShownElement(), element.get());
    }
  }
  user->Cancel();
}

// Each face picked in the functional-faces field stays highlighted; picking it again takes its
// highlight away, and the other faces keep theirs.
TEST_P(AutoDraftSelectionScenario, ThePickedFacesStayHighlighted) {
  ASSERT_NO_FATAL_FAILURE(StartWithTwoFaces());
  EXPECT_EQ(Highlighted(), (std::set<std::string>{"Back", "Front"}));
  PickFace("Front");
  EXPECT_EQ(FaceLabels(), Strings{"Back"});
  EXPECT_EQ(Highlighted().count("Front"), 0u) << "taken back, no longer highlighted";
  PickFace("Left");
  EXPECT_EQ(Highlighted().count("Left"), 1u);
  EXPECT_EQ(Highlighted().count("Front"), 0u);
  user->Cancel();
}

// In a creation the current selection gives the parting element as the user enters its field; an
// edit does not take it.
TEST_P(AutoDraftSelectionScenario, ACreationTakesTheCurrentSelectionAsPartingElement) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edit" : "creation");
    if (edit) {
      ASSERT_NO_FATAL_FAILURE(EditNewDraft(GetParam()));
    } else {
      ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    }
    QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Bottom"));
    QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
    Choose(AutoDraftField::Parting);
    EXPECT_EQ(PartingLabel(), edit ? "" : "Bottom");
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    user->Cancel();
    if (QARIPrtAutoDraft_var left = Draft()) box.body->RemoveChild(QARSpecObject::From(left.get()));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    QARProcessDelayedDestructions();
  }
}

// A removal asked for the parting field takes nothing away: the parting element has its own clear
// request. The answer says nothing was removed.
TEST_P(AutoDraftSelectionScenario, ARemovalAskedForThePartingFieldTakesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartWithTwoFaces());
  Choose(AutoDraftField::Parting);
  PickFace("Bottom");
  QARISpecObject_var parting;
  Draft()->GetPartingElement(parting);
  ASSERT_TRUE(parting);
  EXPECT_EQ(command->RemoveFieldElement(parting, PartingElementField), E_FAIL);
  EXPECT_EQ(PartingLabel(), "Bottom");
  EXPECT_EQ(ColourOf("Bottom"), kPartingColour) << "its colour is shown again";
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"}));
  user->Cancel();
}

// Only what the draft takes for a face becomes a functional face: a surface picked in the tree is
// not taken, without a message.
TEST_P(AutoDraftSelectionScenario, WhatTheDraftDoesNotTakeForAFaceIsNotTaken) {
  QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  ASSERT_NO_FATAL_FAILURE(StartWithTwoFaces());
  user->Pick("Surface.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, AutoDraftSelectionScenario, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
