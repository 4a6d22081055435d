// The variable fillet's options and radius model walked as a user drives them in either panel: the
// propagation and the variation law written and journaled at every pick and every choice, the
// fillet type refused while edges are kept, the G1 ribbon setting made when the fillet lacks it,
// the law of a constant radius not journaled, and the last point taken away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "../VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

inline constexpr Control kG1Check{"G1_Button", "G1_Ribbon"};

class VarFilletOptionsWalkTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The lines of the journal from mark on that hold what.
  static Lines Holding(size_t mark, const std::string& what) {
    Lines held;
    for (const std::string& line : JournalSince(mark))
      if (line.find(what) != std::string::npos) held.push_back(line);
    return held;
  }
  static bool OKEnabled(bool widget) {
    if (!widget) return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    return Definition()->GiveMyVidPanel()->GetButtonEnableFlag(2) != 0;
  }
};

// Each pick writes the panel's propagation and law into the fillet and journals both, changed or
// not, before the edge it adds (and the point its far vertex takes), so that a replay of the picks
// gives the fillet the options shown.
TEST_F(VarFilletOptionsWalkTest, EveryPickJournalsThePropagationAndTheLawBeforeTheEdgeItAdds) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    const size_t mark = Journal().size();
    Pick("Top/Left");
    const Lines written = JournalSince(mark);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0], "varRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_EQ(written[1], "varRadEdgeFillet1.put_FilletVariation 1");
    EXPECT_EQ(written[2].rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u) << written[2];
    EXPECT_EQ(written[3].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << written[3];
    EXPECT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Left"}));
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// A propagation or a law the panel sends again, unchanged, is journaled again: each choice is a
// line of the macro.
TEST_F(VarFilletOptionsWalkTest, APropagationOrALawChosenAgainIsJournaledAgain) {
  struct Case {
    const char* combo;
    const char* entry;
    QARNotification* (*sent)();
  };
  const Case cases[] = {
      {"PropagationCombo", "varRadEdgeFillet1.put_EdgePropagation 0",
       [] { return static_cast<QARNotification*>(new QARPrtMinimalPropagNotification()); }},
      {"VariationCombo", "varRadEdgeFillet1.put_FilletVariation 0",
       [] { return static_cast<QARNotification*>(new QARPrtModeStandardNotification()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    Renew(false);
    QARScriptedUser user = StartOnTopFront(false);
    const size_t mark = Journal().size();
    user.Select(c.combo, "1");
    Definition()->GiveMyPanel()->SendNotification(Definition(), c.sent());
    EXPECT_EQ(JournalSince(mark), (Lines{c.entry, c.entry}));
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// A law chosen for a constant radius is not journaled: only a variable radius follows a law.
TEST_F(VarFilletOptionsWalkTest, ALawChosenForAConstantRadiusIsNotJournaled) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget, "PART", "QARPrtCreateFilletCommand");
    ASSERT_EQ(Fillet()->GetRadiusType(), 0);
    const size_t mark = Journal().size();
    Definition()->SendNotification(Definition(), new QARPrtModeStandardNotification());
    EXPECT_TRUE(Holding(mark, "put_FilletVariation").empty());
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

// The fillet type cannot change while the fillet keeps edges: the panel's request is refused with
// its key, and nothing is journaled.
TEST_F(VarFilletOptionsWalkTest, AFilletTypeAskedForWhileEdgesAreKeptIsRefusedWithItsKey) {
  QARScriptedUser user = StartOnTopFront(false);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  ASSERT_EQ(Labels(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges()), Lines{"Top/Left"});
  const size_t mark = Journal().size();
  Definition()->GiveMyPanel()->SendNotification(Definition(), new QARPrtFilletTypeNotification());
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtInp1"});
  EXPECT_TRUE(Holding(mark, "put_BitangencyType").empty());
}

// The G1 ribbon unchecked on a fillet that has no G1 setting yet gives it one, off.
TEST_F(VarFilletOptionsWalkTest, TheG1RibbonSetOnAFilletWithoutTheSettingMakesIt) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    // The classic panel offers the G1 ribbon under its switch.
    const int kept = prt_G1_Fillet;
    prt_G1_Fillet = 1;
    QARScriptedUser user = StartOnTopFront(widget);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    ASSERT_FALSE(fillet->HasAttribute("G1Activation"));
    user.Check(kG1Check.Named(widget), true);
    user.Check(kG1Check.Named(widget), false);
    ASSERT_TRUE(fillet->HasAttribute("G1Activation"));
    EXPECT_EQ(fillet->GetInteger("G1Activation"), 0);
    EXPECT_TRUE(ShownErrorKeys().empty());
    prt_G1_Fillet = kept;
  }
}

// A variable fillet whose last point is picked away cannot be validated until a point is imposed
// again.
TEST_F(VarFilletOptionsWalkTest, TheLastPointTakenAwayDisablesOKUntilAPointIsImposedAgain) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ClickPointsField(user, widget);
    ASSERT_EQ(State(), "SelVertexPoint");
    // The edge brought a point at each vertex: each vertex picked takes its point away.
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    user.PickCell("vertex", "Top/Front/Right", "Pad.1");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    EXPECT_TRUE(OKEnabled(widget));
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 0);
    EXPECT_FALSE(OKEnabled(widget));
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    EXPECT_TRUE(OKEnabled(widget));
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
}

}  // namespace
