// The edit of a variable fillet after the part changed under it, in either panel generation: the
// solid one of its edges lay on was rebuilt, so the fillet's update found that edge without a
// ribbon. The edit asks once whether the edge the part now has there replaces it: Yes replaces it,
// its variation point made again on the new edge with its value, and journals the change; No
// leaves the fillet as it was and no duplicate behind, also after the values table came and went;
// Cancel gives the model back either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletChangeShapeTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    prt_edit_variable_fillet = keptEditVariable;
    lostEdge = nullptr;
    point = nullptr;
    EdgeFilletCommandTest::TearDown();
  }
  // A variable fillet on the pad's "Top/Front" and on the solid "Gone"'s "Top/Front", with one
  // point, of 3 mm at 5 mm along the latter; then "Gone" is rebuilt (its cells made anew under the
  // same names) and the fillet updated.
  QARSpecObject* FilletUnderChangedPart() {
    gone = QARSceneBuilder::AddBox("Gone", box.body, 40.0, 20.0, 10.0);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>("PART")));
    EXPECT_TRUE(made);
    QARCommandSelector::Get().StartCommand(made);
    Pick("Top/Front");
    QARPickInView(gone, "Top/Front");
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    QARScriptedUser(box.part).OK();
    QARIEdgeFillet_var edge(fillet);
    lostEdge = edge->GetEdges()[2];
    edge->SetRadiusType(1);
    // The edges brought points at their vertices: the fillet keeps only the one below.
    const QARListValQARISpecObject_var brought = edge->GetVariationPoints();
    for (int i = 1; i <= brought.Size(); ++i) edge->WithdrawVariationPoint(brought[i]);
    point = QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(fillet), lostEdge, 5.0);
    edge->AddVariationPoint(point, 3.0);
    auto* body = dynamic_cast<QARBody*>(gone->GetObject("Body"));
    gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
    QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
    return fillet;
  }
  // The changed part made with the classic panel, edited with the panel generation asked.
  QARSpecObject* ChangedFilletEditedIn(bool widget) {
    QARSetVidDisplayRequired(false);
    QARSpecObject* fillet = FilletUnderChangedPart();
    QARSetVidDisplayRequired(widget);
    before = QARModelFingerprint(box.part);
    return fillet;
  }
  // Cancel leaves the fillet without its update error; the part is the changed part again once the
  // update finds the lost ribbon anew.
  void ExpectTheChangedPartBack(QARSpecObject* fillet) const {
    EXPECT_FALSE(QARMfUpdateControl::IsInError(fillet));
    QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
  static int Asked(size_t from) {
    int asked = 0;
    const Lines keys = ShownErrorKeys();
    for (size_t i = from; i < keys.size(); ++i) asked += keys[i] == "ChangeShape" ? 1 : 0;
    return asked;
  }
  // The values table opened and cancelled: the definition command is activated again.
  void OpenAndCancelValues(bool widget) const {
    QARPrtModifyVarFilletCommand* definition = Definition();
    if (widget) {
      definition->SendNotification(definition, new QARKstEditValuesNotificationCtx(0));
    } else {
      QARScriptedUser(box.part).Click("EditValuesPanel");
    }
    auto* values = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
    ASSERT_TRUE(values);
    ASSERT_TRUE(values->PushCancelButton());
    EXPECT_EQ(Definition(), definition);
  }
  static Lines JournalSince(size_t from) {
    const Lines all = Journal();
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
  }

  QARSpecObject* gone = nullptr;
  std::string before;  // the fingerprint of the changed part, before its edit
  QARISpecObject_var lostEdge;
  QARISpecObject_var point;
  const int keptEditVariable = prt_edit_variable_fillet;
};

TEST_F(VarFilletChangeShapeTest, TheUpdateOfAFilletWhoseEdgeWasRebuiltTellsThatItLostARibbon) {
  QARSpecObject* fillet = FilletUnderChangedPart();
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetUpdateErrorDiagnosis(), QARFilletLostRibbonDiagnosis);
  // The duplicate designates the edge of the same name in the rebuilt solid.
  const QARISpecObject_var duplicate = QARDuplicateFilletElement(lostEdge, MfNoDuplicateFeature);
  ASSERT_TRUE(duplicate);
  EXPECT_EQ(QARIMfBRep_var(duplicate.get())->IsAvailable(), S_OK);
  QARListValQARISpecObject_var made;
  made.Append(duplicate);
  EXPECT_EQ(Labels(made), Lines{"Top/Front"});
}

