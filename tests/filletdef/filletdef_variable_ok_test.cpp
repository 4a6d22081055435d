// The end of the variable fillet definition command as the host runs it: OK withdrawing what the
// propagation does not fillet, recording the constant radius, asking again about the sharp edges
// and refusing OK when the update after the answer fails; the sharp-edge removal refused on older
// fillets; the handles of the variation points, clicked to withdraw their point; the radius
// dimensions shown, hidden and highlighted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VarFilletLauncherFixture.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "qar/updateui.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletEndTest : public VarFilletLauncherTest {
 protected:
  static QARSpecObject* FilletSpec() { return QARSpecObject::From(Fillet().get()); }
  // The fillet's edge featurized as an intersection edge of the kind given.
  QARISpecObject_var IntersectionEdge(const char* label, int kind) const {
    QARPathElement* path = QARPickPathOfCell(box.pad, label);
    const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassId()));
    path->Release();
    QARISpecObject_var made = QARIFeaturize_var(found.get())->Featurize(MfFeaturizeIntersection | MfTemporaryBody);
    QARIMfIntersectionEdge_var(made.get())->SetIntersectionKind(kind);
    return made;
  }
  // The handles of the definition command's variation points.
  static std::vector<QARPrtVarFilletPoint*> Handles() {
    std::vector<QARPrtVarFilletPoint*> handles;
    const QARRawCollPV& held = Definition()->GetPointHandles();
    for (int i = 1; i <= held.Size(); ++i) handles.push_back(static_cast<QARPrtVarFilletPoint*>(held[i]));
    return handles;
  }
  // The fillet's radius dimensions, in the order of its points, and their show attributes.
  static std::vector<QARSpecObject*> Dimensions() {
    std::vector<QARSpecObject*> dimensions;
    for (const auto& child : FilletSpec()->GetChildren())
      if (child->IsSubTypeOf("DimCst")) dimensions.push_back(child.get());
    return dimensions;
  }
  static std::vector<int> ShowAttributes() {
    std::vector<int> shown;
    for (QARSpecObject* dimension : Dimensions()) shown.push_back(dimension->Host().showAttribute);
    return shown;
  }
  // How many of the fillet's dimensions are in the highlighted set.
  static int HighlightedDimensions() {
    int count = 0;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i)
      if (auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
          path && path->FindElement(QARIDimCst::ClassName()))
        ++count;
    return count;
  }
  // A variable fillet on the top front edge, which brings points at its two ends, and a point
  // picked at its middle, the points field active.
  void ThreePoints(QARScriptedUser& user) const {
    StartLauncher("QARPrtCreateVarFilletCommand");
    QARPickInView(box.pad, "Top/Front");
    user.Click("PointFrame");
    user.PickCell("edge", "Top/Front");
  }
};

TEST_F(VarFilletEndTest, OKWithdrawsTheObjectsThePropagationDoesNotFilletJournaled) {
  struct Case {
    const char* name;
    int propagation;
    int blendCorner;
    int kind;   // of the intersection edge held beside the edge "Top/Front"
    int edges;  // left after OK
    bool intersectionKept;
  };
  const std::vector<Case> cases = {
      {"tangency", 0, 0, 2, 1, false},
      {"tangency, blend corners, kind 2", 0, 1, 2, 2, true},
      {"tangency, blend corners, kind 0", 0, 1, 0, 1, false},
      {"intersection edges", 8, 0, 2, 1, true},
      {"intersection edges, blend corners, kind 0", 8, 1, 0, 1, true},
  };
  const int saved = prt_blend_corner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prt_blend_corner = c.blendCorner;
    QARMacroJournal::StartRecording();
    StartLauncher("QARPrtCreateVarFilletCommand");
    QARPickInView(box.pad, "Top/Front");
    QARSpecObject* fillet = FilletSpec();
    QARListValQARISpecObject_var intersection;
    intersection.Append(IntersectionEdge("Top/Left", c.kind));
    Fillet()->AddEdges(intersection);
    Fillet()->SetPropagation(c.propagation);
    QARScriptedUser(box.part).OK();
    ASSERT_FALSE(Definition());
    const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
    EXPECT_EQ(edges.Size(), c.edges);
    bool kept = false;
    for (int i = 1; i <= edges.Size(); ++i) kept = kept || QARIMfIntersectionEdge_var(edges[i].get());
    EXPECT_EQ(kept, c.intersectionKept);
    if (c.edges == 1) {
      const std::string last = QARMacroJournal::GetLines().back();
      EXPECT_NE(last.find(".WithdrawEdgeToFillet ref("), std::string::npos) << last;
    }
  }
  prt_blend_corner = saved;
}

