// The older constant-radius edge fillet command walked as a user drives it: the panel it always
// shows, the options that only some contexts take, the selection read at start, the picks of the
// intersection mode, the propagation of the shape contexts, the edges to keep cleared, the support
// taken away when the last object leaves, the toolbar's setting read when the command starts and
// the object chosen for replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ConstFilletCommandTest.h"
#include "../FunctionalSupportServices.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletWalkTest : public ConstFilletCommandTest {
 protected:
  static QARDlgCombo* PropagationCombo() {
    return dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog("PropagationCombo"));
  }
  static int Count(const Lines& lines, const std::string& what) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(what) != std::string::npos; }));
  }
};

// The command shows its classic panel even where the host asks for the widget panels, and answers
// its resources from its own level down to the definition command's.
TEST_F(ConstFilletWalkTest, TheClassicPanelIsShownWhateverPanelGenerationTheHostAsksFor) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget);
    QARSetVidDisplayRequired(widget);
    Start();
    ASSERT_TRUE(Definition());
    EXPECT_FALSE(Definition()->GiveMyVidPanel());
    ASSERT_TRUE(Definition()->GiveMyPanel());
    EXPECT_EQ(std::string(Definition()->GiveMyPanel()->GetName()), "EdgeFilletPanel");
    const Lines resources = {"QARPrtModifyFilletCommand", "QARPrtModifyEdgeFilletCommand",
                             "QARPrtModifyBaseFilletCommand", "QARPrtModifyDressupFeatureCmd", "QARPrtModifyCmd"};
    for (int level = 0; level < 5; ++level)
      EXPECT_EQ(Definition()->GetResourceFilename(level), resources[static_cast<size_t>(level)]) << level;
    Pick("Top/Front");
    EXPECT_EQ(Objects(), Lines{"Top/Front"});
    QARScriptedUser(box.part).Cancel();
    EXPECT_FALSE(Definition());
  }
}

