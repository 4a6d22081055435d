// Where the dynamic section goes: the plane symbol follows the element under the cursor and a
// click moves the compass's section plane there, by the element's rule and the keys held: across
// or along a cylinder's axis, the tangent plane of a face, across or along a straight edge or a
// line, a plane's own plane; the picked point moves the plane's origin; every plane faces the
// user; an element that gives no plane leaves the section as it was.
#include <gtest/gtest.h>

#include <optional>

#include "SectioningScenario.h"

namespace {

class SectioningPlacementTest : public SectioningScenarioTest {
 protected:
  QARSpecObject* Named(const char* name) const { return box.part->FindByName(name); }
};

// The element under the cursor, the point and keys, and the plane expected: its normal (up to
// the side it faces), and its origin or, when only its height is known, the origin's z.
struct PlacementCase {
  const char* name;
  const char* feature;
  const char* cell;  // null: the feature itself
  std::optional<QARMathPoint> point;
  int keys;
  QARMathVector normal;
  std::optional<QARMathPoint> origin;
  std::optional<double> originZ;
};

const PlacementCase kPlacements[] = {
    // The cylinder of Pad.2: axis x = 150, y = 25 along z; the cursor on its +x side halfway up.
    {"CylinderContainsItsAxis",
     "Pad.2",
     "Lateral",
     QARMathPoint(160, 25, 15),
     kNoKey,
     {1, 0, 0},
     QARMathPoint(150, 25, 15),
     {}},
    {"CylinderAcrossItsAxis",
     "Pad.2",
     "Lateral",
     QARMathPoint(160, 25, 15),
     kAlongAxisKey,
     {0, 0, 1},
     QARMathPoint(150, 25, 15),
     {}},
    {"CylinderTangentPlaneWithTheFaceKey",
     "Pad.2",
     "Lateral",
     QARMathPoint(160, 25, 15),
     kFaceKey,
     {1, 0, 0},
     QARMathPoint(160, 25, 15),
     {}},
    {"CylinderFaceKeyWinsOverTheAxisKey",
     "Pad.2",
     "Lateral",
     QARMathPoint(160, 25, 15),
     kFaceKey | kAlongAxisKey,
     {1, 0, 0},
     QARMathPoint(160, 25, 15),
     {}},
    // The box's top face, z = 20.
    {"TopFaceOwnPlaneWithTheFaceKey",
     "Pad.1",
     "Top",
     QARMathPoint(40, 20, 20),
     kFaceKey,
     {0, 0, 1},
     QARMathPoint(40, 20, 20),
     {}},
    {"TopFaceAcrossItsAxis", "Pad.1", "Top", QARMathPoint(40, 20, 20), kAlongAxisKey, {0, 0, 1}, {}, 20.0},
    // The box's straight edge Top/Front along x at y = 0, z = 20.
    {"StraightEdgeAcross",
     "Pad.1",
     "Top/Front",
     QARMathPoint(30, 0, 20),
     kNoKey,
     {1, 0, 0},
     QARMathPoint(30, 0, 20),
     {}},
    // The line along z.
    {"LineAcrossAtThePoint",
     "Line.Z",
     nullptr,
     QARMathPoint(50, 25, 5),
     kNoKey,
     {0, 0, 1},
     QARMathPoint(50, 25, 5),
     {}},
    {"LineAcrossAtItsOriginWithoutPoint",
     "Line.Z",
     nullptr,
     std::nullopt,
     kNoKey,
     {0, 0, 1},
     QARMathPoint(50, 25, 0),
     {}},
    // The plane x = 30.
    {"PlaneAtThePoint", "Plane.X", nullptr, QARMathPoint(30, 10, 10), kNoKey, {1, 0, 0}, QARMathPoint(30, 10, 10), {}},
    {"PlaneAtItsOriginWithoutPoint", "Plane.X", nullptr, std::nullopt, kNoKey, {1, 0, 0}, QARMathPoint(30, 0, 0), {}},
};

void ExpectPlane(const PlacementCase& c, const QARMathPoint& origin, const QARMathVector& normal,
                 const QARMathVector& sight) {
  EXPECT_TRUE(Parallel(normal, c.normal)) << "normal " << ::testing::PrintToString(normal);
  if (c.origin) {
    EXPECT_TRUE(Near(origin, *c.origin)) << ::testing::PrintToString(origin);
  }
  if (c.originZ) {
    EXPECT_NEAR(origin.GetZ(), *c.originZ, 1e-3);
  }
  if (sight.Norm() > 0) {
    EXPECT_GE(normal * sight, -1e-6) << "the plane faces the user";
  }
}

TEST_F(SectioningPlacementTest, TheSymbolFollowsTheElementUnderTheCursorByItsRuleAndTheKeys) {
  ASSERT_NE(Start(), nullptr);
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    Hover(Named(c.feature), c.cell, c.point ? &*c.point : nullptr, c.keys);
    ASSERT_TRUE(SymbolShown());
    ExpectPlane(c, SymbolOrigin(), SymbolNormal(), Sight());
  }
}

