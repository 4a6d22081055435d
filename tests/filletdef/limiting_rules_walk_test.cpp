// The limiting field of an edge fillet after a pick it refuses, in either panel generation: the
// user is told why, the fillet is left as it was, and the field takes the next pick as if the
// refused one had not been made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VarFilletLauncherFixture.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class LimitingRulesWalkTest : public VarFilletLauncherTest {
 protected:
  // A pick of the box's edge where the pointer met it.
  void PickEdgeAt(const char* edge, const QARMathPoint& at) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, edge));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
};

TEST_F(LimitingRulesWalkTest, ARefusedLimitingPickChangesNothingAndTheFieldTakesTheNextPick) {
  struct Case {
    const char* name;
    int propagation;  // of the fillet when the refused pick is made
    const char* edge;
    const char* key;
  };
  const Case cases[] = {
      {"an edge off the fillet's ribbons", 0, "Bottom/Back", "PrtFilletInp3"},
      {"a point asked along intersection edges", 8, "Top/Front", "PrtFilletInp52"},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew(widget);
      ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
      QARPickInView(box.pad, "Top/Front");
      ASSERT_TRUE(Definition());
      QARScriptedUser user(box.part);
      ClickField(user, widget, kLimitingField.classic, kLimitingField.widget);
      ASSERT_EQ(Definition()->GetCurrentStateName(), std::string(kLimitingField.state));
      Fillet()->SetPropagation(c.propagation);
      const std::string model = QARModelFingerprint(box.part);
      const Lines journal = Journal();

      PickEdgeAt(c.edge, QARMathPoint(30.0, 0.0, 20.0));
      EXPECT_EQ(ShownErrorKeys(), Lines{c.key});
      EXPECT_EQ(QARModelFingerprint(box.part), model);
      EXPECT_EQ(Journal(), journal);
      EXPECT_EQ(Definition()->GetCurrentStateName(), std::string(kLimitingField.state));

      // The next pick, a planar face, limits the fillet.
      Fillet()->SetPropagation(0);
      QARPickInView(box.pad, "Left");
      EXPECT_EQ(QARIFillet_var(Fillet().get())->GetLimitingElements().Size(), 1);
      EXPECT_EQ(ShownErrorKeys(), Lines{c.key});
      EXPECT_EQ(Definition()->GetCurrentStateName(), std::string(kLimitingField.state));
      user.Cancel();
    }
  }
}

}  // namespace
