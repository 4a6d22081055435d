// Sessions of the variable fillet command that long random user runs found faulty, played as the
// host plays them: an OK refused while no update object could be made, and the edges a vertex
// brings to a fillet turned constant after its points were cleared. Each is played in the classic
// panel and in the widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VarFilletLauncherFixture.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/updateui.h"
#include "qar/widgets.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletSeedsTest : public VarFilletLauncherTest {
 protected:
  static void ClickBlendField(QARScriptedUser& user, bool widget) {
    if (widget)
      Definition()->SendNotification(Definition(), new QARPrtCreateBlendByEdgeNotification());
    else
      user.Click("BlendObjectFrame");
  }
  // The fillet the replay of the box's journal makes on fresh, a new box; null (with a failure
  // recorded) when the replay fails. A switch of radius kind names the fillet anew: the last
  // name is the fillet's.
  QARIEdgeFillet_var ReplayedFillet(QARTestBoxPart& fresh) const {
    const QARJournalReplayed replay = QARReplayJournalOnAFreshScene(box.part, [&fresh] {
      fresh = QARBuildBoxPart();
      return fresh.part;
    });
    const QARMacroScript::Renaming& renamed = replay.made;
    if (!replay.played || renamed.empty()) return nullptr;
    return QARIEdgeFillet_var(fresh.part->FindByName(renamed.back().second.c_str()));
  }
  // A variable fillet made with one point, then edited: its points cleared, the constant radius
  // chosen and a vertex picked in the blend field; OK, and the journal replayed on a new box.
  void PlayVertexAfterConstant(bool widget) {
    QARSetVidDisplayRequired(widget);
    ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
    QARPickInView(box.pad, "Top/Front");
    QARScriptedUser user(box.part);
    ClickPointsField(user, widget);
    user.PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
    user.OK();
    user.Edit(name.c_str());
    ClickPointsField(user, widget);
    Definition()->RemovePoints(Fillet()->GetVariationPoints());
    user.Click(widget ? "ConstantFilletBtn" : "pConstButton");
    ASSERT_EQ(Fillet()->GetRadiusType(), 0);
    ClickBlendField(user, widget);
    user.PickCell("vertex", "Top/Back/Right");
    const QARIEdgeFillet_var made = Fillet();
    ASSERT_GT(made->GetEdges().Size(), 1);
    EXPECT_EQ(made->GetVariationPoints().Size(), 0);
    user.OK();
    EXPECT_EQ(ShownTexts(), Lines{});
    const Lines journal = QARMacroJournal::GetLines();
    const auto switched = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
      return line.find("SwitchToConstFilletType") != std::string::npos;
    });
    ASSERT_NE(switched, journal.end());
    EXPECT_TRUE(std::none_of(switched, journal.end(),
                             [](const std::string& line) { return line.find("ImposedVertex") != std::string::npos; }));
    QARTestBoxPart fresh;
    const QARIEdgeFillet_var replayed = ReplayedFillet(fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->GetEdges().Size(), made->GetEdges().Size());
    EXPECT_EQ(replayed->GetVariationPoints().Size(), 0);
    EXPECT_EQ(replayed->GetRadiusType(), 0);
  }
};

// OK runs the fillet's update through an update object; when none can be made, no report tells
// the user that the fillet is still failing: the error panel does, and OK stays refused until it
// builds.
TEST_F(VarFilletSeedsTest, AFailedOKWithoutAnUpdateObjectSaysWhyInTheErrorPanel) {
  for (const char* launcher : {"QARPrtCreateVarFilletCommand", "QARPrtCreateFilletCommand"})
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(launcher) + (widget ? ", widget" : ", classic"));
      QARSetVidDisplayRequired(widget);
      QARCommand* started = StartLauncher(launcher);
      ASSERT_TRUE(started);
      QARPickInView(box.pad, "Top/Front");
      ASSERT_TRUE(Definition());
      QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
      QARMfUpdateControl::FailNextUpdates(fillet, QARUnicodeString("Ribbons overlap"), 1);
      QARScriptedUser user(box.part);
      user.OK();
      ASSERT_TRUE(QARCommandSelector::Get().IsRunning(started));
      QARUpdateUI::FailNextCreation();
      const size_t shown = ShownTexts().size();
      user.OK();
      EXPECT_TRUE(QARCommandSelector::Get().IsRunning(started));
      const Lines texts = ShownTexts();
      EXPECT_EQ(Lines(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()), Lines{"Ribbons overlap"});
      // Once the fillet builds, OK ends the command and the fillet is sound.
      user.OK();
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
      EXPECT_FALSE(fillet->GetUpdateError());
    }
}

// A fillet whose points were all cleared and that was turned constant takes the edges of a vertex
// picked afterwards as a constant fillet does, without points: a replay of the journal, which
// journals no point of a constant radius, makes the same fillet.
TEST_F(VarFilletSeedsTest, AVertexPickedAfterTheFilletTurnedConstantGivesItsEdgesNoPoints) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    PlayVertexAfterConstant(widget);
    TearDown();
    SetUp();
  }
}

// A variable fillet turned constant and given a point again by a pick in its elements field stores
// the variable kind and holds the point: the journal gives the replay the point too.
TEST_F(VarFilletSeedsTest, APointPickedOnAVariableFilletTurnedConstantIsReplayed) {
  ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
  QARPickInView(box.pad, "Top/Front");
  QARScriptedUser user(box.part);
  ClickPointsField(user, false);
  user.PickCell("vertex", "Top/Front/Left");
  const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
  user.OK();
  user.Edit(name.c_str());
  user.Click("pConstButton");
  ASSERT_EQ(Fillet()->GetRadiusType(), 0);
  QARCommand* panel = Definition()->GiveMyPanel();
  panel->SendNotification(panel, new QARPrtSelectElementNotification());
  user.PickCell("vertex", "Top/Front/Right");
  const QARIEdgeFillet_var made = Fillet();
  ASSERT_EQ(QARIPrtEdgeFillet_var(made.get())->GetVariationType(), 1);
  const int points = made->GetVariationPoints().Size();
  ASSERT_GT(points, 0);
  user.OK();
  EXPECT_EQ(ShownTexts(), Lines{});
  QARTestBoxPart fresh;
  const QARIEdgeFillet_var replayed = ReplayedFillet(fresh);
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetVariationPoints().Size(), points);
  EXPECT_EQ(replayed->GetRadiusType(), 0);
  EXPECT_EQ(QARIPrtEdgeFillet_var(replayed.get())->GetVariationType(), 1);
}

}  // namespace
