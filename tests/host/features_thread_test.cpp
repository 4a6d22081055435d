// Threads in the feature modeler: the factory's thread, where its faces place it, the support's
// measures and the checks of a direction and a bottom plane, its standards as design tables of the
// part, and the notifications its changes publish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/events.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"

namespace {

// Places a thread on a cylinder of radius 10 that stands on the origin and reaches z = 30, then
// checks its position, measures, standards and notifications. The set-up makes the thread without
// faces; tests that need a position call Place first. Most checks go through two interfaces of the
// same thread, one to change its inputs and one to read what follows from them.
class ThreadFeatureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    scene_ = std::make_unique<QARSceneBuilder>();
    cylinder_ = QARSceneBuilder::AddCylinder("Cylinder.1", scene_->MainBody(), {0, 0, 0}, 10, 30);
    thread_ = QARIPrtFactory_var(scene_->Part())->CreateThread();
    ASSERT_TRUE(thread_);
  }
  void TearDown() override {
    // The thread handle is let go before the scene that holds its part, and the scene before the
    // session is torn down.
    thread_ = nullptr;
    scene_.reset();
    QARSessionTest::TearDown();
  }
  // Finds the labelled cell in the cylinder's body and turns its boundary element into a feature.
  // The label must name a cell of that body.
  QARISpecObject_var Face(const char* label) {
    auto* body = dynamic_cast<QARBody*>(cylinder_->GetObject("Body"));
    return QARIFeaturize_var(QARBRepDecode(cylinder_, body->FindCell(label), body).get())->Featurize();
  }
  // The thread on the lateral face from the top.
  void Place() {
    QARIThread_var thread(thread_);
    // The lateral face goes first; the notification test expects the support's change before the
    // limit's.
    thread->SetLateralFace(Face("Lateral"));
    thread->SetLimitFace(Face("Top"));
  }
  std::unique_ptr<QARSceneBuilder> scene_;
  QARSpecObject* cylinder_ = nullptr;
  QARISpecObject_var thread_;
};

TEST_F(ThreadFeatureTest, ANewThreadHasItsValuesAndNoFaces) {
  QARIThread_var thread(thread_);
  EXPECT_EQ(thread_->GetType(), QARString("Thread"));
  EXPECT_DOUBLE_EQ(thread->GetDiameter(), 10.0);
  EXPECT_DOUBLE_EQ(thread->GetDepth(), 10.0);
  EXPECT_DOUBLE_EQ(thread->GetPitch(), 1.0);
  EXPECT_FALSE(thread->GetLateralFace());
  QARMathPoint origin;
  EXPECT_EQ(QARIPrtThread_var(thread_)->GetOrigin(origin), E_FAIL);
}

TEST_F(ThreadFeatureTest, TheFacesPlaceTheThreadOnTheAxisAtTheLimitRunningIntoTheSupport) {
  Place();
  QARIPrtThread_var prt(thread_);
  QARMathPoint origin;
  QARMathVector direction;
  ASSERT_EQ(prt->GetOrigin(origin), S_OK);
  prt->GetThreadDirection(direction);
  EXPECT_NEAR(origin.GetZ(), 30.0, 1e-9);
  // The thread starts on the top face and runs down into the cylinder, so its greatest depth is
  // the 30 from there to the base.
  EXPECT_NEAR(direction.GetZ(), -1.0, 1e-9);
  EXPECT_DOUBLE_EQ(prt->MeasureSupportRadius(), 10.0);
  EXPECT_NEAR(prt->GetMaxDepth(), 30.0, 1e-9);
  EXPECT_EQ(prt->CheckDirection(), 1);
  // Turns the thread away from the support, which the direction check then reports as 0.
  QARIThread_var(thread_)->SetDirection(1);
  EXPECT_EQ(prt->CheckDirection(), 0);
}