TEST_F(VarFilletEndTest, OKRecordsThePositiveRadiusOfAConstantFilletOnly) {
  struct Case {
    const char* launcher;
    double radius;
    double recorded;
  };
  // The session keeps the radius last recorded: the cases that record nothing come first.
  for (const Case& c : {Case{"QARPrtCreateFilletCommand", 0.0, 0.0}, Case{"QARPrtCreateVarFilletCommand", 3.0, 0.0},
                        Case{"QARPrtCreateFilletCommand", 3.0, 3.0}}) {
    SCOPED_TRACE(std::string(c.launcher) + " " + std::to_string(c.radius));
    StartLauncher(c.launcher);
    QARPickInView(box.pad, "Top/Front");
    QARSpecObject* fillet = FilletSpec();
    Fillet()->SetRadius(c.radius);
    // The radius change itself records the value; what OK records is looked at from nothing.
    QARIPrtEdgeFillet_var(fillet)->RecordRadius(0.0);
    QARScriptedUser(box.part).OK();
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_DOUBLE_EQ(QARIPrtEdgeFillet_var(fillet)->GetRecordedRadius(), c.recorded);
  }
}

TEST_F(VarFilletEndTest, ASharpEdgeStatusOfFiveAsksAgainAndOnlyAGivenAnswerChangesTheFillet) {
  struct Case {
    const char* name;
    int status;
    int answer;  // 0: none queued
    bool asked;
    int removal;  // after OK, from 1
  };
  const std::vector<Case> cases = {
      {"yes", 5, QARDlgYesAnswer, true, 1},
      {"no", 5, QARDlgNoAnswer, true, 0},
      {"another status", 3, QARDlgNoAnswer, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARCommand* launcher = StartLauncher("QARPrtCreateVarFilletCommand");
    QARPickInView(box.pad, "Top/Front");
    QARSpecObject* fillet = FilletSpec();
    fillet->SetAttribute("SharpEdgeRemoval", c.answer == QARDlgYesAnswer ? 0 : 1);
    fillet->SetAttribute("SharpEdgeStatus", c.status);
    const size_t shown = ShownErrorKeys().size();
    if (c.asked) QARDlgQueueModalAnswer(c.answer);
    QARScriptedUser(box.part).OK();
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()),
              c.asked ? Lines{"SharpEdgeRemoval"} : Lines{});
    EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSharpEdgeRemovalMode(), c.removal);
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  }
}

TEST_F(VarFilletEndTest, AFailedUpdateAfterTheSharpEdgeAnswerRefusesOKAndSaysWhy) {
  QARCommand* launcher = StartLauncher("QARPrtCreateVarFilletCommand");
  QARPickInView(box.pad, "Top/Front");
  QARSpecObject* fillet = FilletSpec();
  fillet->SetAttribute("SharpEdgeStatus", 5);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  // The validation of the base and the update after the answer both fail.
  QARMfUpdateControl::FailNextUpdates(fillet, QARUnicodeString("Ribbons overlap"), 2);
  QARScriptedUser(box.part).OK();
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(launcher));
  ASSERT_TRUE(Definition());
  // The update's report shows the user what failed.
  ASSERT_FALSE(QARGetUpdateReports().empty());
  const QARUpdateReport& report = QARGetUpdateReports().back();
  EXPECT_TRUE(report.inError);
  EXPECT_EQ(report.reportMode, 1);
  EXPECT_EQ(report.diagnostic.str(), "Ribbons overlap");
  // Once the fillet builds, OK ends the command.
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
}

TEST_F(VarFilletEndTest, InTheVolumeContextTheSharpEdgeRemovalIsNeverRefused) {
  StartLauncher("QARPrtCreateVarFilletCommand", "Volume");
  ASSERT_TRUE(Definition());
  QARPickInView(box.pad, "Top/Front");
  FilletSpec()->SetAttribute("CreationLevel.ModifFillet1", 12);
  QARIPrtEdgeFillet_var(Fillet().get())->SetSharpEdgeRemovalMode(1);
  Definition()->UpgradeOldFillet(4);
  EXPECT_TRUE(ShownErrorKeys().empty());
  EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetSharpEdgeRemovalMode(), 1);
}

