// Lines and planes of the model picked for a shaft: a geometric line, picked in the tree or as its
// one cell in the view, becomes the axis itself, and a geometric plane the limiting plane itself;
// a line feature without its own geometry gives its edge featurized; only a cell of a solid's
// result is featurized. The journal names what the shaft keeps and the panel shows it.
#include <gtest/gtest.h>

#include <sstream>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "revol/QARPrtCreateRevolCom.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = QARSketchSceneTest::Strings;

class RevolGeometricTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    savedUpTo_ = prt_revol_upto;
    prt_revol_upto = 1;
    AddLineAndPlane(box);
    // A profile 10 above the x axis that carries no axis of its own.
    profile = QARAddSketch(box.body, "Sketch.3", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 0, 1}), 30, 20);
    line = box.part->FindByName("Line.1");
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(box.part);
  }
  void TearDown() override {
    prt_revol_upto = savedUpTo_;
    QARSketchSceneTest::TearDown();
  }

  // The geometrical set with the line along x and the plane XY.
  static void AddLineAndPlane(const QARTestBoxPart& part) {
    QARSpecObject* set = QARAddTestFeature(part.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddLine("Line.1", set, {0, 0, 0}, {10, 0, 0});
    QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  }
  // A shaft on Sketch.3 created by its command's name; the definition command that then runs.
  QARPrtModifyRevolCom* CreateShaft() {
    QARPreselect(profile);
    auto* creation = dynamic_cast<QARPrtCreateRevolCom*>(user.Start("QARPrtCreatePrtShaftCom"));
    if (!creation) return nullptr;
    shaft = QARSpecObject::From(creation->GetCreatedFeature().get());
    return creation->GetDefinitionCommand();
  }
  QARIRevol_var Revol() const { return QARIRevol_var(shaft); }
  QARDialogAgent* PickIt(const char* feature, const char* cell) { return PickGeometricElement(user, feature, cell); }
  std::string PanelPrint() {
    std::ostringstream out;
    user.Panel().Print(out);
    return out.str();
  }
  // The journal's name of the shaft whose creation is the line at index.
  static std::string CreatedName(size_t index) {
    const std::string created = QARMacroJournal::GetLines().at(index);
    return created.substr(0, created.find(" = "));
  }

  QARScriptedUser user{nullptr};
  QARSpecObject* line = nullptr;     // along x through the origin
  QARSpecObject* profile = nullptr;  // "Sketch.3"
  QARSpecObject* shaft = nullptr;

 private:
  int savedUpTo_ = 0;
};

TEST_F(RevolGeometricTest, AGeometricLinePickedForTheAxisIsTheAxisItself) {
  for (const char* cell : {static_cast<const char*>(nullptr), "Line"}) {
    SCOPED_TRACE(cell ? "as its cell" : "in the tree");
    const size_t journaled = Journal().size();
    QARPrtModifyRevolCom* command = CreateShaft();
    ASSERT_NE(command, nullptr);
    const std::string name = CreatedName(journaled);
    ASSERT_EQ(std::string(command->GetCurrentStateName()), "AxisState");

    QARDialogAgent* taker = PickIt("Line.1", cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), "Axis");
    EXPECT_TRUE(QARShownMessages().empty());
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "NulState");
    EXPECT_TRUE(IsItself(Revol()->GetAxis(), line));
    EXPECT_TRUE(QARIPrtRevol_var(shaft)->HasValidAxis());
    EXPECT_NE(PanelPrint().find("Axis\n          Editor list: \"Line.1\""), std::string::npos) << PanelPrint();

    user.OK();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_TRUE(IsItself(Revol()->GetAxis(), line));
    const Strings journal = Journal();
    ASSERT_GT(journal.size(), journaled);
    EXPECT_EQ(journal.back(), name + ".put_RevoluteAxis ref(line1)");
  }
}

