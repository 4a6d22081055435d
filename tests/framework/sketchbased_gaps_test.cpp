// The sketch-based definition command where it meets the user's axes and planes: a new sketch
// follows the editor's local axis system and the side a reversed plane is seen from, and the
// limit filter keeps planes and plane features out of a surface pick; the sketcher is given the
// path of an element only when the user can work in it.
#include <gtest/gtest.h>

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/outputplane.h"
#include "qar/localaxis.h"
#include "qar/orientation.h"
#include "qar/uiactivate.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {

// A late type of features the user can work in (UI-activate).
inline constexpr const char* kActivatableType = "VelmorTestActivatableFeature";
const bool activatableDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kActivatableType, "ShapeFeature", "activatableFeature");
  return true;
}();

class TestUIActivateFacade : public QARSpecFacade<QARIUIActivate> {
  QAR_DECLARE_CLASS(TestUIActivateFacade)
};
QAR_IMPLEMENT_CLASS(TestUIActivateFacade, QARIUIActivate, TypeOfClass_CodeExtension, kActivatableType, "VelmorTests")
const QARFacadeRegistration<TestUIActivateFacade, QARIUIActivate> uiActivateRegistration;

namespace {

// A command of the sketch-based base on the fixture's feature.
class PlaneCommand : public QARPrtModifySketchBasedFeatureCmd {
 public:
  explicit PlaneCommand(QARSpecObject* feature)
      : QARPrtModifySketchBasedFeatureCmd("PlaneCommand", 0), feature_(feature) {}
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override { return nullptr; }

 private:
  QARSpecObject_var feature_;
};

class SketchBasedGapsTest : public DefinitionCommandTest {
 protected:
  PlaneCommand* StartPlaneCommand() {
    auto* command = new PlaneCommand(feature);
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
};

void ExpectNear(const QARMathVector& actual, const QARMathVector& expected) {
  EXPECT_NEAR((actual - expected).Norm(), 0.0, 1e-9)
      << "(" << actual.GetX() << ", " << actual.GetY() << ", " << actual.GetZ() << ")";
}

struct SketchPlaneGapCase {
  const char* name;
  QARMathAxis local;
  QARMathPlane picked;
  int orientation;
  QARMathVector first, second;
  QARMathPoint origin;
};

TEST_F(SketchBasedGapsTest, TheSketchPlaneFollowsTheLocalAxesAndTheSideThePlaneIsSeenFrom) {
  const QARMathAxis absolute;
  // Local axes at (1, 2, 3) whose third axis is X.
  const QARMathAxis turned({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
  const std::vector<SketchPlaneGapCase> cases = {
      // XY seen from below: the normal -Z is parallel to the local third axis; the first local
      // axis projected stays X and the second direction is n x u = -Y.
      {"XY reversed", absolute, QARMathPlane(), -1, {1, 0, 0}, {0, -1, 0}, {0, 0, 0}},
      // YZ seen from behind: the normal -X gives c = Z x -X = -Y and n x c = Z.
      {"YZ reversed", absolute, QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), -1, {0, -1, 0}, {0, 0, 1}, {0, 0, 0}},
      // The local third axis X projected across XY: c = X x Z = -Y, n x c = X; the origin is the
      // local origin projected on the plane.
      {"XY, turned local axes", turned, QARMathPlane(), 1, {0, -1, 0}, {1, 0, 0}, {1, 2, 0}},
      // YZ is normal to the turned third axis: the local first axis Y projected stays Y.
      {"YZ, turned local axes",
       turned,
       QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}),
       1,
       {0, 1, 0},
       {0, 0, 1},
       {0, 2, 3}},
  };
  for (const SketchPlaneGapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSetCurrentLocalAxisSystem(editor, c.local);
    PlaneCommand* command = StartPlaneCommand();
    auto* plane = new QARPlane(c.picked);
    QARSetOrientation(plane, c.orientation);

    const QARMathPlane sketchPlane = command->GetSketchData(QARBaseUnknown_var(plane));
    plane->Release();

    ExpectNear(sketchPlane.GetFirstDirection(), c.first);
    ExpectNear(sketchPlane.GetSecondDirection(), c.second);
    EXPECT_NEAR(sketchPlane.GetOrigin().DistanceTo(c.origin), 0.0, 1e-9);
    TearDown();
  }
}

TEST_F(SketchBasedGapsTest, TheLimitFilterRefusesPlaneFeaturesAndAcceptsOtherFaces) {
  PlaneCommand* command = StartPlaneCommand();
  QARSpecObject* datum = QARAddTestFeature(box.body, kTestFeatureType, "Plane.1");
  QARMarkFeatureAsOutputPlane(datum);
  auto* filter = new QARAcquisitionFilter(
      command, static_cast<QARFilterMethod>(&QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane), nullptr);
  auto* agent = new QARFeatureImportAgent("Limit", nullptr, QARAgentBhvNone, filter);
  filter->Release();
  struct Case {
    const char* name;
    QARPathElement* pick;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"a face of the pad", QARPickPathOfCell(box.pad, "Top"), true},
      {"a plane feature", QARPickPathOfFeature(datum), false},
      {"a feature that is not a plane", QARPickPathOfFeature(feature), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    agent->InitializeAcquisition();
    EXPECT_EQ(agent->TakePick(c.pick), c.taken);
    c.pick->Release();
  }
  agent->Release();
}

TEST_F(SketchBasedGapsTest, TheLimitFilterAnswersFalseForAnAgentThatTakesNoFeature) {
  PlaneCommand* command = StartPlaneCommand();
  auto* dialogAgent = new QARDialogAgent("Other");
  auto* importAgent = new QARFeatureImportAgent("Limit");

  EXPECT_FALSE(command->IsNotAnOutputPlane(nullptr, nullptr));
  EXPECT_FALSE(command->IsNotAnOutputPlane(dialogAgent, nullptr));
  // With nothing picked yet there is no plane to refuse.
  EXPECT_TRUE(command->IsNotAnOutputPlane(importAgent, nullptr));

  dialogAgent->Release();
  importAgent->Release();
}

TEST_F(SketchBasedGapsTest, TheSketchPathIsThePathOfAnElementTheUserCanWorkIn) {
  PlaneCommand* command = StartPlaneCommand();
  const QARISpecObject_var sketch(box.sketch);
  const QARISpecObject_var activatable(QARAddTestFeature(box.body, kActivatableType, "Activatable.1"));
  const QARISpecObject_var plain(feature);
  struct Case {
    const char* name;
    QARISpecObject_var sketch, element;
    bool path;
  };
  const std::vector<Case> cases = {
      {"an element the user can work in", sketch, activatable, true},
      {"an element the user cannot work in", sketch, plain, false},
      {"no element", sketch, QARISpecObject_var(), false},
      {"no sketch", QARISpecObject_var(), activatable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARPathElement* path = command->GetSketchPath(c.sketch, c.element);
    ASSERT_EQ(path != nullptr, c.path);
    if (!path) continue;
    EXPECT_EQ(path->GetLeafElement(), c.element->GetImpl());
    path->Release();
  }
}

}  // namespace
}  // namespace spinetest