TEST_F(VarFilletEndTest, TheSharpEdgeRemovalOfAnOlderFilletIsRefusedInThePartAndShapeContexts) {
  struct Case {
    const char* context;
    int level;
    Lines keys;
    int removal;
  };
  const std::vector<Case> cases = {
      {"PART", 12, {"PrtFilletInp46"}, 0},
      {"PART", 13, {}, 1},
      {"SHAPE", 12, {"PrtFilletInp47"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.context) + " " + std::to_string(c.level));
    StartLauncher("QARPrtCreateVarFilletCommand", c.context);
    ASSERT_TRUE(Definition());
    QARPickInView(box.pad, "Top/Front");
    FilletSpec()->SetAttribute("CreationLevel.ModifFillet1", c.level);
    const size_t shown = ShownErrorKeys().size();
    QARScriptedUser user(box.part);
    user.Check("SharpEdgeRemove", true);
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), c.keys);
    EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetSharpEdgeRemovalMode(), c.removal);
    auto* check = dynamic_cast<QARDlgCheckButton*>(Definition()->GiveMyPanel()->FindDialog("SharpEdgeRemove"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetState(), c.removal ? QARDlgCheck : QARDlgUncheck);
    user.Cancel();
  }
}

TEST_F(VarFilletEndTest, EachPickedPointGetsAHandleAndItsDimensionHighlightedAndAClickWithdrawsIt) {
  QARScriptedUser user(box.part);
  ThreePoints(user);
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
  std::vector<QARPrtVarFilletPoint*> handles = Handles();
  ASSERT_EQ(handles.size(), 3u);
  const QARMathPoint left = box.box->FindCell("Top/Front/Left")->GetPoint();
  EXPECT_NEAR((handles[0]->GetPosition() - left).Norm(), 0.0, 1e-9);
  for (QARPrtVarFilletPoint* handle : handles) {
    EXPECT_EQ(handle->GetVisibility(), 1);
    EXPECT_EQ(handle->GetMode(), 1);
  }
  EXPECT_EQ(Dimensions().size(), 3u);
  // Only the last point's radius is highlighted.
  EXPECT_EQ(HighlightedDimensions(), 1);

  const size_t journaled = QARMacroJournal::GetLines().size();
  ASSERT_TRUE(handles[1]->Click());
  QARProcessDelayedDestructions();
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  EXPECT_EQ(Handles().size(), 2u);
  const Lines journal = QARMacroJournal::GetLines();
  ASSERT_EQ(journal.size(), journaled + 1);
  EXPECT_EQ(journal.back().rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << journal.back();
  auto* pointField = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("PointFrame"));
  ASSERT_TRUE(pointField);
  EXPECT_EQ(pointField->GetFeatureCount(), 2);
  // The points left are highlighted together; the next pick highlights its own only.
  EXPECT_EQ(HighlightedDimensions(), 2);
  user.PickCell("vertex", "Top/Front/Right");
  EXPECT_EQ(HighlightedDimensions(), 1);

  // In the edges field a click on a handle does nothing.
  user.Click("ObjectFrameMulti");
  for (QARPrtVarFilletPoint* handle : Handles()) EXPECT_EQ(handle->GetMode(), 0);
  ASSERT_TRUE(Handles()[0]->Click());
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 3);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(VarFilletEndTest, TheRadiusDimensionsAreShownOrHiddenPointByPointAndCancelShowsThemAgain) {
  QARScriptedUser user(box.part);
  ThreePoints(user);
  EXPECT_EQ(ShowAttributes(), (std::vector<int>{0, 0, 0}));
  struct Case {
    int show;
    std::vector<int> attributes;
  };
  // Any other show value than 0 and 1 leaves the dimensions as they are.
  for (const Case& c : {Case{0, {1, 1, 1}}, Case{2, {1, 1, 1}}, Case{1, {0, 0, 0}}}) {
    Definition()->ManageConstraintView(1, c.show);
    EXPECT_EQ(ShowAttributes(), c.attributes) << c.show;
  }
  // A point whose radius cannot be read is skipped: the others are hidden.
  QARSpecObject* fillet = FilletSpec();
  QARListValQARBaseUnknown_var values = qar_facade::List::Get(*fillet, "VariationValues");
  ASSERT_EQ(values.Size(), 3);
  QARListValQARBaseUnknown_var broken;
  broken.Append(values[1]);
  broken.Append(QARBaseUnknown_var());
  broken.Append(values[3]);
  qar_facade::List::Set(*fillet, "VariationValues", broken);
  Definition()->ManageConstraintView(1, 0);
  EXPECT_EQ(ShowAttributes(), (std::vector<int>{1, 0, 1}));
  qar_facade::List::Set(*fillet, "VariationValues", values);
  std::vector<QARSpecObject_var> dimensions;
  for (QARSpecObject* dimension : Dimensions()) dimensions.push_back(QARSpecObject_var(dimension));
  user.Cancel();
  for (const QARSpecObject_var& dimension : dimensions) EXPECT_EQ(dimension->Host().showAttribute, 0);
}

