// Edges withdrawn from the variable fillet through the edges field of either panel generation: a
// values table that is open is made again on what the fillet still holds, keeping the values typed
// in it; the options the panel shows are written back into the fillet, journaled only when they
// differ from the fillet's, in a part and in a shape design. Both panels give the same journal,
// and its replay makes the same fillet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "framework/fillet/QARPrtCreateVarFilletEditValuesPanel.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "framework/fillet/QARPrtModifyVarFilletEditValuesCom.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletWithdrawalTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    prt_edit_variable_fillet = 0;
    EdgeFilletCommandTest::TearDown();
  }
  static QARPrtModifyVarFilletEditValuesCom* ValuesCommand() {
    return dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  }
  static int ValuesCommandsRunning() {
    int running = 0;
    for (QARCommand* command : QARCommandSelector::Get().GetRunningCommands())
      if (dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(command)) ++running;
    return running;
  }
  // The rows of the classic values table.
  static int ValuesRows() {
    QARPrtModifyVarFilletEditValuesCom* values = ValuesCommand();
    return values && values->GetValuesPanel() ? values->GetValuesPanel()->GetRowList()->GetLineCount() : -1;
  }
  // The object at position (1-based) in the fillet's edges taken out through the edges field of
  // the panel shown: the widget's remove button, the classic field's list.
  static void WithdrawThroughTheField(QARPrtModifyVarFilletCommand* definition, int position, bool widget) {
    if (widget) {
      QARVidFraDialog* panel = definition->GiveMyVidPanel();
      auto* shown = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget());
      auto* field =
          shown ? dynamic_cast<QARKstVidMultiSelector*>(shown->RetrieveSypNamedObject("EdgeFilletSelector")) : nullptr;
      ASSERT_TRUE(field);
      QARRawCollint rows;
      rows.Append(position);
      ASSERT_TRUE(field->ClickRemoveButton(rows));
      return;
    }
    auto* field = dynamic_cast<QARZVNUISelectorMulti*>(definition->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
    ASSERT_TRUE(field);
    // The list stays open from one withdrawal to the next.
    if (!field->IsListPanelOpen()) {
      ASSERT_TRUE(field->PushBag());
    }
    const int line[] = {position - 1};
    field->GetZVNSelectorList()->SetSelect(line, 1);
    ASSERT_TRUE(field->RemoveSelected());
  }
  static Lines JournalSince(size_t mark) {
    const Lines journal = Journal();
    return mark < journal.size() ? Lines(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()) : Lines{};
  }
};