TEST_F(VarFilletChangeShapeTest, YesReplacesTheLostEdgeAndKeepsItsPointCancelGivesTheModelBack) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSpecObject* fillet = ChangedFilletEditedIn(widget);
    QARMathPoint at;
    ASSERT_EQ(QARIMfPointOnEdge_var(point.get())->Evaluate(at), S_OK);

    // Cancel after Yes: the fillet comes back with its lost edge and its point.
    size_t shown = ShownErrorKeys().size();
    QARDlgQueueModalAnswer(QARDlgYesAnswer);
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(Asked(shown), 1);
    EXPECT_NE(QARIEdgeFillet_var(fillet)->GetEdges()[2].get(), lostEdge.get());
    QARScriptedUser(box.part).Cancel();
    EXPECT_FALSE(Definition());
    ExpectTheChangedPartBack(fillet);

    // Yes and OK: the edge of the rebuilt solid, the point on it with its value, journaled.
    shown = ShownErrorKeys().size();
    const size_t lines = Journal().size();
    QARDlgQueueModalAnswer(QARDlgYesAnswer);
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(Asked(shown), 1);
    const QARIEdgeFillet_var edge(fillet);
    const QARListValQARISpecObject_var edges = edge->GetEdges();
    EXPECT_EQ(Labels(edges), (Lines{"Top/Front", "Top/Front"}));
    ASSERT_EQ(edges.Size(), 2);
    EXPECT_NE(edges[2].get(), lostEdge.get());
    EXPECT_EQ(QARIMfBRep_var(edges[2].get())->IsAvailable(), S_OK);
    const QARListValQARISpecObject_var points = edge->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    EXPECT_EQ(QARIMfPointOnEdge_var(points[1].get())->GetSupport().get(), edges[2].get());
    EXPECT_DOUBLE_EQ(edge->GetPointValueParameter(1)->GetRealValue(), 3.0);
    QARMathPoint now;
    ASSERT_EQ(QARIMfPointOnEdge_var(points[1].get())->Evaluate(now), S_OK);
    EXPECT_NEAR(now.DistanceTo(at), 0.0, 1e-9);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 1);
    const Lines journal = JournalSince(lines);
    const std::string all = [&] {
      std::string joined;
      for (const std::string& line : journal) joined += line + "\n";
      return joined;
    }();
    for (const char* method : {"WithdrawImposedVertex", "WithdrawEdgeToFillet", "AddEdgeToFillet", "AddImposedVertex"})
      EXPECT_NE(all.find(method), std::string::npos) << method << " in\n" << all;
    QARScriptedUser(box.part).OK();
    EXPECT_FALSE(Definition());
    EXPECT_FALSE(QARMfUpdateControl::IsInError(fillet));
    EXPECT_EQ(edge->GetEdges().Size(), 2);
  }
}

TEST_F(VarFilletChangeShapeTest, NoIsAskedOnceLeavesTheFilletAsItWasAndNoDuplicateBehind) {
  prt_edit_variable_fillet = 1;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSpecObject* fillet = ChangedFilletEditedIn(widget);
    const size_t shown = ShownErrorKeys().size();
    QARDlgQueueModalAnswer(QARDlgNoAnswer);
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(Asked(shown), 1);
    const QARIEdgeFillet_var edge(fillet);
    ASSERT_EQ(edge->GetEdges().Size(), 2);
    EXPECT_EQ(edge->GetEdges()[2].get(), lostEdge.get());
    ASSERT_EQ(edge->GetVariationPoints().Size(), 1);
    EXPECT_EQ(edge->GetVariationPoints()[1].get(), point.get());

    // Back from the values table the answer holds: no second question, nothing duplicated again.
    const size_t modals = QARDlgModalRecords().size();
    OpenAndCancelValues(widget);
    EXPECT_EQ(Asked(shown), 1);
    EXPECT_EQ(QARDlgModalRecords().size(), modals);
    EXPECT_EQ(edge->GetEdges()[2].get(), lostEdge.get());

    QARScriptedUser(box.part).Cancel();
    EXPECT_FALSE(Definition());
    ExpectTheChangedPartBack(fillet);
  }
}

}  // namespace