TEST_F(VarFilletEndTest, ThePointsFieldHidesTheSetbackDimensionsOfTheBlendsAndTheEdgesFieldShowsThem) {
  StartLauncher("QARPrtCreateVarFilletCommand");
  for (const char* edge : {"Top/Front", "Top/Left", "Front/Left"}) QARPickInView(box.pad, edge);
  double setback = 3.0;
  ASSERT_EQ(Fillet()->SetSetBackValue(setback), S_OK);
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  QARScriptedUser user(box.part);
  user.Click("PointFrame");
  // The radius dimensions of the four points the edges brought stay shown; one dimension per
  // setback of the corner, hidden while points are picked.
  EXPECT_EQ(ShowAttributes(), (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
  user.Click("ObjectFrameMulti");
  EXPECT_EQ(ShowAttributes(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(VarFilletEndTest, ThePointsChosenInThePanelPreHighlightTheirHandlesOnly) {
  QARScriptedUser user(box.part);
  ThreePoints(user);
  const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
  auto prehighlighted = [] {
    std::vector<int> on;
    for (QARPrtVarFilletPoint* handle : Handles()) on.push_back(handle->IsPrehighlighted());
    return on;
  };
  QARListValQARISpecObject_var second;
  second.Append(points[2]);
  Definition()->ManagePointHighlight(second);
  EXPECT_EQ(prehighlighted(), (std::vector<int>{0, 1, 0}));
  Definition()->ManagePointHighlight(QARListValQARISpecObject_var());
  EXPECT_EQ(prehighlighted(), (std::vector<int>{0, 0, 0}));
  // The handles of a fillet of several values stay hidden.
  Definition()->HighlightVarPoint(0);
  for (QARPrtVarFilletPoint* handle : Handles()) EXPECT_EQ(handle->GetVisibility(), 0);
  Fillet()->SetRadiusType(2);
  Definition()->ManagePointHighlight(second);
  Definition()->HighlightVarPoint(1);
  for (QARPrtVarFilletPoint* handle : Handles()) EXPECT_EQ(handle->GetVisibility(), 0);
  EXPECT_EQ(prehighlighted(), (std::vector<int>{0, 1, 0}));
  Fillet()->SetRadiusType(1);
  Definition()->HighlightVarPoint(1);
  for (QARPrtVarFilletPoint* handle : Handles()) EXPECT_EQ(handle->GetVisibility(), 1);
}

TEST_F(VarFilletEndTest, EditingAFilletWithPointsShowsAHandleOnEachPoint) {
  QARScriptedUser user(box.part);
  ThreePoints(user);
  QARSpecObject* fillet = FilletSpec();
  user.OK();
  ASSERT_FALSE(Definition());
  QARProcessDelayedDestructions();
  QARPathElement* path = QARPickPathOfFeature(fillet);
  QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
  path->Release();
  ASSERT_TRUE(edition && QARCommandSelector::Get().StartCommand(edition));
  ASSERT_TRUE(Definition());
  const std::vector<QARPrtVarFilletPoint*> handles = Handles();
  ASSERT_EQ(handles.size(), 3u);
  const QARMathPoint right = box.box->FindCell("Top/Front/Right")->GetPoint();
  EXPECT_NEAR((handles[1]->GetPosition() - right).Norm(), 0.0, 1e-9);
  // Outside the points field a click on them does nothing.
  for (QARPrtVarFilletPoint* handle : handles) EXPECT_EQ(handle->GetMode(), 0);
  user.Click("PointFrame");
  for (QARPrtVarFilletPoint* handle : handles) EXPECT_EQ(handle->GetMode(), 1);
  ASSERT_TRUE(handles[0]->Click());
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), 2);
  user.Cancel();
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), 3);
}

TEST_F(VarFilletEndTest, CancelAfterPointsAndHandlesGivesThePartBackAndLeavesNoHandle) {
  const std::string before = QARModelFingerprint(box.part);
  QARScriptedUser user(box.part);
  ThreePoints(user);
  QARPrtModifyVarFilletCommand* command = Definition();
  ASSERT_EQ(command->GetPointHandles().Size(), 3);
  user.Cancel();
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(HighlightedDimensions(), 0);
}

}  // namespace