TEST_F(RevolGeometricTest, OnlyACellOfAResultOrOfALineWithoutItsGeometryIsFeaturizedForTheAxis) {
  struct Case {
    const char* name;
    const char* feature;
    const char* cell;
    const char* taker;
  };
  const Case cases[] = {
      {"an edge of the box", "Pad.1", "Bottom/Front", "AxisSpec"},
      {"a line feature that is no geometric line", "Line.1", nullptr, "AxisSpec"},
  };
  QARSwitchInterfaceOff(line, "QARLine");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARPrtModifyRevolCom* command = CreateShaft();
    ASSERT_NE(command, nullptr);
    QARDialogAgent* taker = PickIt(c.feature, c.cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), c.taker);
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "NulState");
    const QARISpecObject_var axis = Revol()->GetAxis();
    ASSERT_TRUE(QARIMfBRep_var(axis));
    EXPECT_EQ(SupportOf(axis), box.part->FindByName(c.feature));
    EXPECT_TRUE(QARIPrtRevol_var(shaft)->HasValidAxis());
    user.OK();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  }
}

TEST_F(RevolGeometricTest, AGeometricPlanePickedForAnUpToPlaneLimitIsTheLimitItself) {
  for (const char* cell : {static_cast<const char*>(nullptr), "Plane"}) {
    SCOPED_TRACE(cell ? "as its cell" : "in the tree");
    QARPrtModifyRevolCom* command = CreateShaft();
    ASSERT_NE(command, nullptr);
    ASSERT_NE(user.Pick("Line.1"), nullptr);
    user.Select("CmbEnd", "Up to plane");
    ASSERT_EQ(std::string(command->GetCurrentStateName()), "EndState");
    const size_t journaled = Journal().size();

    QARDialogAgent* taker = PickIt("Plane.1", cell);
    ASSERT_NE(taker, nullptr);
    EXPECT_STREQ(taker->GetName(), "Plane");
    EXPECT_TRUE(QARShownMessages().empty());
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "NulState");
    QARSpecObject* plane = box.part->FindByName("Plane.1");
    EXPECT_TRUE(IsItself(Revol()->GetLimitingElement(1), plane));
    EXPECT_NE(PanelPrint().find("FraEndLim\n            Editor list: \"Plane.1\""), std::string::npos) << PanelPrint();

    user.OK();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_EQ(Revol()->GetLimitType(1), PrtLimitUpToPlane);
    EXPECT_TRUE(IsItself(Revol()->GetLimitingElement(1), plane));
    const Strings journal = Journal();
    ASSERT_GT(journal.size(), journaled);
    const std::string& last = journal.back();
    EXPECT_EQ(last.substr(last.find('.')), ".put_LimitingElement ref(plane1)");
  }
}

// The angle of a limit that stops at a plane is out of the user's reach, in the shaft made and in
// the one its journal makes again.
TEST_F(RevolGeometricTest, TheAngleOfAnUpToPlaneLimitIsReadOnlyInTheShaftAndInItsReplay) {
  ASSERT_NE(CreateShaft(), nullptr);
  ASSERT_NE(user.Pick("Line.1"), nullptr);
  user.Select("CmbEnd", "Up to plane");
  ASSERT_NE(PickIt("Plane.1", nullptr), nullptr);
  user.OK();
  ASSERT_EQ(Revol()->GetLimitType(1), PrtLimitUpToPlane);
  EXPECT_EQ(Revol()->GetAngleParameter(1)->IsReadOnly(), QARQvo::True);
  EXPECT_EQ(Revol()->GetAngleParameter(2)->IsReadOnly(), QARQvo::False);

  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  QARTestBoxPart fresh = QARBuildBoxPart();
  QARAddSketch(fresh.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
  AddLineAndPlane(fresh);
  QARAddSketch(fresh.body, "Sketch.3", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 0, 1}), 30, 20);
  QARIPrtPart_var(fresh.part)->SetCurrentFeature(QARISpecObject_var(fresh.pad));
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  const QARIRevol_var replayed(fresh.part->FindByName(made[0].second.c_str()));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetLimitType(1), PrtLimitUpToPlane);
  EXPECT_EQ(replayed->GetAngleParameter(1)->IsReadOnly(), QARQvo::True);
  EXPECT_EQ(replayed->GetAngleParameter(2)->IsReadOnly(), QARQvo::False);
}

}  // namespace
