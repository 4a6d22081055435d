// Lines and planes of the model picked for a pad: a geometric line or plane, picked in the tree or
// as its one cell in the view, becomes the direction or the limiting plane itself; a line feature
// without its own geometry gives its edge featurized; only a cell of a solid's result is
// featurized. The journal names what the pad keeps and the panel shows it.
#include <gtest/gtest.h>

#include <sstream>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "qar/automation.h"
#include "qar/env.h"
#include "qar/features/prism.h"
#include "support/LaunchFixture.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"

namespace prismlaunch {
namespace {

class PrismGeometricTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    line = QARSceneBuilder::AddLine("Line.1", set, {0, 0, 0}, {0, 10, 10});
    tilted = QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, -1}));
    above = QARSceneBuilder::AddPlane("Plane.2", set, QARMathPlane({0, 0, 60}, {1, 0, 0}, {0, 1, 0}));
    QARSceneBuilder::AddPlane("Plane.3", set, QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
  }

  // A pad on Sketch.2 created by its command's name; the definition command that then runs.
  QARPrtModifyPrismCom* CreatePad() {
    Preselect(sketch);
    QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadCom");
    if (!creation) return nullptr;
    pad = QARSpecObject::From(creation->GetCreatedFeature().get());
    return creation->GetDefinitionCommand();
  }
  QARIPrism_var Prism() const { return QARIPrism_var(pad); }
  QARDialogAgent* PickIt(const char* feature, const char* cell) { return PickGeometricElement(user, feature, cell); }

  QARScriptedUser user{nullptr};
  QARSpecObject* line = nullptr;    // along (0, 1, 1)
  QARSpecObject* tilted = nullptr;  // normal (0, 1, 1) / sqrt 2
  QARSpecObject* above = nullptr;   // parallel to the profile, at z = 60; "Plane.3" is vertical
  QARSpecObject* pad = nullptr;
};

TEST_F(PrismGeometricTest, ALineOrAPlaneOfTheModelPickedForTheDirectionIsTheDirectionItself) {
  struct Case {
    const char* feature;
    const char* cell;  // null: picked in the tree
    const char* taker;
    const char* reference;  // the journal's name of what the pad keeps
  };
  const Case cases[] = {
      {"Line.1", nullptr, "Line", "ref(line1)"},
      {"Line.1", "Line", "Line", "ref(line1)"},
      {"Plane.1", nullptr, "Plane", "ref(plane1)"},
      {"Plane.1", "Plane", "Plane", "ref(plane1)"},
  };
  user = QARScriptedUser(box.part);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.feature) + (c.cell ? " as its cell" : " in the tree"));
    const size_t journaled = Journal().size();
    QARPrtModifyPrismCom* command = CreatePad();
    ASSERT_NE(command, nullptr);
    // The journal's name of the new pad, from its creation line.
    const std::string created = Journal().back();
    const std::string name = created.substr(0, created.find(" = "));
    user.Check("ChkNormal", false);
    ASSERT_EQ(std::string(command->GetCurrentStateName()), "DirState");

    QARDialogAgent* taker = PickIt(c.feature, c.cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), c.taker);
    EXPECT_TRUE(QARShownMessages().empty());
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "PadNulState");
    QARSpecObject* picked = box.part->FindByName(c.feature);
    EXPECT_TRUE(IsItself(Prism()->GetDirectionElement(), picked));
    const QARMathVector vector = Prism()->GetDirectionVector();
    EXPECT_NEAR(vector.GetX(), 0.0, 1e-9);
    EXPECT_NEAR(vector.GetY(), vector.GetZ(), 1e-9);
    EXPECT_GT(vector.GetZ(), 0.0) << "the direction turned towards the side the pad had";
    std::ostringstream panel;
    user.Panel().Print(panel);
    EXPECT_NE(panel.str().find("FraDir2\n        Editor list: \"" + std::string(c.feature) + "\""), std::string::npos)
        << panel.str();

    user.OK();
    EXPECT_FALSE(IsRunning(command));
    EXPECT_TRUE(IsItself(Prism()->GetDirectionElement(), picked));
    ASSERT_EQ(Journal().size(), journaled + 2);
    EXPECT_EQ(Journal().back(), name + ".SetDirection " + c.reference);
  }
}

