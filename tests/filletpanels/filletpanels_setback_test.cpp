// The corner setback command as the edge fillet and chamfer commands start it: the corners chosen
// in its table or by their dimensions, the current corner's distance applied to every corner or to
// the selected ones through the stack command's application, the journal of what it wrote, and
// OK and Cancel.
#include <string>
#include <vector>

#include "SetBackCommandFixture.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "qar/dlgmultilist.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARUserGestures.h"

namespace {

class SetBackCommandTest : public SetBackCommandFixture {
 protected:
  void SetUp() override {
    SetBackCommandFixture::SetUp();
    saved = prt_create_by_vertex;
    prt_create_by_vertex = 1;
  }
  void TearDown() override {
    SetBackCommandFixture::TearDown();
    prt_create_by_vertex = saved;
  }
  QARDlgMultiList* List() const { return command->GetSetBackPanel()->GetRowList(); }
  void Push(const char* button) const {
    auto* pushButton = dynamic_cast<QARDlgPushButton*>(command->GetSetBackPanel()->FindDialog(button));
    ASSERT_NE(pushButton, nullptr) << button;
    pushButton->Push();
  }
  int saved = 0;
};

TEST_F(SetBackCommandTest, ApplyToAllWritesTheCurrentDistanceIntoEveryCornerAndJournalsEachWrite) {
  struct Case {
    bool chamferOwner;
    int line;  // of the current corner
    Values expected;
  };
  for (const Case& c : std::vector<Case>{{false, 1, {2, 2, 2, 2, 2}}, {true, 0, {1, 1}}}) {
    const QARISpecObject_var feature = c.chamferOwner ? chamfer : fillet;
    Start(feature, c.chamferOwner ? "ChamferCom" : "FilletCom");
    EXPECT_STREQ(command->GetCurrentStateName(), "EditCornerSetbackValues");
    ASSERT_TRUE(List()->SelectLine(c.line));
    QARMacroJournal::StartRecording();
    const size_t journaled = QARMacroJournal::GetLines().size();
    Push("SetAllPB");
    EXPECT_EQ(Distances(feature), c.expected);
    // Every corner but the current one was written, without a row list: their own positions.
    std::vector<int> written;
    for (int i = 1; i <= static_cast<int>(c.expected.size()); ++i)
      if (i != c.line + 1) written.push_back(i);
    EXPECT_EQ(command->GetAppliedTargetIndexes(), written);
    // Each write is journaled as a value typed in the table would be, so that a macro replays it.
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    ASSERT_EQ(lines.size() - journaled, written.size());
    for (size_t i = journaled; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].substr(lines[i].find('.')), ".put_Value " + std::to_string(static_cast<int>(c.expected[0])));
    ASSERT_TRUE(command->PushOKButton());
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_EQ(Distances(feature), c.expected);
    command = nullptr;
    QARProcessDelayedDestructions();
  }
}

TEST_F(SetBackCommandTest, ApplyToSelectedWritesOnlyTheSelectedRowsFromTheCurrentOne) {
  Start(fillet, "FilletCom");
  ASSERT_TRUE(List()->SelectLine(2));          // row 3, 3 mm, current
  ASSERT_TRUE(List()->AddLineToSelection(4));  // row 5
  Push("SetSelectedPB");
  EXPECT_EQ(Distances(fillet), (Values{1, 2, 3, 1, 3}));
  EXPECT_EQ(command->GetAppliedTargetIndexes(), std::vector<int>{5});
  EXPECT_EQ(List()->GetColumnItem(2, 4).str(), "3mm");
  // The application's data are gone after each apply: a second run has nothing to write.
  EXPECT_EQ(QARIApplyQvoParmToMultiple_var(static_cast<QARBaseUnknown*>(command))->ExecuteApplyToMultipleAlgorithm(),
            E_FAIL);
}

TEST_F(SetBackCommandTest, CancelGivesBackTheDistancesTheCommandStartedWith) {
  Start(fillet, "FilletCom");
  ASSERT_TRUE(List()->SelectLine(2));
  Push("SetAllPB");
  ASSERT_EQ(Distances(fillet), (Values{3, 3, 3, 3, 3}));
  ASSERT_TRUE(command->PushCancelButton());
  EXPECT_EQ(Distances(fillet), (Values{1, 2, 3, 1, 2}));
}

TEST_F(SetBackCommandTest, TargetsAreWrittenAndNamedOnlyAsSetbacks) {
  Start(fillet, "FilletCom");
  const QARListValQARIQvoParm_var corners = Corners(fillet);
  QARUnicodeString name("unchanged");
  EXPECT_EQ(command->GetDisplayNameOfFeature(QARBaseUnknown_var(corners[4].get()), name), S_OK);
  EXPECT_EQ(name.str(), "Blend.2/SetBack.2.1");
  name = QARUnicodeString("unchanged");
  EXPECT_EQ(command->GetDisplayNameOfFeature(QARBaseUnknown_var(fillet.get()), name), E_INVALIDARG);
  EXPECT_EQ(name.str(), "unchanged");
  // A parameter that is no setback's distance is refused and keeps its value.
  QARBaseUnknown_var loose = QARBaseUnknown_var::Adopt(QARCreateParameter("Loose", QARParmLength, 4.0));
  EXPECT_EQ(command->ModifyParmOfTargetFeature(loose, 1, QARIQvoParm_var(loose), 9.0), E_FAIL);
  EXPECT_EQ(QARIQvoParm_var(loose)->GetRealValue(), 4.0);
}

