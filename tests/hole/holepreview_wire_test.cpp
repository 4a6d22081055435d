// The wire sketch the hole's preview shows while the definition command runs: what each type,
// limit and bottom draws, that it follows the values typed, the degenerate values it survives, and
// its menu of types and threading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "HoleScenario.h"
#include "hole/HoleWireSketch.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleOriginAgent.h"
#include "hole/QARPrtHolePreviewAgent.h"
#include "qar/dlgmenus.h"
#include "qar/engine.h"
#include "testkit/QARTestParts.h"

namespace {

using HolePreviewTest = HoleScenarioTest;
using Lines = HoleScenarioTest::Lines;

std::string Fmt(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(value * 1000.0) / 1000.0 + 0.0);
  return text;
}

const char* SetOf(const QARGraphicAttributeSet& set) {
  if (set.first == HoleWireFixedSet().first) return "A";
  return set.first == HoleWireLimitSet().first ? "B" : "?";
}

// The sketch the agent shows, one line per primitive, heights along z (the holes of the top face
// drill down): "circle z r set" and "sides z0 r0 > z1 r1 set" (distances of the first segment's
// ends from the axis x = 30, y = 20).
Lines Drawn(QARPrtHolePreviewAgent* agent) {
  Lines lines;
  QAR3DBagRep* shown = agent ? agent->GetShownRep() : nullptr;
  if (!shown || shown->GetChildren().empty()) return lines;
  auto* bag = dynamic_cast<QAR3DBagRep*>(shown->GetChildren().front().get());
  auto* wire =
      bag && !bag->GetChildren().empty() ? dynamic_cast<QAR3DCustomRep*>(bag->GetChildren().front().get()) : nullptr;
  if (!wire) return lines;
  auto off = [](const QARMathPointf& p) { return std::hypot(p.x - 30.0, p.y - 20.0); };
  for (const QAR3DCustomRep::Item& item : wire->GetPrimitives()) {
    if (auto* circle = dynamic_cast<QAR3DArcCircleGP*>(item.primitive.get()))
      lines.push_back("circle " + Fmt(circle->GetCenter().z) + " r" + Fmt(circle->GetRadius()) + " " +
                      SetOf(item.attributes));
    if (auto* sides = dynamic_cast<QAR3DLineGP*>(item.primitive.get())) {
      const auto& p = sides->GetPoints();
      lines.push_back("sides " + Fmt(p[0].z) + " r" + Fmt(off(p[0])) + " > " + Fmt(p[1].z) + " r" + Fmt(off(p[1])) +
                      " " + SetOf(item.attributes));
    }
  }
  return lines;
}

TEST_F(HolePreviewTest, ASimpleHoleIsDrawnFromItsValuesAndFollowsThemAsTheyAreTyped) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  QARPrtHolePreviewAgent* preview = Definition()->GetPreviewAgent();
  EXPECT_EQ(Drawn(preview), (Lines{"circle 10 r5 A", "circle 20 r5 A", "sides 20 r5 > 10 r5 A"}));
  user.Type("FrmExtItems/Diameter", "8");
  user.Type("FrmExtItems/Depth", "20");
  EXPECT_EQ(Drawn(preview), (Lines{"circle 0 r4 A", "circle 20 r4 A", "sides 20 r4 > 0 r4 A"}));
  // Another limit draws what it decides in the other set; the V-bottom goes with a dimension.
  user.Select("ComboBot", "VBottom");
  user.Select("ComboExt", "Up To Next");
  EXPECT_EQ(Drawn(preview), (Lines{"circle 0 r4 B", "circle 20 r4 A", "sides 20 r4 > 0 r4 B"}));
}

struct ShapeCase {
  const char* name;
  void (*shape)(QARINewHole* hole);
  Lines drawn;
};