TEST_F(PrismGeometricTest, OnlyACellOfAResultOrOfALineWithoutItsGeometryIsFeaturized) {
  struct Case {
    const char* name;
    const char* feature;
    const char* cell;
    const char* taker;
    const char* support;  // of the featurized edge the pad keeps
  };
  const Case cases[] = {
      {"an edge of the box", "Pad.1", "Front/Left", "LineSpec", "Pad.1"},
      {"a line feature that is no geometric line", "Line.1", nullptr, "LineSpec", "Line.1"},
  };
  user = QARScriptedUser(box.part);
  QARSwitchInterfaceOff(line, "QARLine");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARPrtModifyPrismCom* command = CreatePad();
    ASSERT_NE(command, nullptr);
    user.Check("ChkNormal", false);
    QARDialogAgent* taker = PickIt(c.feature, c.cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), c.taker);
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "PadNulState");
    const QARISpecObject_var direction = Prism()->GetDirectionElement();
    ASSERT_TRUE(QARIMfBRep_var(direction));
    EXPECT_EQ(SupportOf(direction), box.part->FindByName(c.feature));
    EXPECT_GT(Prism()->GetDirectionVector().GetZ(), 0.0);
    user.OK();
    EXPECT_FALSE(IsRunning(command));
  }
}

TEST_F(PrismGeometricTest, AGeometricLineForgetsTheEdgeAnEarlierPickRecordedForTheJournal) {
  QARSetSessionEnv("QARTestMlkBoundary", "");
  user = QARScriptedUser(box.part);
  QARPrtModifyPrismCom* command = CreatePad();
  ASSERT_NE(command, nullptr);
  user.Check("ChkNormal", false);
  ASSERT_NE(user.PickCell("edge", "Front/Left", "Pad.1"), nullptr);
  user.Select("FraDir2/Editor", "0");
  ASSERT_EQ(std::string(command->GetCurrentStateName()), "DirState");
  ASSERT_NE(user.Pick("Line.1"), nullptr);
  ASSERT_TRUE(IsItself(Prism()->GetDirectionElement(), line));
  user.OK();

  const Strings journal = Journal();
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[1].rfind("pad1.SetDirection ref(", 0), 0u);
  EXPECT_NE(journal[1], "pad1.SetDirection ref(line1)");
  EXPECT_EQ(journal[2], "pad1.SetDirection ref(line1)") << "not the edge the first pick recorded";
  OrvekReference_var recorded;
  EXPECT_EQ(QARJournalingInputSpecSink::sGetBoundary("Direction", recorded), E_FAIL);
}

TEST_F(PrismGeometricTest, AGeometricPlanePickedForAnUpToPlaneLimitIsTheLimitItself) {
  struct Case {
    const char* feature;
    const char* cell;
    const char* error;  // null: taken
  };
  const Case cases[] = {
      {"Plane.2", nullptr, nullptr},
      {"Plane.2", "Plane", nullptr},
      {"Plane.3", nullptr, "PrtPrismInp2"},  // along the pad's direction
  };
  user = QARScriptedUser(box.part);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.feature) + (c.cell ? " as its cell" : " in the tree"));
    const size_t journaled = Journal().size();
    QARPrtModifyPrismCom* command = CreatePad();
    ASSERT_NE(command, nullptr);
    user.Select("CmbEnd", "Up to plane");
    ASSERT_EQ(std::string(command->GetCurrentStateName()), "EndState");
    const std::string before = QARModelFingerprint(box.part);
    const size_t shown = QARShownMessages().size();

    QARDialogAgent* taker = PickIt(c.feature, c.cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), "Plane");
    if (c.error) {
      ASSERT_EQ(QARShownMessages().size(), shown + 1);
      EXPECT_EQ(QARShownMessages().back(), QARErrorText(c.error));
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      EXPECT_EQ(std::string(command->GetCurrentStateName()), "EndState");
      user.Cancel();
      EXPECT_FALSE(IsRunning(command));
      continue;
    }
    EXPECT_EQ(QARShownMessages().size(), shown);
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "PadNulState");
    QARSpecObject* picked = box.part->FindByName(c.feature);
    EXPECT_TRUE(IsItself(Prism()->GetLimitingElement(1), picked));
    user.OK();
    EXPECT_FALSE(IsRunning(command));
    EXPECT_EQ(Prism()->GetLimitType(1), PrtLimitUpToPlane);
    EXPECT_TRUE(IsItself(Prism()->GetLimitingElement(1), picked));
    // The limits are named in the journal in the order they appear in it.
    const Strings journal = Journal();
    ASSERT_EQ(journal.size(), journaled + 3);
    const std::string limit = journal.back().substr(0, journal.back().find('.'));
    EXPECT_EQ(journal[journal.size() - 2], limit + ".put_LimitMode 3");
    EXPECT_EQ(journal.back(), limit + ".put_LimitingElement ref(plane1)");
  }
}

}  // namespace
}  // namespace prismlaunch
