// The section compass: hidden with the XY plane at first, its plane set, refused once when a test
// says so, copied and reversed; a locked compass stays shown but takes no drag; its reverse item;
// the user's drag along its normal reports the manipulation events to its command.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "qar/dlgmenus.h"
#include "qar/manipulators.h"

namespace {

using namespace enginetest;
using Strings = std::vector<std::string>;

class SectionorTest : public EngineTest {};

// The axes X and Y make the normal (0, 0, 1), so the height and the sign of the normal's Z are
// enough to tell the planes apart.
QARMathPlane PlaneAt(double z) { return QARMathPlane({0, 0, z}, {1, 0, 0}, {0, 1, 0}); }

TEST_F(SectionorTest, ItsPlaneIsSetCopiedReversedAndRefusedOnceWhenTheViewerRefusesIt) {
  auto compass = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor);
  EXPECT_EQ(compass->GetVisibility(), 0) << "a new compass is hidden";
  QARMathPlane plane;
  ASSERT_EQ(compass->GetAbsPlane(plane), S_OK);
  EXPECT_DOUBLE_EQ(plane.GetNormal().GetZ(), 1.0);

  EXPECT_EQ(compass->SetAbsPlane(PlaneAt(5)), S_OK);
  // This is a static call, not a setting of one compass: the next plane set is refused and uses it
  // up.
  QARAuiDynamicSectionor::FailNextSetAbsPlane();
  EXPECT_EQ(compass->SetAbsPlane(PlaneAt(9)), E_FAIL);
  EXPECT_EQ(compass->SetAbsPlane(PlaneAt(7)), S_OK) << "refused once only";
  compass->GetAbsPlane(plane);
  EXPECT_DOUBLE_EQ(plane.GetOrigin().GetZ(), 7.0);

  auto copy = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor);
  // The copy is taken before the reversal, so a plane shared between the two would show up as a
  // reversed copy.
  copy->CopySectionInfos(compass.get());
  compass->ReverseSection();
  copy->GetAbsPlane(plane);
  EXPECT_DOUBLE_EQ(plane.GetNormal().GetZ(), 1.0) << "the copy keeps its own";
  compass->GetAbsPlane(plane);
  EXPECT_DOUBLE_EQ(plane.GetNormal().GetZ(), -1.0);
  // The reversal turns the normal only; the origin keeps its height of 7.
  EXPECT_DOUBLE_EQ(plane.GetOrigin().GetZ(), 7.0);
}

TEST_F(SectionorTest, ADragAlongItsNormalMovesThePlaneAndTellsItsCommandUnlessItIsLocked) {
  auto* command = new Receiver(nullptr, "cmd");
  auto* compass = new QARAuiDynamicSectionor(command);
  // The event name serves as both the class to listen for and the label in the log, giving entries
  // such as "cmd:QARManipulate".
  for (const char* event : {"QARBeginManipulate", "QARManipulate", "QAREndManipulate"})
    command->Listen(compass, event, event);
  // A new compass is hidden and a hidden one refuses drags, so it has to be shown first.
  compass->Show();
  compass->SetAbsPlane(PlaneAt(5));
  // The plane moves along its normal (0, 0, 1), from 5 to 8.
  ASSERT_TRUE(compass->DragAlongNormal(3));
  QARMathPlane plane;
  compass->GetAbsPlane(plane);
  EXPECT_DOUBLE_EQ(plane.GetOrigin().GetZ(), 8.0);
  EXPECT_EQ(TakeLog(), (Strings{"cmd:QARBeginManipulate", "cmd:QARManipulate", "cmd:QAREndManipulate"}));

  compass->Lock();
  EXPECT_EQ(compass->GetVisibility(), 1) << "a locked compass stays shown";
  EXPECT_FALSE(compass->DragAlongNormal(3));
  // The lock is lifted before hiding, so that the next refusal is due to the hidden state alone.
  compass->Unlock();
  compass->Hide();
  EXPECT_FALSE(compass->DragAlongNormal(3)) << "nor does a hidden one";
  compass->GetAbsPlane(plane);
  // Still 8: neither refused drag moved the plane.
  EXPECT_DOUBLE_EQ(plane.GetOrigin().GetZ(), 8.0);
  compass->Release();
  command->Release();
}

TEST_F(SectionorTest, ItGivesItsReverseItemForAMenuAndNoOther) {
  auto menu = QARHandle<QARDlgContextualMenu>::Adopt(new QARDlgContextualMenu);
  auto compass = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor);
  QARDlgPushItem* item = nullptr;
  QARAuiDynamicSectionor::Method method = nullptr;
  // Index 1 stands for no item: the call fails, leaves item null and, as the count of one child
  // below confirms, adds nothing to the menu.
  EXPECT_EQ(compass->AddItemToCtxMenuAndGetMethodToCall(menu.get(), 1, item, method), E_FAIL);
  EXPECT_EQ(item, nullptr);
  ASSERT_EQ(compass->AddItemToCtxMenuAndGetMethodToCall(menu.get(), 0, item, method), S_OK);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(menu->GetDialogChildren().size(), 1U);
  // The caller gets a pointer to a member function and has to call it on a compass itself, so it
  // must be known not to be null before the call below.
  ASSERT_NE(method, nullptr);
  (compass.get()->*method)();
  QARMathPlane plane;
  compass->GetAbsPlane(plane);
  EXPECT_DOUBLE_EQ(plane.GetNormal().GetZ(), -1.0) << "the item stands for the reverse";
}

}  // namespace