// The values table opened from the panel: the dimensions of the rows picked in it stay highlighted
// once it ends, the last one's value current in the panel; points removed while it is open make it
// again on the points left.
TEST_F(VarFilletEndTest, TheValuesTableHandsBackItsPickedDimensionsAndIsMadeAgainWhenPointsGo) {
  prt_edit_variable_fillet = 1;
  QARScriptedUser user(box.part);
  ThreePoints(user);
  QARPrtModifyVarFilletCommand* definition = Definition();
  const QARIEdgeFillet_var fillet = Fillet();
  auto values = [] {
    return dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  };
  user.Click("EditValuesPanel");
  ASSERT_TRUE(values());
  QARDlgMultiList* rows = values()->GetValuesPanel()->GetRowList();
  ASSERT_TRUE(rows->SelectLine(0));
  ASSERT_TRUE(rows->AddLineToSelection(2));
  ASSERT_TRUE(values()->PushOKButton());
  EXPECT_FALSE(values());
  EXPECT_EQ(definition->GetHighlightedDimensionCount(), 2);
  EXPECT_EQ(HighlightedDimensions(), 2);
  auto* panel = dynamic_cast<QARPrtCreateVarFilletPanel*>(definition->GiveMyPanel());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetRadiusParameter().get(), fillet->GetPointValueParameter(3).get());

  user.Click("EditValuesPanel");
  QARPrtModifyVarFilletEditValuesCom* first = values();
  ASSERT_TRUE(first);
  QARListValQARISpecObject_var gone;
  gone.Append(fillet->GetVariationPoints()[1]);
  definition->RemovePoints(gone);
  ASSERT_TRUE(values());
  EXPECT_NE(values(), first);
  EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 2u);
  EXPECT_EQ(values()->GetValuesPanel()->GetRowList()->GetLineCount(), 2);
  ASSERT_TRUE(values()->PushCancelButton());
  EXPECT_EQ(Definition(), definition);
  EXPECT_EQ(fillet->GetVariationPoints().Size(), 2);
}

// A shape design's fillet does not build on the solid's later features; its OK updates the whole
// part, and a feature that update leaves in error is shown to the user, the OK kept.
TEST_F(VarFilletEndTest, AnOKThatLeavesAnotherFeatureOfThePartInErrorShowsTheUserItsError) {
  QARSpecObject* later = QARAddTestFeature(box.body, "Pad", "Later.1");
  later->SetAttribute("Length", 5.0);
  QARCommand* launcher = StartLauncher("QARPrtCreateVarFilletCommand", "SHAPE");
  ASSERT_TRUE(Definition());
  QARPickInView(box.pad, "Top/Front");
  QARSpecObject* fillet = FilletSpec();
  QARMfUpdateControl::FailNextUpdates(later, QARUnicodeString("The pad cannot be built."));
  const size_t reports = QARGetUpdateReports().size();
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_FALSE(fillet->GetUpdateError());
  ASSERT_TRUE(later->GetUpdateError());
  std::vector<std::string> shown;
  for (size_t i = reports; i < QARGetUpdateReports().size(); ++i)
    if (const QARUpdateReport& report = QARGetUpdateReports()[i]; report.reportMode == 1 && report.inError)
      shown.push_back(report.element + ": " + report.diagnostic.str());
  EXPECT_EQ(shown, Lines{"Part1: The pad cannot be built."});
}
