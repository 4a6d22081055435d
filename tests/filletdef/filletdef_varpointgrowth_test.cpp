// The variable fillet's point picked and picked again, round after round, from either panel: each
// round answers as the first did. The point made is numbered after every point the fillet has
// held, the dimension highlighted is that point's radius, the point leaves on the second pick, and
// both panels journal alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/spec.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletPointGrowthTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
};

TEST_F(VarFilletPointGrowthTest, APointPickedAgainRoundAfterRoundIsMadeAndTakenAwayAlike) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    Renew();
    StartVarFillet(widget);
    Pick("Top/Front");
    QARScriptedUser user(box.part);
    ClickPointsField(user, widget);
    // The edge brought a point at each of its vertices, the two first points made.
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    for (int round = 1; round <= 4; ++round) {
      SCOPED_TRACE(round);
      user.PickCell("vertex", "Top/Front/Left");
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 1);
      user.PickCell("vertex", "Top/Front/Left");
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
      const QARISpecObject_var point = Fillet()->GetVariationPoints()[2];
      EXPECT_EQ(point->GetName(), QARUnicodeString(("PointOnEdge." + std::to_string(round + 2)).c_str()));
      const QARIQvoParm_var radius = Fillet()->GetPointValueParameter(2);
      ASSERT_TRUE(radius);
      const std::vector<const QARBaseUnknown*> lit = HighlightedParameters();
      EXPECT_EQ(std::count(lit.begin(), lit.end(), radius->GetImpl()), 1);
    }
    journals.push_back(Journal());
  }
  EXPECT_EQ(journals[0], journals[1]);
}

}  // namespace
