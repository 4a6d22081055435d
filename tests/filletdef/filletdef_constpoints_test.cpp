// A point picked on a constant-radius fillet in its edit, once its points field is entered: the
// pick makes the fillet store the variable kind and hold the point, with the edge the point lies
// on when the fillet did not hold it yet. The journal of the OK holds the point on the fillet's
// constant automation kind, so that its replay on the part as it was rebuilds the same fillet, in
// either panel generation.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "EditStartJournal.h"
#include "LostInputScene.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// A constant fillet of radius 2 on the three edges of the box's top front left corner.
QARSpecObject* CornerFillet(const QARTestBoxPart& part) {
  return ConstantFilletOn(
      part, {FeatureOf(part.pad, "Top/Front"), FeatureOf(part.pad, "Top/Left"), FeatureOf(part.pad, "Front/Left")},
      2.0);
}

// What the fillet holds, in one line.
std::string EdgesPointsAndKinds(QARSpecObject* fillet) {
  const QARIEdgeFillet_var edge(fillet);
  return std::to_string(edge->GetEdges().Size()) + " edges, " + std::to_string(edge->GetVariationPoints().Size()) +
         " points, stored kind " + std::to_string(QARIPrtEdgeFillet_var(fillet)->GetVariationType()) + ", kind " +
         std::to_string(edge->GetRadiusType());
}

using ConstFilletPointsTest = EditStartJournalTest<EdgeFilletCommandTest<QARPrtModifyVarFilletCommand>>;

TEST_F(ConstFilletPointsTest, APointPickedInTheEditOfAConstantFilletIsJournaledAndReplayed) {
  struct Case {
    const char* name;
    bool chain;  // the top's edge chain, whose point brings its edge; else the fillet's Top/Front
    const char* holds;
  };
  for (const Case& c : {Case{"an edge chain", true, "4 edges, 1 points, stored kind 1, kind 0"},
                        Case{"an edge of the fillet", false, "3 edges, 1 points, stored kind 1, kind 0"}}) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew(widget);
      QARSpecObject* fillet = CornerFillet(box);
      const size_t first = Journal().size() + 1;
      ASSERT_TRUE(Edit(fillet));
      // The points field entered, as either panel enters it.
      QARCommand* sender = widget ? static_cast<QARCommand*>(Definition()) : Definition()->GiveMyPanel();
      sender->SendNotification(sender, new QARPrtSelectElementNotification());
      {
        const QARUserEvent gesture;
        QARPathElement* path = c.chain
                                   ? QARPickPathOfEdgeChain(box.pad, {"Top/Front", "Top/Right", "Top/Back", "Top/Left"})
                                   : QARPickPathOfCell(box.pad, "Top/Front");
        QARCommandSelector::Get().OfferPick(path);
        path->Release();
      }
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      QARScriptedUser(box.part).OK();
      EXPECT_EQ(EdgesPointsAndKinds(fillet), c.holds);
      QARSpecObject* replayed = ReplayedOnFreshPart(first, &CornerFillet);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(EdgesPointsAndKinds(replayed), c.holds);
      const Lines points = [] {
        Lines found;
        for (const std::string& line : Journal())
          if (line.find("ImposedVertex") != std::string::npos) found.push_back(line.substr(0, line.find(' ')));
        return found;
      }();
      EXPECT_EQ(points, Lines{"constRadEdgeFillet1.AddImposedVertex"});
    }
  }
}

}  // namespace