TEST_F(SectioningPlacementTest, AClickMovesTheSectionPlaneThereAndTheNextClickMovesItAgain) {
  ASSERT_NE(Start(), nullptr);
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Click(Named(c.feature), c.cell, c.point ? &*c.point : nullptr, c.keys), nullptr)
        << "the section takes the click";
    QARMathPlane section;
    ASSERT_TRUE(SectionPlane(section));
    ExpectPlane(c, section.GetOrigin(), section.GetNormal(), Sight());
    EXPECT_FALSE(SymbolShown()) << "the symbol goes once the section is there";
    EXPECT_TRUE(Running());
  }
}

// The setting that makes the axis key the default inverts it, read at each placement.
TEST_F(SectioningPlacementTest, TheAlongAxisSettingInvertsTheAxisKey) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  QARSetSessionEnv("PRT_DYNAMIC_SECTIONING_ALONG_AXIS_DEFAULT", "1");
  Hover(second.pad, "Lateral", &at, kNoKey);
  EXPECT_TRUE(Parallel(SymbolNormal(), {0, 0, 1})) << "across the axis without the key";
  Hover(second.pad, "Lateral", &at, kAlongAxisKey);
  EXPECT_TRUE(Parallel(SymbolNormal(), {1, 0, 0})) << "along the axis with it";
  QARUnsetSessionEnv("PRT_DYNAMIC_SECTIONING_ALONG_AXIS_DEFAULT");
  Hover(second.pad, "Lateral", &at, kNoKey);
  EXPECT_TRUE(Parallel(SymbolNormal(), {1, 0, 0})) << "the setting is read again at each placement";
}

// A point on the cylinder's axis: the plane holds the axis and the direction the user looks along.
TEST_F(SectioningPlacementTest, APointOnTheAxisGivesThePlaneOfTheAxisAndTheSight) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint onAxis(150, 25, 15);
  Hover(second.pad, "Lateral", &onAxis, kNoKey);
  ASSERT_TRUE(SymbolShown());
  const QARMathVector normal = SymbolNormal();
  EXPECT_TRUE(Perpendicular(normal, {0, 0, 1})) << "the plane holds the axis";
  const QARMathVector sight = Sight();
  if (!Parallel(sight, {0, 0, 1})) {
    EXPECT_TRUE(Perpendicular(normal, sight)) << "and the sight direction";
  }
}

// Along a straight edge with the axis key: the plane holds the edge and the sight direction.
TEST_F(SectioningPlacementTest, TheAxisKeyOverAStraightEdgeGivesThePlaneOfTheEdgeAndTheSight) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(30, 0, 20);
  Hover(box.pad, "Top/Front", &at, kAlongAxisKey);
  ASSERT_TRUE(SymbolShown());
  const QARMathVector normal = SymbolNormal();
  EXPECT_TRUE(Perpendicular(normal, {1, 0, 0})) << "the plane holds the edge";
  const QARMathVector sight = Sight();
  if (!Parallel(sight, {1, 0, 0})) {
    EXPECT_TRUE(Perpendicular(normal, sight));
  }
  EXPECT_TRUE(Near(SymbolOrigin(), at));
}

// A curved edge without a picked point gives no plane: the symbol stays hidden and a click leaves
// the section where it was.
TEST_F(SectioningPlacementTest, AnElementThatGivesNoPlaneLeavesTheSectionAsItWas) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kNoKey), nullptr);
  QARMathPlane before;
  ASSERT_TRUE(SectionPlane(before));
  Hover(second.pad, "TopCircle", nullptr, kNoKey);
  EXPECT_FALSE(SymbolShown());
  Click(second.pad, "TopCircle", nullptr, kNoKey);
  QARMathPlane after;
  ASSERT_TRUE(SectionPlane(after));
  EXPECT_TRUE(Near(after.GetOrigin(), before.GetOrigin()));
  EXPECT_TRUE(Parallel(after.GetNormal(), before.GetNormal()));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(QARShownMessageKeys().empty()) << "nothing to tell the user";
}

}  // namespace
