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
#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/mmui.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

// The object at position (1-based) in the fillet's edges taken out through the edges field of the
// panel shown: the widget's remove button, the classic field's list.
void WithdrawThroughTheField(QARMMUIPanelStateCmd* definition, int position, bool widget) {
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

// OK pressed, the command ended with no error shown; the fillet that the session's journal
// replays on a fresh box, which holds the one edge left.
QARIEdgeFillet_var OKAndReplay(QARSpecObject* part, QARTestBoxPart& fresh) {
  QARScriptedUser(part).OK();
  EXPECT_FALSE(QARPrtModifyCmd::GetCurrent());
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
  const QARIEdgeFillet_var replayed(ReplayedFeature(part, fresh));
  EXPECT_TRUE(replayed && replayed->GetEdges().Size() == 1);
  return replayed;
}

// A context, and whether the fillet's options are changed behind the command's back before the
// withdrawal.
struct OptionsCase {
  const char* context;
  bool changedBehind;
};
const std::vector<OptionsCase> kOptionsCases = {{"PART", true}, {"SHAPE", true}, {"SHAPE", false}};

// The propagation and trim mode a fillet is given behind the command's back, and those it had.
struct Options {
  int propagation;
  int trim;
};
Options ChangeBehind(const QARIEdgeFillet_var& fillet) {
  const Options had{fillet->GetPropagation(), QARIFillet_var(fillet.get())->GetTrimSupport()};
  fillet->SetPropagation(had.propagation == 1 ? 0 : 1);
  QARIFillet_var(fillet.get())->SetTrimSupport(had.trim == 1 ? 0 : 1);
  return had;
}

// What a withdrawal journals after the withdrawal lines: the propagation and, in a shape design,
// the trim mode written back when they were changed behind the command's back.
// The propagation is journaled at every withdrawal, the trim mode when the fillet had another.
Lines WrittenBack(const char* fillet, const OptionsCase& c, const Options& had) {
  Lines lines{std::string(fillet) + ".put_EdgePropagation " + std::to_string(had.propagation == 0 ? 1 : 0)};
  if (c.changedBehind && std::string(c.context) == "SHAPE")
    lines.push_back(std::string(fillet) + ".put_FilletTrimSupport " + std::to_string(had.trim));
  return lines;
}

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
  // Each withdrawal writes the panel's propagation and law back, journaled.
  EXPECT_EQ(
      JournalSince(Journal().size() - 7),
      (Lines{"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference3)", "varRadEdgeFillet1.put_EdgePropagation 1",
             "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge3)",
             "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)", "varRadEdgeFillet1.put_EdgePropagation 1",
             "varRadEdgeFillet1.put_FilletVariation 1"}));
  ASSERT_TRUE(ValuesCommand()->PushOKButton());
  ASSERT_EQ(Definition(), definition);
  QARTestBoxPart fresh;
  const QARIEdgeFillet_var replayed = OKAndReplay(box.part, fresh);
  ASSERT_TRUE(replayed);
  ASSERT_EQ(replayed->GetVariationPoints().Size(), 1);
  EXPECT_EQ(replayed->GetPointValueParameter(1)->GetRealValue(), 6.0);
}

// A blend on an edge withdrawn through the edges field goes with the edge, journaled before it, in
// the variable and in the older constant-radius command alike; the replay makes no blend.
TEST_F(VarFilletWithdrawalTest, ABlendOnAnEdgeWithdrawnThroughTheFieldGoesWithItJournaled) {
  struct Case {
    const char* launcher;
    bool older;
    const char* withdrawal;
  };
  const std::vector<Case> cases = {
      {"QARPrtCreateVarFilletCommand", false, "varRadEdgeFillet1.WithdrawEdgeToFillet ref("},
      {"QARPrtCreateFilletCommand", true, "constRadEdgeFillet1.WithdrawObjectToFillet ref("},
  };
  const int keptCornerUi = prt_blend_corner_ui;
  const int keptOlder = force_old_cst_fillet_cmd;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launcher);
    Renew();
    prt_blend_corner_ui = 1;
    force_old_cst_fillet_cmd = c.older ? 1 : 0;
    ASSERT_TRUE(StartLauncher(false, c.launcher));
    auto* definition = dynamic_cast<QARMMUIPanelStateCmd*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_TRUE(definition);
    const QARIEdgeFillet_var fillet(definition->GiveMyFeature().get());
    for (const char* edge : {"Top/Front", "Top/Left", "Front/Left"}) Pick(edge);
    QARScriptedUser user(box.part);
    user.Click("BlendObjectFrame");
    QARDlgDialog* panel = definition->GiveMyPanel();
    panel->SendNotification(panel, new QARPrtCreateBlendByVertexNotification());
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(fillet->GetBlendCount(), 1);
    ASSERT_EQ(Labels(fillet->GetEdges()), (Lines{"Top/Front", "Top/Left", "Front/Left"}));
    const std::string journal = c.older ? "constRadEdgeFillet1" : "varRadEdgeFillet1";
    const size_t mark = Journal().size();
    WithdrawThroughTheField(definition, 3, false);
    EXPECT_EQ(Labels(fillet->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
    EXPECT_EQ(fillet->GetBlendCount(), 0);
    const Lines written = JournalSince(mark);
    // Both commands write the panel's propagation back after the withdrawal, the variable one its
    // law too; the variable one first withdraws the point the edge brought.
    ASSERT_EQ(written.size(), c.older ? 3u : 5u);
    const size_t blendLine = c.older ? 0 : 1;
    if (!c.older) {
      EXPECT_EQ(written[0].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << written[0];
    }
    EXPECT_EQ(written[blendLine], journal + ".WithdrawBlend 1");
    EXPECT_EQ(written[blendLine + 1].rfind(c.withdrawal, 0), 0u) << written[blendLine + 1];
    QARTestBoxPart fresh;
    user.OK();
    EXPECT_FALSE(QARPrtModifyCmd::GetCurrent());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    const QARIEdgeFillet_var replayed(ReplayedFeature(box.part, fresh));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->GetEdges().Size(), 2);
    EXPECT_EQ(replayed->GetBlendCount(), 0);
  }
  prt_blend_corner_ui = keptCornerUi;
  force_old_cst_fillet_cmd = keptOlder;
}

