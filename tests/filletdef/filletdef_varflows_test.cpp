// Flows of the variable fillet command as a user plays them through the host, in either panel
// generation: a sharp face picked on a variable radius, and a lost edge replaced then cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletFlowsTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand>,
                           public testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // What a replay must give the box's edge fillet again: its radius kinds, objects and point values.
  std::string FilletOfBox() const {
    for (const auto& child : box.body->GetChildren()) {
      const QARIEdgeFillet_var edge(child.get());
      if (!edge) continue;
      std::string text = "kind " + std::to_string(edge->GetRadiusType()) + " stored " +
                         std::to_string(QARIPrtEdgeFillet_var(edge.get())->GetVariationType()) + " objects";
      for (const std::string& label : Labels(edge->GetEdges())) text += " " + label;
      text += " points";
      for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i)
        text += " " + edge->GetPointValueParameter(i)->Show().str();
      return text;
    }
    return "no fillet";
  }
  // The journal lines written since mark that name method.
  static Lines LinesOf(size_t mark, const char* method) {
    Lines found;
    for (const std::string& line : JournalSince(mark))
      if (line.find(std::string(".") + method + " ") != std::string::npos) found.push_back(line);
    return found;
  }
};

// A variable radius on an edge, then a sharp face picked: the fillet takes the face and becomes a
// constant radius; the face and every later edge are journaled as objects of a constant fillet,
// with no value, and the replay of the session makes the same fillet.
TEST_P(VarFilletFlowsTest, ASharpFacePickedOnAVariableRadiusMakesItConstant) {
  const bool widget = GetParam();
  QARReplayOverAnUndo replay;
  QARScriptedUser user(box.part);
  ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateFilletCommand"));
  user.Click(kVariable.Named(widget));
  ASSERT_EQ(Fillet()->GetRadiusType(), 1);
  size_t mark = Journal().size();
  Pick("Top/Front");
  EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet").size(), 1u);
  ASSERT_EQ(Fillet()->GetRadiusType(), 1);

  mark = Journal().size();
  user.PickCell("face", "Back", "Pad.1");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  EXPECT_EQ(Fillet()->GetRadiusType(), 0);
  EXPECT_EQ(FilletEdges(), (Lines{"Top/Front", "Back"}));
  Lines added = LinesOf(mark, "AddObjectToFillet");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].find(", "), std::string::npos) << added[0];
  EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet"), Lines{});

  mark = Journal().size();
  Pick("Bottom/Left");
  added = LinesOf(mark, "AddObjectToFillet");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].find(", "), std::string::npos) << added[0];
  EXPECT_EQ(Fillet()->GetRadiusType(), 0);
  QARIEdgeFillet_var fillet = Fillet();
  user.OK();
  EXPECT_EQ(fillet->GetRadiusType(), 0);
  EXPECT_EQ(Labels(fillet->GetEdges()), (Lines{"Top/Front", "Back", "Bottom/Left"}));

  const std::string made = FilletOfBox();
  EXPECT_EQ(made, "kind 0 stored 0 objects Top/Front Back Bottom/Left points 2mm 2mm");
  replay.Undo(box.part);
  ASSERT_EQ(FilletOfBox(), "no fillet");
  ASSERT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(FilletOfBox(), made);
}

INSTANTIATE_TEST_SUITE_P(Generations, VarFilletFlowsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
