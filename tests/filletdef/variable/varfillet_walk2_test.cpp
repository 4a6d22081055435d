// The variable fillet definition command as the user drives it through its points, its edges to
// keep, its radius kind and its widget lists: what each gesture leaves on the fillet, its handles,
// its panels and the journal, in either panel generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "../VarFilletPanelControls.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletWalkTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static QARKstVidMultiSelector* WidgetField(const char* name) {
    return Widget() ? dynamic_cast<QARKstVidMultiSelector*>(Widget()->RetrieveSypNamedObject(name)) : nullptr;
  }
  // Whether OK is offered, in the panel shown.
  static bool OKOffered() {
    if (QARVidFraDialog* vid = Definition()->GiveMyVidPanel()) return vid->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return Definition()->GetOKSensitivity() == QARDlgEnable;
  }
  static std::vector<QARPrtVarFilletPoint*> Handles() {
    std::vector<QARPrtVarFilletPoint*> handles;
    const QARRawCollPV& list = Definition()->GetPointHandles();
    for (int i = 1; i <= list.Size(); ++i) handles.push_back(static_cast<QARPrtVarFilletPoint*>(list[i]));
    return handles;
  }
  // The journal lines of method since the points field was opened.
  int JournalCount(const char* method) const {
    int count = 0;
    for (const std::string& line : JournalSince(opened))
      if (line.find(method) != std::string::npos) ++count;
    return count;
  }
  // The launcher started with the panel asked, Top/Front picked, the points field clicked; the
  // points the edge brought at its vertices taken away by their handles.
  QARScriptedUser OpenOnPoints(bool widget) {
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ClickPointsField(user, widget);
    EXPECT_EQ(State(), "SelVertexPoint");
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    TakeAwayTheBroughtPoints();
    opened = Journal().size();
    return user;
  }
  size_t opened = 0;
  // A point of Top/Front picked where the pointer met the edge at x.
  void PickTopFrontAt(double x) const { PickCellAt(box.pad, "Top/Front", QARMathPoint(x, 0, 20)); }
  static bool InHSO(QARPathElement* path) {
    return path && QARFrmEditor::GetCurrentEditor()->GetHSO()->IsPresent(path);
  }
};

// Each point picked on the fillet's edge becomes an imposed point with the value the panel shows,
// journaled with it; it gets a handle that a click withdraws (mode 1), shown; OK is offered and
// the point's radius dimension is the one highlighted; the panel edits the new point's value.
TEST_F(VarFilletWalkTest, EachPointPickedOnTheEdgeIsImposedWithThePanelsValueAHandleAndItsDimension) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = OpenOnPoints(widget);
    for (const double x : {30.0, 70.0}) {
      const int before = Fillet()->GetVariationPoints().Size();
      PickTopFrontAt(x);
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), before + 1);
      const QARIQvoParm_var value = Fillet()->GetPointValueParameter(before + 1);
      ASSERT_TRUE(value);
      EXPECT_DOUBLE_EQ(value->GetRealValue(), 2.0);
      ASSERT_EQ(Handles().size(), static_cast<size_t>(before + 1));
      QARPrtVarFilletPoint* handle = Handles().back();
      EXPECT_EQ(handle->GetMode(), 1);
      EXPECT_EQ(handle->GetVisibility(), 1);
      EXPECT_EQ(handle->GetParm().get(), value.get());
      EXPECT_TRUE(OKOffered());
      EXPECT_TRUE(InHSO(Definition()->GetHighlightedDimension()));
      if (widget) {
        EXPECT_EQ(Widget()->GetVidCurrentValueParm().get(), value.get());
      }
    }
    EXPECT_EQ(JournalCount(".AddImposedVertex ref("), 2);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    user.Cancel();
  }
}

// Every point the widget's points list removes leaves the fillet with its handle, each journaled;
// a variable fillet left without points offers no OK.
TEST_F(VarFilletWalkTest, ThePointsTheWidgetsListRemovesLeaveWithTheirHandlesAndTheLastTakesOK) {
  QARScriptedUser user = OpenOnPoints(true);
  PickTopFrontAt(30.0);
  PickTopFrontAt(70.0);
  QARKstVidMultiSelector* points = WidgetField("VariablePointSelector");
  ASSERT_TRUE(points);
  QARRawCollint first;
  first.Append(1);
  const QARISpecObject_var kept = Fillet()->GetVariationPoints()[2];
  ASSERT_TRUE(points->ClickRemoveButton(first));
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
  EXPECT_EQ(Fillet()->GetVariationPoints()[1].get(), kept.get());
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0]->GetElement().get(), kept.get());
  EXPECT_TRUE(OKOffered());
  ASSERT_TRUE(points->ClickRemoveButton(first));
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 0);
  EXPECT_TRUE(Handles().empty());
  EXPECT_EQ(JournalCount(".WithdrawImposedVertex ref("), 2);
  EXPECT_FALSE(OKOffered());
  user.Cancel();
}

