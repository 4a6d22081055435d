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
  // The text of the last window shown since the mark.
  std::string LastShownText() const {
    std::string text;
    const std::vector<QARRecord>& records = QARGetRecords();
    for (size_t i = mark; i < records.size(); ++i)
      if (records[i].kind == QARRecordKind::WindowShown) text = records[i].text;
    return text;
  }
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

// A rectangular pattern of the pad made with its command: the pad preselected, a direction on each
// line, OK, which leaves the new pattern selected beside the pad. A new mirror then reads what is
// selected: the pattern among two objects is refused with "PrtPattInp5" naming it and the pad is
// kept; exploded first (the explode takes the pattern out of the selection), the pad alone is kept
// without a message; with the selection emptied, nothing. The boss picked then joins the pad (or
// stands alone) without a message, and OK keeps the mirror of what the list holds.
TEST_P(MirrorFlowsScenarioTest, AfterAPatternMadeWithItsCommandANewMirrorTakesWhatIsSelectedAndTheBoss) {
  enum class Then { Kept, Exploded, SelectionEmptied };
  struct Case {
    Then then;
    const char* trace;
  };
  for (const Case& c : {Case{Then::Kept, "the pattern kept"}, Case{Then::Exploded, "the pattern exploded"},
                        Case{Then::SelectionEmptied, "the selection emptied"}}) {
    SCOPED_TRACE(c.trace);
    MakeScene();
    QARSceneBuilder::AddLine("Line.X", Named("References"), QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 0));
    QARSceneBuilder::AddLine("Line.Y", Named("References"), QARMathPoint(0, 0, 0), QARMathPoint(0, 1, 0));
    QARPreselect(box.pad);
    user->Start("QARPrtCreateRectangularPatternCommand");
    for (const char* direction : {"1", "2"}) {
      user->Select("CartesianPattern", std::string("Direction") + direction);
      user->Click(std::string("FraRefDir") + direction);
      user->Pick(*direction == '1' ? "Line.X" : "Line.Y");
    }
    user->OK();
    QARSpecObject* made = Named("RectPattern.2");
    ASSERT_NE(made, nullptr);
    const std::string madeName = made->GetName().str();
    if (c.then == Then::Exploded) {
      user->Start("QARPrtExplodePatternCommand");
      ASSERT_EQ(Named(madeName.c_str()), nullptr);
    }
    if (c.then == Then::SelectionEmptied) QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty(1);
    mark = QARGetRecords().size();

    Start(kMirrorOfList);
    ASSERT_NE(Mirror(), nullptr);
    const std::vector<QARBaseUnknown*> pad{box.pad};
    if (c.then == Then::Kept) {
      EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp5"});
      EXPECT_NE(LastShownText().find(madeName), std::string::npos) << LastShownText();
    } else {
      EXPECT_TRUE(ShownKeys().empty());
    }
    EXPECT_EQ(Objects(), c.then == Then::SelectionEmptied ? std::vector<QARBaseUnknown*>{} : pad);
    const size_t shown = ShownKeys().size();
    user->Pick("Plane.YZ");
    if (!Widget()) ClickObjectsField();
    user->Pick("Boss");
    EXPECT_EQ(ShownKeys().size(), shown);
    const std::set<QARBaseUnknown*> expected =
        c.then == Then::SelectionEmptied ? SetOf({"Boss"}) : SetOf({"Pad.1", "Boss"});
    EXPECT_EQ(ObjectSet(), expected);
    EXPECT_EQ(Listed(), Objects());
    EXPECT_TRUE(OKOffered());
    user->OK();
    EXPECT_FALSE(Running());
    ASSERT_NE(Mirror(), nullptr);
    EXPECT_EQ(Element(), Named("Plane.YZ"));
    EXPECT_EQ(ObjectSet(), expected);
    EXPECT_EQ(ShownKeys().size(), shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorFlowsScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