const ShapeCase kShapes[] = {
    {"VBottomWithARightAngle",
     [](QARINewHole* hole) {
       hole->SetBottomType(1);
       QARIHoleLimit_var(hole->GetLimit())->GetBottomAngle()->Valuate(90.0);
     },
     {"circle 10 r5 A", "sides 10 r5 > 5 r0 A", "circle 20 r5 A", "sides 20 r5 > 10 r5 A"}},
    {"CounterboredAnchoredAtItsBottom",
     [](QARINewHole* hole) {
       hole->SetType(2);
       hole->SetAnchorMode(1);
       QARICounterBoredHole_var bored(hole);
       bored->GetDiameter()->Valuate(16.0);
       bored->GetDepth()->Valuate(5.0);
       QARIHoleLimit_var(hole->GetLimit())->GetLength()->Valuate(20.0);
     },
     {"circle 5 r5 A", "circle 25 r8 A", "circle 20 r8 A", "circle 20 r5 A", "sides 25 r8 > 20 r8 A",
      "sides 20 r8 > 20 r5 A", "sides 20 r5 > 5 r5 A"}},
    {"CountersunkByDiameterAndAngle",
     [](QARINewHole* hole) {
       hole->SetType(3);
       QARICounterSunkHole_var sunk(hole);
       sunk->SetMode(2);
       sunk->GetDiameter()->Valuate(20.0);
       sunk->GetAngle()->Valuate(90.0);
     },
     {"circle 10 r5 A", "circle 20 r10 A", "circle 15 r5 A", "sides 20 r10 > 15 r5 A", "sides 15 r5 > 10 r5 A"}},
};

class HoleShapeTest : public HoleScenarioTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(HoleShapeTest, EachShapeIsDrawnWithItsCirclesAndSides) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  GetParam().shape(Hole());
  EXPECT_EQ(Drawn(Definition()->GetPreviewAgent()), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HoleShapeTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// A direction with three equal components and a zero angle that the sketch divides by still draw
// a finite sketch, its circles started square to the axis.
TEST_F(HolePreviewTest, ADirectionWithEqualComponentsAndAZeroAngleDrawAFiniteSketch) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  const double k = 1.0 / std::sqrt(3.0);
  HoleSpec()->SetAttribute("Direction", std::vector<double>{k, k, k});
  Hole()->SetType(3);
  QARICounterSunkHole_var sunk(Hole());
  sunk->SetMode(2);
  sunk->GetAngle()->Valuate(0.0);
  Hole()->SetBottomType(1);
  QARIHoleLimit_var(Hole()->GetLimit())->GetBottomAngle()->Valuate(0.0);
  const QARMathVector side = HoleWireSide(QARMathVector(k, k, k));
  EXPECT_NEAR(side.Norm(), 1.0, 1e-9);
  EXPECT_NEAR(side * QARMathVector(k, k, k), 0.0, 1e-9);
  const Lines drawn = Drawn(Definition()->GetPreviewAgent());
  ASSERT_FALSE(drawn.empty());
  for (const std::string& line : drawn) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  for (const std::string& line : drawn) EXPECT_EQ(line.find("inf"), std::string::npos) << line;
}

// The viewer's menu on the sketch, its items chosen, and the end of the right-click.
void ChooseInMenu(QARPrtHolePreviewAgent* agent, const char* item, Lines* names = nullptr) {
  auto menu = QARHandle<QARDlgContextualMenu>::Adopt(new QARDlgContextualMenu);
  new QARDlgPushItem(menu.get(), "Hide");
  QAR3DManipulator* manipulator = agent->GetManipulator();
  manipulator->SendNotification(manipulator, manipulator, new QARContext(menu.get()));
  if (names)
    for (const QARDialog* child : menu->GetDialogChildren())
      names->push_back(std::string(child->GetName()) + (child->GetSensitivity() == QARDlgDisable ? " off" : ""));
  if (item) menu->Choose(item);
  manipulator->SendNotification(manipulator, manipulator, new QAREndContext);
}

TEST_F(HolePreviewTest, TheMenuSwitchesTheTypeOnceAndTheThreading) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHolePreviewAgent* preview = Definition()->GetPreviewAgent();
  Lines names;
  ChooseInMenu(preview, nullptr, &names);
  EXPECT_EQ(names, (Lines{"Hide off", "CtxSptr1", "CtxSimpleHole", "CtxTaperedHole", "CtxCBHole", "CtxCSHole",
                          "CtxCDHole", "CtxSptr2", "CtxThreading"}));
  const size_t before = Journal().size();
  ChooseInMenu(preview, "CtxSimpleHole");
  EXPECT_EQ(Journal().size(), before) << "the current type does nothing";
  ChooseInMenu(preview, "CtxCBHole");
  EXPECT_EQ(Hole()->GetType(), 2);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  ChooseInMenu(preview, "CtxThreading");
  EXPECT_EQ(Hole()->IsThreaded(), 1);
  ChooseInMenu(preview, "CtxThreading");
  EXPECT_EQ(Hole()->IsThreaded(), 0);
}