// Three edges and two points, the table open with the value 6 copied to every point: the edge whose
// vertex point also lies on a staying edge leaves the point in place, the edge of the other point
// takes it along (journaled). Each time one new table replaces the open one, on the points left,
// the value copied in the table stands, and the fillet command takes over again at the table's OK.
// Only the classic panel's fields take the user's actions while the table is open: the widget
// panel, like the view's toolbar, waits for the table to close.
TEST_F(VarFilletWithdrawalTest, AValuesTableOpenDuringAWithdrawalIsMadeAgainOnThePointsLeft) {
  prt_edit_variable_fillet = 1;
  StartVarFillet(false);
  QARScriptedUser user(box.part);
  for (const char* edge : {"Top/Front", "Top/Back", "Top/Left"}) Pick(edge);
  ASSERT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Back", "Top/Left"}));
  ClickPointsField(user, false);
  user.PickCell("vertex", "Top/Front/Left");
  user.PickCell("vertex", "Top/Back/Right");
  QARPrtModifyVarFilletCommand* definition = Definition();
  const QARIEdgeFillet_var fillet = Fillet();
  ASSERT_EQ(fillet->GetVariationPoints().Size(), 2);
  user.Type("RadiusEditor", "6");
  user.Click("EditValuesPanel");
  ASSERT_TRUE(ValuesCommand());
  ASSERT_TRUE(ValuesCommand()->GetValuesPanel()->GetRowList()->SelectLine(1));
  auto* toAll = dynamic_cast<QARDlgPushButton*>(ValuesCommand()->GetValuesPanel()->FindDialog("SetAllPB"));
  ASSERT_TRUE(toAll);
  toAll->Push();
  ASSERT_EQ(fillet->GetPointValueParameter(1)->GetRealValue(), 6.0);
  ASSERT_EQ(ValuesRows(), 2);

  struct Withdrawal {
    int position;
    Lines edgesLeft;
    int pointsLeft;
  };
  for (const Withdrawal& w : {Withdrawal{3, {"Top/Front", "Top/Back"}, 2}, Withdrawal{2, {"Top/Front"}, 1}}) {
    SCOPED_TRACE(w.position);
    const QARPrtModifyVarFilletEditValuesCom* before = ValuesCommand();
    WithdrawThroughTheField(definition, w.position, false);
    QARProcessDelayedDestructions();
    EXPECT_EQ(Labels(fillet->GetEdges()), w.edgesLeft);
    ASSERT_EQ(fillet->GetVariationPoints().Size(), w.pointsLeft);
    EXPECT_EQ(ValuesCommandsRunning(), 1);
    ASSERT_TRUE(ValuesCommand());
    EXPECT_NE(ValuesCommand(), before);
    EXPECT_EQ(ValuesRows(), w.pointsLeft);
    for (int i = 1; i <= w.pointsLeft; ++i) EXPECT_EQ(fillet->GetPointValueParameter(i)->GetRealValue(), 6.0) << i;
  }
  EXPECT_EQ(JournalSince(Journal().size() - 3), (Lines{"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference3)",
                                                        "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge2)",
                                                        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)"}));
  ASSERT_TRUE(ValuesCommand()->PushOKButton());
  ASSERT_EQ(Definition(), definition);
  user.OK();
  ASSERT_FALSE(Definition());
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  QARTestBoxPart fresh;
  const QARIEdgeFillet_var replayed(ReplayedFeature(box.part, fresh));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetEdges().Size(), 1);
  ASSERT_EQ(replayed->GetVariationPoints().Size(), 1);
  EXPECT_EQ(replayed->GetPointValueParameter(1)->GetRealValue(), 6.0);
}

// The panel's propagation, variation law and, in a shape design, trim mode are written back into
// the fillet at a withdrawal: a fillet changed behind the command's back takes them again,
// journaled; one that holds them already journals the withdrawal alone.
TEST_F(VarFilletWithdrawalTest, AWithdrawalWritesThePanelsOptionsBackJournaledOnlyWhenTheyDiffer) {
  struct Case {
    const char* context;
    bool changedBehind;
    bool trimLine;
  };
  const std::vector<Case> cases = {{"PART", true, false}, {"SHAPE", true, true}, {"SHAPE", false, false}};
  for (const Case& c : cases) {
    std::vector<Lines> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.context) + (c.changedBehind ? " changed" : " untouched") +
                   (widget ? " widget" : " classic"));
      Renew();
      ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand", c.context));
      ASSERT_TRUE(Definition());
      QARScriptedUser user(box.part);
      for (const char* edge : {"Top/Front", "Top/Back"}) Pick(edge);
      ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
      const int propagation = Fillet()->GetPropagation();
      const int law = Fillet()->GetVariationLaw();
      const int trim = QARIFillet_var(Fillet().get())->GetTrimSupport();
      if (c.changedBehind) {
        Fillet()->SetPropagation(propagation == 1 ? 0 : 1);
        Fillet()->SetVariationLaw(law == 1 ? 0 : 1);
        QARIFillet_var(Fillet().get())->SetTrimSupport(trim == 1 ? 0 : 1);
      }
      const size_t mark = Journal().size();
      WithdrawThroughTheField(Definition(), 2, widget);
      EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
      EXPECT_EQ(Fillet()->GetPropagation(), propagation);
      EXPECT_EQ(Fillet()->GetVariationLaw(), law);
      // A part design leaves the trim mode to the fillet.
      const int trimAfter = c.changedBehind && !c.trimLine ? (trim == 1 ? 0 : 1) : trim;
      EXPECT_EQ(QARIFillet_var(Fillet().get())->GetTrimSupport(), trimAfter);
      Lines expected{"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)"};
      if (c.changedBehind) {
        expected.push_back("varRadEdgeFillet1.put_EdgePropagation " + std::to_string(propagation == 1 ? 0 : 1));
        expected.push_back("varRadEdgeFillet1.put_FilletVariation " + std::to_string(law == 1 ? 0 : 1));
      }
      if (c.trimLine) expected.push_back("varRadEdgeFillet1.put_FilletTrimSupport " + std::to_string(trim));
      EXPECT_EQ(JournalSince(mark), expected);
      user.OK();
      ASSERT_FALSE(Definition());
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      journals.push_back(Journal());
      QARTestBoxPart fresh;
      const QARIEdgeFillet_var replayed(ReplayedFeature(box.part, fresh));
      ASSERT_TRUE(replayed);
      EXPECT_EQ(replayed->GetEdges().Size(), 1);
      EXPECT_EQ(replayed->GetPropagation(), propagation);
      EXPECT_EQ(replayed->GetVariationLaw(), law);
      EXPECT_EQ(QARIFillet_var(replayed.get())->GetTrimSupport(), trim);
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

}  // namespace