TEST_F(ThreadFeatureTest, ABottomPlaneAcrossTheSupportGivesTheDepthAndOneBehindTheOriginIsRefused) {
  Place();
  QARIPrtThread_var prt(thread_);
  // With the origin at z = 30 and the thread running down, z = 12 lies 18 ahead and z = 40 lies 10
  // behind. The third plane contains the Z direction, so it does not cut across the axis.
  QARPlane inside(QARMathPlane(QARMathPoint(0, 0, 12), {1, 0, 0}, {0, 1, 0}));
  QARPlane behind(QARMathPlane(QARMathPoint(0, 0, 40), {1, 0, 0}, {0, 1, 0}));
  QARPlane along(QARMathPlane(QARMathPoint(0, 0, 0), {1, 0, 0}, {0, 0, 1}));
  EXPECT_EQ(prt->CheckBottomPlane(&inside), S_OK);
  EXPECT_EQ(prt->CheckBottomPlane(&behind), E_FAIL);
  EXPECT_EQ(prt->CheckBottomPlane(&along), E_FAIL);
  QARIThread_var(thread_)->SetLimitMode(1);
  // Replaces the depth of 10 a new thread has by the support's full length.
  prt->ComputeDepthFromSupport();
  EXPECT_NEAR(QARIThread_var(thread_)->GetDepth(), 30.0, 1e-9);
}

TEST_F(ThreadFeatureTest, AStandardBecomesADesignTableOfThePartWhoseRowsAreLookedUp) {
  QARIPrtThreadStandard_var standard(thread_);
  std::vector<QARUnicodeString> first, files, names;
  standard->GetStandards(first, files, names);
  ASSERT_GE(names.size(), 2u);
  QARISpecObject_var table;
  standard->GetTableByName("Metric_Thick_Pitch", table);
  // A standard that is listed is not yet a table of the part; it has to be created first.
  EXPECT_FALSE(table);
  EXPECT_EQ(standard->CreateUserTable("", "Metric_Thick_Pitch"), S_OK);
  standard->GetTableByName("Metric_Thick_Pitch", table);
  ASSERT_TRUE(table);
  QARUnicodeString description;
  // These are passed by reference and written by the look-up: a diameter of 20 with no description
  // finds the row, and its description and pitch come back.
  double diameter = 20.0, support = 0.0, pitch = 0.0;
  int row = 0;
  standard->LookUpRow(table, 0, description, diameter, support, pitch, row);
  EXPECT_EQ(description, QARUnicodeString("M20"));
  EXPECT_DOUBLE_EQ(pitch, 2.5);
  EXPECT_EQ(QARIDesignTable_var(table)->GetCell(row, 3), QARUnicodeString("17.5mm"));
  diameter = 21.0;
  // The description is emptied within the call because it still holds M20 from the look-up before.
  // No row has the diameter 21, which gives row 0.
  standard->LookUpRow(table, 0, description = QARUnicodeString(), diameter, support, pitch, row);
  EXPECT_EQ(row, 0);
  bool removable = false;
  standard->IsRemovableTable(table, removable);
  EXPECT_TRUE(removable);
}

TEST_F(ThreadFeatureTest, EachInputChangePublishesItsNotification) {
  std::vector<std::string> heard;
  QARNotificationDispatcher* dispatcher = QARIModelEvents_var(thread_)->GetDispatcher();
  // The thread's own notifications, beside the model's change events.
  const unsigned id = dispatcher->AddCallback([&](QARNotification* event) {
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    if (std::string(event->IsA()).rfind("QARPrt", 0) == 0) heard.push_back(event->IsA());
  });
  Place();
  QARIThread_var(thread_)->SetDirection(1);
  // The callback writes into a local list by reference, so it is removed before the test ends.
  dispatcher->RemoveCallback(id);
  // The whole sequence is compared, so order and repeats count: the position is announced twice,
  // and the reversal comes near the end because the direction is changed last.
  const std::vector<std::string> expected = {
      "QARPrtModifyAfterNotification",          "QARPrtModifyThreadSupportNotification",
      "QARPrtModifyThreadTypeNotification",     "QARPrtModifyThreadPositionNotification",
      "QARPrtModifyAfterNotification",          "QARPrtModifyThreadLimitNotification",
      "QARPrtModifyThreadPositionNotification", "QARPrtModifyRevNotification",
      "QARPrtModifyAfterNotification"};
  EXPECT_EQ(heard, expected);
}

}  // namespace