TEST_F(SetBackCommandTest, ClickedCornersHighlightTheirDimensionsAndAPickedDimensionSelectsItsCorner) {
  Start(fillet, "FilletCom");
  ASSERT_TRUE(List()->SelectLine(0));
  ASSERT_TRUE(List()->AddLineToSelection(3));
  ASSERT_EQ(command->GetHighlightedDimensions().Size(), 2);
  QARHSO* hso = command->GetHSO();
  ASSERT_NE(hso, nullptr);
  EXPECT_EQ(hso->GetSize(), 2);
  // The dimension of row 4 picked in the view selects row 4 alone.
  auto* picked = dynamic_cast<QARPathElement*>(command->GetHighlightedDimensions()[2].get());
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(QARPickInTree(QARSpecObject::From(picked->GetLeafElement())), command->GetDimensionAgent());
  EXPECT_EQ(command->GetSetBackPanel()->GetCurrentRow(), 4);
  EXPECT_EQ(hso->GetSize(), 1);
}

TEST_F(SetBackCommandTest, TheDimensionsTheCommandHighlightedLeaveTheHighlightWhenItEnds) {
  const struct {
    const char* name;
    bool picked;  // a dimension picked in the view rather than corners clicked in the table
    bool ok;
  } cases[] = {{"corners, OK", false, true},
               {"corners, Cancel", false, false},
               {"picked, OK", true, true},
               {"picked, Cancel", true, false}};
  for (const auto& c : cases) {
    Start(fillet, "FilletCom");
    ASSERT_TRUE(List()->SelectLine(0)) << c.name;
    ASSERT_TRUE(List()->AddLineToSelection(3)) << c.name;
    if (c.picked) {
      auto* dimension = dynamic_cast<QARPathElement*>(command->GetHighlightedDimensions()[2].get());
      ASSERT_TRUE(dimension) << c.name;
      QARPickInTree(QARSpecObject::From(dimension->GetLeafElement()));
    }
    QARHSO* hso = command->GetHSO();
    ASSERT_EQ(hso->GetSize(), c.picked ? 1 : 2) << c.name;
    ASSERT_TRUE(c.ok ? command->PushOKButton() : command->PushCancelButton()) << c.name;
    EXPECT_EQ(hso->GetSize(), 0) << c.name;
  }
}

// Dimensions highlighted before the command starts select their corners; other highlighted
// objects are dropped from the highlight.
TEST_F(SetBackCommandTest, DimensionsHighlightedBeforeTheStartSelectTheirCorners) {
  const QARIDimProvider_var provider(box.part);
  ASSERT_TRUE(provider);
  const QARListValQARIQvoParm_var corners = Corners(fillet);
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  for (int row : {2, 5}) {
    QARPathElement* dimension = nullptr;
    ASSERT_EQ(provider->GetDimension(fillet, corners[row], &dimension), S_OK);
    hso->AddElement(dimension);
    dimension->Release();
  }
  QARPathElement* pad = QARPickPathOfFeature(box.pad);
  hso->AddElement(pad);
  pad->Release();
  Start(fillet, "FilletCom");
  int lines[5] = {};
  ASSERT_EQ(List()->GetSelect(lines, 5), 2);
  EXPECT_EQ(lines[0], 1);
  EXPECT_EQ(lines[1], 4);
  EXPECT_EQ(hso->GetSize(), 2);
}

// OK updates the blend the command edits, in either panel: a blend whose update fails keeps the
// command open on it, and the next OK ends it.
TEST_F(SetBackCommandTest, OKUpdatesTheEditedBlendAndAFailedUpdateKeepsTheCommandOpenOnIt) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSetVidDisplayRequired(widget);
    Start(fillet, "FilletCom");
    const QARISpecObject_var blend = QARIEdgeFillet_var(fillet)->GetBlends()[1];
    QARSpecObject::From(blend.get())->NotifyModified();
    QARMfUpdateControl::FailNextUpdates(blend.get(), QARUnicodeString("no corner"));
    command->PushOKButton();
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_EQ(command->GiveMyFeature().get(), blend.get());
    EXPECT_TRUE(command->PushOKButton());
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_TRUE(QARSpecObject::From(blend.get())->IsUpToDate());
    command = nullptr;
    QARProcessDelayedDestructions();
  }
  QARSetVidDisplayRequired(false);
}

// Made by its class name with nothing to edit, the command ends at once and leaves the part as it was.
TEST_F(SetBackCommandTest, WithoutABlendTheCommandEndsAtOnce) {
  command = dynamic_cast<QARPrtModifySetBackCom*>(QARClassDictionary::Get().CreateByName("QARPrtModifySetBackCom"));
  ASSERT_NE(command, nullptr);
  QARCommandSelector::Get().StartCommand(command);
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_EQ(Distances(fillet), (Values{1, 2, 3, 1, 2}));
  command = nullptr;
}

}  // namespace