// The replace button of a point of the widget's list pre-highlights that point's handle alone, and
// the next point picked takes its place.
TEST_F(VarFilletWalkTest, APointChosenForReplacementInTheWidgetIsHighlightedAloneAndTheNextPickTakesItsPlace) {
  QARScriptedUser user = OpenOnPoints(true);
  PickTopFrontAt(30.0);
  PickTopFrontAt(70.0);
  const QARISpecObject_var replaced = Fillet()->GetVariationPoints()[1];
  const QARISpecObject_var kept = Fillet()->GetVariationPoints()[2];
  QARKstVidMultiSelector* points = WidgetField("VariablePointSelector");
  ASSERT_TRUE(points && points->ClickReplaceButton(1));
  ASSERT_EQ(Handles().size(), 2u);
  EXPECT_TRUE(Handles()[0]->IsPrehighlighted());
  EXPECT_FALSE(Handles()[1]->IsPrehighlighted());
  PickTopFrontAt(50.0);
  const QARListValQARISpecObject_var after = Fillet()->GetVariationPoints();
  ASSERT_EQ(after.Size(), 2);
  for (int i = 1; i <= after.Size(); ++i) EXPECT_NE(after[i].get(), replaced.get());
  EXPECT_TRUE(after.Locate(kept) > 0);
  ASSERT_EQ(Handles().size(), 2u);
  // The new point's handle is shown among the others, none pre-highlighted any more.
  for (QARPrtVarFilletPoint* handle : Handles()) {
    EXPECT_FALSE(handle->IsPrehighlighted());
    EXPECT_EQ(handle->GetVisibility(), 1);
  }
  user.Cancel();
}

// The chordal length renames the radius parameters of the points by their numbers, whatever form
// the number takes, and the radius gives the names back; the values stay, and a parameter of
// another name keeps it.
TEST_F(VarFilletWalkTest, TheChordalLengthRenamesThePointsRadiusParametersByTheirNumberAndKeepsTheirValues) {
  const Control chordal{"pChordButton", "ChordalVarBtn"};
  const Control radius{"pRadButton", "RadiusVarBtn"};
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = OpenOnPoints(widget);
    for (const double x : {20.0, 40.0, 60.0}) PickTopFrontAt(x);
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
    const char* names[] = {"Radius.3", "Offset.2", "Radius##12##"};
    for (int i = 1; i <= 3; ++i) {
      Fillet()->GetPointValueParameter(i)->Rename(names[i - 1]);
      Fillet()->GetPointValueParameter(i)->Valuate(static_cast<double>(i));
    }
    const auto shown = [] {
      Lines texts;
      for (int i = 1; i <= 3; ++i) {
        const QARIQvoParm_var value = Fillet()->GetPointValueParameter(i);
        texts.push_back(value->GetName().str() + " " + std::to_string(static_cast<int>(value->GetRealValue())));
      }
      return texts;
    };
    user.Click(chordal.Named(widget));
    EXPECT_EQ(shown(), (Lines{"ChordalLength##3## 1", "Offset.2 2", "ChordalLength##12## 3"}));
    user.Click(radius.Named(widget));
    EXPECT_EQ(shown(), (Lines{"Radius##3## 1", "Offset.2 2", "Radius##12## 3"}));
    user.Cancel();
  }
}

// Edges removed together from the widget's edges list leave the fillet with one journal entry each,
// in the list's order, on the fillet's automation kind; a fillet left without edges offers no OK.
TEST_F(VarFilletWalkTest, EdgesRemovedTogetherAreJournaledOneByOneInTheListsOrder) {
  struct Case {
    const char* launcher;
    const char* withdrawal;  // the journal line's start, before the reference
  };
  const Case cases[] = {{"QARPrtCreateFilletCommand", "constRadEdgeFillet1.WithdrawObjectToFillet ref("},
                        {"QARPrtCreateVarFilletCommand", "varRadEdgeFillet1.WithdrawEdgeToFillet ref("}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launcher);
    Renew(true);
    QARScriptedUser user = StartOnTopFront(true, "PART", c.launcher);
    Pick("Bottom/Back");
    ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
    const Lines before = Journal();
    QARKstVidMultiSelector* edges = WidgetField("EdgeFilletSelector");
    ASSERT_TRUE(edges);
    QARRawCollint both;
    both.Append(1);
    both.Append(2);
    ASSERT_TRUE(edges->ClickRemoveButton(both));
    EXPECT_EQ(Fillet()->GetEdges().Size(), 0);
    Lines withdrawals;
    const std::string start = c.withdrawal;
    for (const std::string& line : JournalSince(before.size()))
      if (line.rfind(start, 0) == 0) withdrawals.push_back(line);
    ASSERT_EQ(withdrawals.size(), 2u);
    EXPECT_EQ(withdrawals[0].rfind(start, 0), 0u) << withdrawals[0];
    EXPECT_EQ(withdrawals[1].rfind(start, 0), 0u) << withdrawals[1];
    // The first edge picked is the first one withdrawn: its reference was made first.
    EXPECT_LT(withdrawals[0], withdrawals[1]);
    EXPECT_FALSE(OKOffered());
    user.Cancel();
  }
}

}  // namespace
