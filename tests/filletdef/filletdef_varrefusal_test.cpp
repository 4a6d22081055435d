// The variable fillet command refusing part of a selection of several elements and the edges-to-keep
// field kept from a fillet it does not fit: a preselection that holds an edge of the fillet and an
// edge it cannot take changes nothing (edges, limiting points, journal) and tells of the refusal
// once; a click in the edges-to-keep field of a chordal or conic fillet enters no state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "testkit/QARFilletAsItWas.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletRefusalTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // A variable fillet on the seamed box's "Top/Front/Left" limited by a point half-way along it,
  // made with the classic panel and OK'd.
  QARSpecObject* MakeLimitedFillet() {
    seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
    StartVarFillet(false);
    QARPickInView(seamed, "Top/Front/Left");
    QARScriptedUser(box.part).Click("PartingObjectFrame");
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(seamed, "Top/Front/Left"));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection({10.0, 0.0, 10.0}));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    QARScriptedUser(box.part).OK();
    return fillet;
  }
  static int LimitingCount(QARSpecObject* fillet) {
    return QARIFillet_var(static_cast<QARBaseUnknown*>(fillet))->GetLimitingElements().Size();
  }

  // A click in the edges-to-keep field as the panel tells of it.
  static void ClickKeepEdgeField(bool widget) {
    QARCommand* panel =
        widget ? static_cast<QARCommand*>(Definition()) : static_cast<QARCommand*>(Definition()->GiveMyPanel());
    panel->SendNotification(panel, new QARPrtPosNotification());
  }

  QARSpecObject* seamed = nullptr;
};

TEST_F(VarFilletRefusalTest, APreselectionHoldingAFilletEdgeBeforeARefusedEdgeChangesNothingAndIsToldOnce) {
  QARSpecObject* fillet = MakeLimitedFillet();
  ASSERT_EQ(LimitingCount(fillet), 1);
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSetVidDisplayRequired(widget);
    const QARFilletAsItWas asItWas(box.part, fillet);
    const size_t shown = ShownErrorKeys().size();
    // The edit opened on a selection whose first element is the fillet's own edge: picked again
    // it would leave, with its limiting point.
    auto feature = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(fillet));
    QARCommand* edition = QARIEdit_var(fillet)->Activate(feature.get());
    ASSERT_TRUE(edition);
    QARPreselectInView(seamed, "Top/Front/Left");
    QARPreselectInView(seamed, "Top/Seam");
    QARCommandSelector::Get().StartCommand(edition);
    ASSERT_TRUE(Definition());
    const Lines keys = ShownErrorKeys();
    ASSERT_EQ(keys.size(), shown + 1);
    EXPECT_EQ(keys.back(), "PrtFilletInp1");
    EXPECT_EQ(LimitingCount(fillet), 1);
    EXPECT_TRUE(asItWas.Holds());
    EXPECT_EQ(State(), "VarFillet");
    journals[widget ? 1 : 0] = Journal();
    QARScriptedUser(box.part).Cancel();
  }
  EXPECT_EQ(journals[1], journals[0]);
}

TEST_F(VarFilletRefusalTest, TheEdgesToKeepFieldOfAChordalOrConicFilletEntersNoStateAndIsLetGo) {
  struct Case {
    const char* label;
    Control control;
    bool check;    // a check box, else a button
    Control undo;  // back to a radius without conic section
  };
  const Case cases[] = {
      {"chordal length", {"pChordButton", "ChordalVarBtn"}, false, {"pRadButton", "RadiusVarBtn"}},
      {"conic section", {"Conic", "ConicParmCheck"}, true, {"Conic", "ConicParmCheck"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (widget ? ", widget" : ", classic"));
      StartVarFillet(widget);
      QARScriptedUser user(box.part);
      Pick("Top/Front");
      if (c.check)
        user.Check(c.control.Named(widget), true);
      else
        user.Click(c.control.Named(widget));
      const std::string edgeState = State();
      ClickKeepEdgeField(widget);
      EXPECT_EQ(State(), edgeState);
      // Back to a plain radius, the click let go does not enter the state on a later event.
      if (c.check)
        user.Check(c.undo.Named(widget), false);
      else
        user.Click(c.undo.Named(widget));
      Pick("Top/Left");
      EXPECT_EQ(State(), edgeState);
      ClickKeepEdgeField(widget);
      EXPECT_EQ(State(), "KeepEdgeState");
      user.Cancel();
    }
  }
}

}  // namespace