// The panel's propagation, variation law and, in a shape design, trim mode are written back into
// the fillet at a withdrawal: the propagation and the law are journaled at every withdrawal, the
// trim mode when the fillet was changed behind the command's back.
TEST_F(VarFilletWithdrawalTest, AWithdrawalWritesThePanelsOptionsBackAndJournalsThePropagationAndTheLaw) {
  for (const OptionsCase& c : kOptionsCases) {
    std::vector<Lines> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.context) + (c.changedBehind ? " changed" : " untouched") +
                   (widget ? " widget" : " classic"));
      Renew();
      ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand", c.context));
      ASSERT_TRUE(Definition());
      for (const char* edge : {"Top/Front", "Top/Back"}) Pick(edge);
      ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
      const int law = Fillet()->GetVariationLaw();
      const Options had = c.changedBehind
                              ? ChangeBehind(Fillet())
                              : Options{Fillet()->GetPropagation(), QARIFillet_var(Fillet().get())->GetTrimSupport()};
      if (c.changedBehind) Fillet()->SetVariationLaw(law == 1 ? 0 : 1);
      const size_t mark = Journal().size();
      WithdrawThroughTheField(Definition(), 2, widget);
      EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
      EXPECT_EQ(Fillet()->GetPropagation(), had.propagation);
      EXPECT_EQ(Fillet()->GetVariationLaw(), law);
      // A part design leaves the trim mode to the fillet.
      const bool trimWritten = std::string(c.context) == "SHAPE";
      EXPECT_EQ(QARIFillet_var(Fillet().get())->GetTrimSupport(),
                trimWritten || !c.changedBehind ? had.trim : 1 - had.trim);
      // The points Top/Back brought leave before it.
      Lines expected{"varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge4)",
                     "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge3)",
                     "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)",
                     "varRadEdgeFillet1.put_EdgePropagation " + std::to_string(had.propagation == 0 ? 1 : 0)};
      if (c.changedBehind && std::string(c.context) == "SHAPE")
        expected.push_back("varRadEdgeFillet1.put_FilletTrimSupport " + std::to_string(had.trim));
      expected.push_back("varRadEdgeFillet1.put_FilletVariation " + std::to_string(law == 1 ? 0 : 1));
      EXPECT_EQ(JournalSince(mark), expected);
      QARTestBoxPart fresh;
      const QARIEdgeFillet_var replayed = OKAndReplay(box.part, fresh);
      journals.push_back(Journal());
      ASSERT_TRUE(replayed);
      EXPECT_EQ(replayed->GetPropagation(), had.propagation);
      EXPECT_EQ(replayed->GetVariationLaw(), law);
      EXPECT_EQ(QARIFillet_var(replayed.get())->GetTrimSupport(), had.trim);
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

class ConstFilletWithdrawalTest : public OlderFilletCommandTest {};

// The older constant-radius command writes its panel's propagation and, in a shape design, trim
// mode back at a withdrawal as the variable one does: the propagation journaled at every withdrawal,
// the trim mode when the fillet had another.
TEST_F(ConstFilletWithdrawalTest, AWithdrawalWritesThePanelsOptionsBackAndJournalsThePropagation) {
  for (const OptionsCase& c : kOptionsCases) {
    SCOPED_TRACE(std::string(c.context) + (c.changedBehind ? " changed" : " untouched"));
    Renew();
    ASSERT_TRUE(StartLauncher(false, "QARPrtCreateFilletCommand", c.context));
    ASSERT_TRUE(Definition());
    for (const char* edge : {"Top/Front", "Top/Back"}) Pick(edge);
    ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
    const Options had = c.changedBehind
                            ? ChangeBehind(Fillet())
                            : Options{Fillet()->GetPropagation(), QARIFillet_var(Fillet().get())->GetTrimSupport()};
    const size_t mark = Journal().size();
    WithdrawThroughTheField(Definition(), 2, false);
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_EQ(Fillet()->GetPropagation(), had.propagation);
    Lines expected{"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference2)"};
    const Lines back = WrittenBack("constRadEdgeFillet1", c, had);
    expected.insert(expected.end(), back.begin(), back.end());
    EXPECT_EQ(JournalSince(mark), expected);
    QARTestBoxPart fresh;
    const QARIEdgeFillet_var replayed = OKAndReplay(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->GetPropagation(), had.propagation);
    EXPECT_EQ(QARIFillet_var(replayed.get())->GetTrimSupport(), had.trim);
  }
}

}  // namespace