// The ends relimitation is an option of the shape-design context: in the part context the panel's
// choice reaches nothing, in the shape-design context it is written and journaled.
TEST_F(ConstFilletWalkTest, TheEndsRelimitationIsTakenInTheShapeDesignContextOnly) {
  struct Case {
    const char* context;
    bool taken;
  };
  for (const Case& c : {Case{"PART", false}, Case{"SHAPE", true}}) {
    SCOPED_TRACE(c.context);
    QARMacroJournal::StartRecording();
    ASSERT_TRUE(Start(c.context));
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    const std::string state = State();
    const size_t mark = Journal().size();
    // The part context's panel has no relimitation list: its notification alone is sent there.
    if (c.taken)
      QARScriptedUser(box.part).Select("BoundaryCombo", "1");
    else
      Definition()->GiveMyPanel()->SendNotification(Definition(), new QARPrtUVRelimitationNotification());
    EXPECT_EQ(State(), state);
    EXPECT_EQ(Count(JournalSince(mark), "put_FilletBoundaryRelimitation") > 0, c.taken);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// Two edges and a face selected before the command starts join the fillet in one run, each
// journaled, and the selection is emptied.
TEST_F(ConstFilletWalkTest, APreselectionOfTwoEdgesAndAFaceJoinsTheFilletWithAnEntryEach) {
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(box.pad, "Bottom/Back");
  QARPreselectInView(box.pad, "Left");
  Start();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Bottom/Back", "Left"}));
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Front", "Bottom/Back", "Left"}));
  EXPECT_EQ(Count(Journal(), "AddObjectToFillet"), 3);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// With the blend corners offered and the toolbar selecting intersection edges, a picked edge
// joins as an intersection edge that the fillet builds, in the intersection propagation; a second
// pick of it withdraws nothing, and a picked face is passed over without a word.
TEST_F(ConstFilletWalkTest, InTheIntersectionModeAnEdgeJoinsAsAnIntersectionEdgeAndIsNotWithdrawnByASecondPick) {
  const int kept = prt_blend_corner;
  prt_blend_corner = 1;
  const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
  ASSERT_TRUE(filter);
  filter->SwitchOnIntersectEdgeSelection(2, true);
  ASSERT_TRUE(Start("SHAPE"));
  ASSERT_TRUE(Definition());
  const size_t mark = Journal().size();
  Pick("Top/Front");
  EXPECT_EQ(Fillet()->GetPropagation(), 8);
  ASSERT_GE(Fillet()->GetEdges().Size(), 1);
  EXPECT_TRUE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
  EXPECT_EQ(Count(JournalSince(mark), "AddObjectToFillet"), 1);
  const int held = Fillet()->GetEdges().Size();
  Pick("Top/Front");
  EXPECT_GE(Fillet()->GetEdges().Size(), held);
  EXPECT_EQ(Count(JournalSince(mark), "WithdrawObjectToFillet"), 0);
  const int before = Fillet()->GetEdges().Size();
  Pick("Left");
  EXPECT_EQ(Fillet()->GetEdges().Size(), before);
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
  filter->SwitchOffIntersectEdgeSelection(true);
  prt_blend_corner = kept;
}

// In the shape-design context a propagation change only writes and journals the propagation: the
// objects of an intersection fillet stay, and nothing is said.
TEST_F(ConstFilletWalkTest, InTheShapeDesignContextAPropagationChangeOnlyWritesAndJournalsIt) {
  ASSERT_TRUE(Start("SHAPE"));
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  Pick("Top/Left");
  Fillet()->SetPropagation(8);
  const size_t mark = Journal().size();
  QARScriptedUser(box.part).Select("PropagationCombo", "0");
  EXPECT_EQ(Fillet()->GetPropagation(), 0);
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(JournalSince(mark), Lines{"constRadEdgeFillet1.put_EdgePropagation 1"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// The clear-all of the edges-to-keep field withdraws every edge to keep, one journal entry each in
// their order, and the command stays in the field.
TEST_F(ConstFilletWalkTest, ClearingTheEdgesToKeepWithdrawsEachWithItsOwnEntry) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  Pick("Top/Back");
  ASSERT_EQ(KeepEdges(), (Lines{"Top/Left", "Top/Back"}));
  const size_t mark = Journal().size();
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(KeepEdges(), Lines{});
  EXPECT_EQ(JournalSince(mark), (Lines{"constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference2)",
                                       "constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)"}));
  EXPECT_EQ(State(), "KeepEdgeState");
  EXPECT_EQ(Objects(), Lines{"Top/Front"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// In the shape-design context, the last object picked again leaves the fillet without support
// and empties the support field.
TEST_F(ConstFilletWalkTest, TheLastObjectLeavingTakesTheSupportAway) {
  ASSERT_TRUE(Start("SHAPE"));
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  ASSERT_TRUE(ShownSupportOf(Definition(), false));
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{});
  EXPECT_FALSE(ShownSupportOf(Definition(), false));
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The toolbar's intersect-edge setting read when the command starts gives the propagation list:
// the intersection selection shows the intersection propagation, the C1 one the tangency, both
// with the list closed; without either the list stays open.
TEST_F(ConstFilletWalkTest, TheToolbarsSettingAtStartChoosesThePropagationShownAndClosesTheList) {
  struct Case {
    int setting;  // 0 none, 1 intersection edges, 2 C1 intersection edges
    int line;
    bool usable;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 2, false}, Case{2, 0, false}}) {
    SCOPED_TRACE(c.setting);
    Renew();
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    ASSERT_TRUE(filter);
    if (c.setting == 1) filter->SwitchOnIntersectEdgeSelection(2, true);
    if (c.setting == 2) filter->SwitchOnC1IntersectEdgeSelection(2, true);
    ASSERT_TRUE(Start("SHAPE"));
    ASSERT_TRUE(Definition());
    ASSERT_TRUE(PropagationCombo());
    EXPECT_EQ(PropagationCombo()->GetSelect(), c.line);
    EXPECT_EQ(PropagationCombo()->GetSensitivity() == QARDlgEnable, c.usable);
    QARScriptedUser(box.part).Cancel();
    filter->SwitchOffIntersectEdgeSelection(true);
    filter->SwitchOffC1IntersectEdgeSelection(true);
  }
}

// An object chosen for replacement in the objects field leaves the fillet, journaled, when the
// next edge is picked, and that edge takes its place.
TEST_F(ConstFilletWalkTest, AnObjectChosenForReplacementLeavesWhenTheNextEdgeIsPicked) {
  Start();
  Pick("Top/Front");
  Pick("Top/Left");
  auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
  ASSERT_TRUE(field);
  ASSERT_TRUE(field->PushBag());
  const int first[] = {0};
  field->GetZVNSelectorList()->SetSelect(first, 1);
  ASSERT_TRUE(field->ReplaceSelected());
  QARScriptedUser(box.part).Click("ObjectFrameMulti");
  const size_t mark = Journal().size();
  Pick("Top/Back");
  EXPECT_EQ(Objects(), (Lines{"Top/Left", "Top/Back"}));
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Left", "Top/Back"}));
  const Lines written = JournalSince(mark);
  EXPECT_EQ(Count(written, "WithdrawObjectToFillet ref(reference1)"), 1);
  EXPECT_EQ(Count(written, "AddObjectToFillet"), 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

}  // namespace
