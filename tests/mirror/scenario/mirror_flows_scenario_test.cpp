// The user's paths through the mirror of a list, in either panel, from the start to OK or Cancel:
// the journal lines each step writes in their order, the keep-specification box as the objects
// make it (fixed for several, the mirror's own for one, the user's choice once checked), OK and
// Preview offered once there is an element and something to mirror, the current solid taking the
// place of the objects and a pick giving them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorFlowsScenarioTest : public MirrorScenarioTest {
 protected:
  // The mirror's distinct journal calls since the mark, and the mark moved past them.
  Strings TakeCalls() {
    Strings calls = DistinctMirrorCalls();
    mark = QARGetRecords().size();
    return calls;
  }
};

// Started by its name: the new mirror is journaled before any pick and nothing is offered; the
// plane is journaled and shown; two objects keep their definitions with the box fixed; the pad
// picked again goes, and the boss alone keeps the option with the box free; the user unchecks it;
// OK keeps the mirror of the boss about the plane without its definitions.
TEST_P(MirrorFlowsScenarioTest, FromThePlaneToTwoObjectsToOneAndTheUsersChoiceOfTheOption) {
  Start();
  EXPECT_TRUE(PanelShown());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(TakeCalls(), Strings{"AddNewMirror Nothing"});
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());

  user->Pick("Plane.YZ");
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  EXPECT_EQ(TakeCalls(), Strings{"put_MirroringPlane " + ReferenceTo("Plane.YZ")});
  if (!Widget()) ClickObjectsField();

  user->Pick("Pad.1");
  user->Pick("Boss");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(Listed(), Objects());
  EXPECT_TRUE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  TakeCalls();

  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_EQ(Listed(), Objects());
  EXPECT_EQ(TakeCalls(), (Strings{"AddObjectToMirror Nothing", "AddObjectToMirror " + AutomationStem(Named("Boss")),
                                  "put_DesignIntent 1"}));
  EXPECT_TRUE(KeepSpecChecked());
  EXPECT_TRUE(KeepSpecSensitive());
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);

  CheckKeepSpec(false);
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  EXPECT_EQ(TakeCalls(), Strings{"put_DesignIntent 0"});

  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// The current solid takes the place of the objects, with the option off and fixed, and OK is
// still offered; a pick gives the mirror an object again; Cancel takes the mirror away and leaves
// the part as it was.
TEST_P(MirrorFlowsScenarioTest, TheCurrentSolidThenAPickThenCancelLeavesThePartAsItWas) {
  const std::string before = Fingerprint();
  Start();
  user->Pick("Plane.YZ");
  if (!Widget()) ClickObjectsField();
  user->Pick("Pad.1");
  TakeCalls();

  ChooseCurrentSolid();
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  EXPECT_EQ(TakeCalls(), (Strings{"AddObjectToMirror Nothing", "put_DesignIntent 0"}));
  EXPECT_TRUE(OKOffered());

  user->Pick("Boss");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_EQ(Listed(), Objects());
  EXPECT_TRUE(KeepSpecSensitive());
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorFlowsScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
