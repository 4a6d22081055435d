// The variable fillet command when the modeler cannot propagate the edges the fillet keeps: the
// edge the user has just picked to keep is taken back, the user reads why in the error panel, and
// the fillet, OK'd, holds the edges it kept before, as the replay of its journal does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "testkit/QARScriptedUser.h"

namespace {

class VarKeepEdgePropagationFailureTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static Lines KeptEdges() {
    QARIPrtEdgeFillet_var fillet(Fillet().get());
    return fillet ? Labels(fillet->GetKeepEdges()) : Lines{"no fillet"};
  }
};

TEST_F(VarKeepEdgePropagationFailureTest, AnEdgeToKeepThatCannotBePropagatedIsTakenBackWithItsError) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ASSERT_TRUE(Definition());
    QARIPrtEdgeFillet_var(Fillet().get())->SetVariationType(0);
    ClickPanelField(user, widget, kKeepEdgesField.classic, kKeepEdgesField.widget);
    Pick("Top/Left");
    ASSERT_EQ(KeptEdges(), Lines{"Top/Left"});
    ASSERT_EQ(ShownErrorKeys(), Lines{});

    QARPropagationControl::FailPropagationsFrom(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges()[1]);
    Pick("Top/Right");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PropagationFailed"});
    EXPECT_EQ(KeptEdges(), Lines{"Top/Left"});
    EXPECT_EQ(State(), kKeepEdgesField.state);

    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    user.OK();
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(Labels(QARIPrtEdgeFillet_var(replayed)->GetKeepEdges()),
              Labels(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges()));
  }
}

}  // namespace