// A type chosen in the viewer's menu changes the dimensions the hole shows as one chosen in the
// panel does: the next preview deletes the dimension constraints of the former type.
TEST_F(HolePreviewTest, ATypeChosenInTheMenuHasTheNextPreviewDeleteTheDimensionConstraints) {
  ASSERT_NE(CreateOnTop(), nullptr);
  ASSERT_NE(QARAddTestFeature(HoleSpec(), "DimCst", "Diameter.Dim"), nullptr);
  ChooseInMenu(Definition()->GetPreviewAgent(), "CtxCBHole");
  user.Type("FrmExtItems/Diameter", "12");
  EXPECT_EQ(HoleSpec()->FindByName("Diameter.Dim"), nullptr);
  user.Cancel();
}

// A drag of the position handle translates the drawing shown by the point's displacement, without
// drawing it again; a value changed afterwards draws it anew where the hole now stands.
TEST_F(HolePreviewTest, TheDrawingFollowsThePositionPointByItsPlacementAndIsRebuiltOnAValue) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  QARPrtHolePreviewAgent* preview = Definition()->GetPreviewAgent();
  QAR3DBagRep* shown = preview->GetShownRep();
  ASSERT_NE(shown, nullptr);
  const Lines drawn = Drawn(preview);
  {
    QARScriptedUser::Drag<QARPrtHoleOriginAgent> drag(*Definition()->GetOriginHandle());
    drag.By(QARMathVector(5, 0, 0));
    drag.By(QARMathVector(0, -4, 0));
    EXPECT_EQ(preview->GetShownRep(), shown) << "moved, not rebuilt";
  }
  ASSERT_EQ(preview->GetShownRep(), shown);
  EXPECT_EQ(Drawn(preview), drawn) << "the primitives stay where they were drawn";
  const QARMathPointf moved = shown->GetMatrix().Apply(QARMathPointf(30.0f, 20.0f, 20.0f));
  EXPECT_NEAR(moved.x, 35.0f, 1e-4);
  EXPECT_NEAR(moved.y, 16.0f, 1e-4);
  EXPECT_NEAR(moved.z, 20.0f, 1e-4);
  // The bottom handle follows the point as well, down the axis.
  const QARMathPoint bottom = Definition()->GetBottomHandle()->GetPosition();
  EXPECT_NEAR(bottom.GetX(), 35.0, 1e-9);
  EXPECT_NEAR(bottom.GetY(), 16.0, 1e-9);

  user.Type("FrmExtItems/Diameter", "8");
  ASSERT_NE(preview->GetShownRep(), shown);
  const QARMathPointf still = preview->GetShownRep()->GetMatrix().Apply(QARMathPointf(35.0f, 16.0f, 20.0f));
  EXPECT_NEAR(still.x, 35.0f, 1e-4);
  EXPECT_NEAR(still.y, 16.0f, 1e-4);
}

// The counterbore's values are followed while the hole is counterbored; once the panel made it
// countersunk, the counterbore's are left and the countersink's followed.
TEST_F(HolePreviewTest, ATypeChangeLeavesTheFormerTypesValuesAndFollowsTheNewOnes) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  QARPrtHolePreviewAgent* preview = Definition()->GetPreviewAgent();
  user.Select("ComboTyp", "Counterbored");
  QARIQvoParm_var boreDiameter = QARICounterBoredHole_var(Hole())->GetDiameter();
  QAR3DBagRep* shown = preview->GetShownRep();
  boreDiameter->Valuate(24.0);
  EXPECT_NE(preview->GetShownRep(), shown) << "a counterbore value draws again";

  user.Select("ComboTyp", "Countersunk");
  shown = preview->GetShownRep();
  boreDiameter->Valuate(26.0);
  EXPECT_EQ(preview->GetShownRep(), shown) << "the former type's value is left";
  QARICounterSunkHole_var(Hole())->GetDepth()->Valuate(2.0);
  EXPECT_NE(preview->GetShownRep(), shown) << "the new type's value is followed";
}

// The menu's own type change leaves the former type's values too.
TEST_F(HolePreviewTest, TheMenusTypeChangeFollowsTheNewTypesValues) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  QARPrtHolePreviewAgent* preview = Definition()->GetPreviewAgent();
  ChooseInMenu(preview, "CtxCBHole");
  QARIQvoParm_var boreDepth = QARICounterBoredHole_var(Hole())->GetDepth();
  ChooseInMenu(preview, "CtxTaperedHole");
  ASSERT_EQ(Hole()->GetType(), 1);
  QAR3DBagRep* shown = preview->GetShownRep();
  boreDepth->Valuate(4.0);
  EXPECT_EQ(preview->GetShownRep(), shown);
  QARITaperedHole_var(Hole())->GetAngle()->Valuate(8.0);
  EXPECT_NE(preview->GetShownRep(), shown);
}

}  // namespace
