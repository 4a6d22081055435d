// The list panels of the classic draft panel's fields: removing entries takes them out of the
// draft, the one entry chosen for replacement is what the next pick replaces, and closing the
// panel forgets that choice.
#include <gtest/gtest.h>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/zvnselector.h"

namespace {

class DraftListsTest : public DraftScenarioTest {
 protected:
  // The standard creation with the front, left and back faces, the bottom face as neutral element
  // and the top and right faces as limiting elements.
  QARPrtDraftModifyCom* Define() {
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    for (const char* face : {"Front", "Left", "Back"}) user->PickCell("face", face);
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    user->Select("LimitingSelectorList/Editor", "0");
    user->PickCell("face", "Top");
    user->PickCell("face", "Right");
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  QARZVNUISelectorMulti* Field(QARPrtDraftModifyCom* command, const char* name) const {
    auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command);
    QARPrtDraftBothSidesPanel* panel = classic ? classic->GetPanel() : nullptr;
    return panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(name)) : nullptr;
  }
  // Opens the field's list panel and selects the lines (0-based).
  static void SelectLines(QARZVNUISelectorMulti* field, std::vector<int> lines) {
    ASSERT_TRUE(field->PushBag());
    field->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()));
  }
  std::vector<std::string> Limiting() const {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    Draft()->GetLimitingElements(elements, orientations);
    return Labels(elements);
  }
  std::vector<std::string> Faces() const { return Labels(QARIDraft_var(Draft())->GetFaces()); }
  // The journal lines written since size lines were.
  static std::vector<std::string> JournalSince(size_t size) {
    const std::vector<std::string> lines = Journal();
    return std::vector<std::string>(lines.begin() + static_cast<long>(size), lines.end());
  }
};

// The entries removed from each field's list go from the draft, the last first, and the panel
// shows what is left.
TEST_F(DraftListsTest, RemovingEntriesOfAListTakesThemOutOfTheDraft) {
  QARPrtDraftModifyCom* command = Define();
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* faces = Field(command, "ElementContMulti");
  ASSERT_TRUE(faces);
  ASSERT_EQ(faces->GetFeatureCount(), 3);
  SelectLines(faces, {0, 2});
  size_t journaled = Journal().size();
  ASSERT_TRUE(faces->RemoveSelected());
  EXPECT_EQ(Faces(), std::vector<std::string>{"Left"});
  EXPECT_EQ(faces->GetFeatureCount(), 1);
  const std::vector<std::string> removedFaces = JournalSince(journaled);
  ASSERT_EQ(removedFaces.size(), 2u);
  EXPECT_EQ(removedFaces[0].rfind("draft1.RemoveFaceToDraft ref(", 0), 0u);
  EXPECT_NE(removedFaces[0], removedFaces[1]) << "each face once, the back face first";

  QARZVNUISelectorMulti* limiting = Field(command, "LimitingSelectorList");
  ASSERT_TRUE(limiting);
  SelectLines(limiting, {0});
  ASSERT_TRUE(limiting->RemoveSelected());
  EXPECT_EQ(Limiting(), std::vector<std::string>{"Right"});
  EXPECT_EQ(command->GetLimitingArrows().size(), 1u);

  QARZVNUISelectorMulti* neutral = Field(command, "NeutralCont");
  ASSERT_TRUE(neutral);
  SelectLines(neutral, {0});
  ASSERT_TRUE(neutral->RemoveSelected());
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  user->Cancel();
}

// One entry chosen for replacement gives way to the next pick; two chosen, or a closed list
// panel, leave the next pick to add.
TEST_F(DraftListsTest, TheOneEntryChosenForReplacementGivesWayToTheNextPick) {
  struct Case {
    std::vector<int> lines;
    bool close;
    std::vector<std::string> faces;
    std::vector<std::string> limiting;
  };
  for (const Case& c : {Case{{1}, false, {"Front", "Back", "Right"}, {"Top", "Left"}},
                        Case{{0, 1}, false, {"Front", "Left", "Back", "Right"}, {"Top", "Right", "Left"}},
                        Case{{1}, true, {"Front", "Left", "Back", "Right"}, {"Top", "Right", "Left"}}}) {
    SCOPED_TRACE(c.lines.size() * 10 + c.close);
    QARPrtDraftModifyCom* command = Define();
    ASSERT_TRUE(command);
    for (const char* name : {"ElementContMulti", "LimitingSelectorList"}) {
      QARZVNUISelectorMulti* field = Field(command, name);
      ASSERT_TRUE(field);
      SelectLines(field, c.lines);
      ASSERT_TRUE(field->ReplaceSelected());
      if (c.close) {
        ASSERT_TRUE(field->PushClose());
      }
    }
    user->Select("ElementContMulti/Editor", "0");
    user->PickCell("face", "Right");
    EXPECT_EQ(Faces(), c.faces);
    user->Select("LimitingSelectorList/Editor", "0");
    user->PickCell("face", "Left");
    EXPECT_EQ(Limiting(), c.limiting);
    EXPECT_EQ(command->GetLimitingArrows().size(), c.limiting.size());
    user->Cancel();
  }
}

// The selection focus goes back to the faces field after a face is refused and after a face is
// removed from its list, away from the field the user used last.
TEST_F(DraftListsTest, TheFacesFieldTakesTheFocusAfterARefusedAndARemovedFace) {
  QARPrtDraftModifyCom* command = Define();
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* faces = Field(command, "ElementContMulti");
  QARZVNUISelectorMulti* limiting = Field(command, "LimitingSelectorList");
  ASSERT_TRUE(faces && limiting);
  auto focusOnLimiting = [&] {
    faces->ClearSelect();
    limiting->SetSelect();
  };
  focusOnLimiting();
  SelectLines(faces, {1});
  ASSERT_TRUE(faces->RemoveSelected());
  EXPECT_EQ(Faces(), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_TRUE(faces->IsSelected());
  EXPECT_FALSE(limiting->IsSelected());
  ASSERT_TRUE(faces->PushClose());

  user->Select("ElementContMulti/Editor", "0");
  focusOnLimiting();
  user->PickCell("face", "Top");  // the pulling direction stands normal to it
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp15"));
  EXPECT_TRUE(faces->IsSelected());
  EXPECT_FALSE(limiting->IsSelected());
  user->Cancel();
}

// A click in a field of the classic draft panel gives that field the selection focus, and takes
// it from every other field.
TEST_F(DraftListsTest, AClickInAFieldGivesItTheFocusAlone) {
  QARPrtDraftModifyCom* command = Define();
  ASSERT_TRUE(command);
  const std::vector<std::string> fields = {"ElementContMulti", "NeutralCont", "PullingDirCont", "PartingCont",
                                           "LimitingSelectorList"};
  for (const std::string& clicked : fields) {
    user->Select(clicked + "/Editor", "0");
    for (const std::string& field : fields) {
      QARZVNUISelectorMulti* selector = Field(command, field.c_str());
      ASSERT_TRUE(selector) << field;
      EXPECT_EQ(selector->IsSelected(), field == clicked) << clicked << " clicked, " << field;
    }
  }
  user->Cancel();
}

}  // namespace
