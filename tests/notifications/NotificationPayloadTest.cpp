// The notifications that carry data: their defaults, and copies that share what a pointer payload
// points to without owning it, while value and list payloads are copied.
#include <gtest/gtest.h>

#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "testkit/QARSessionTest.h"

namespace {

class NotificationPayloadTest : public QARSessionTest {};

// A handle notification points to the handle that sent it. Only the address travels, so any host
// object stands in for the handle here; its reference count shows that nobody took or released it.
template <class Notification, class Handle, Handle* (Notification::*Get)() const>
void ExpectHandleSharedNotOwned() {
  // The object starts with one reference, the test's own, which is given back at the very end.
  QARBaseUnknown* handleObject = new QARBaseUnknown;
  // The pointer is only stored and compared, never used as a Handle, which is what makes the cast
  // usable here.
  Handle* handle = reinterpret_cast<Handle*>(handleObject);

  // The pointer has to arrive by three ways: the constructor, the copy constructor, and an
  // assignment over a notification that held null.
  auto* original = new Notification(handle);
  auto* copy = new Notification(*original);
  auto* assigned = new Notification(nullptr);
  *assigned = *original;
  EXPECT_EQ((original->*Get)(), handle);
  EXPECT_EQ((copy->*Get)(), handle);
  EXPECT_EQ((assigned->*Get)(), handle);

  // The copies go first, so the original is read again after their destruction.
  copy->Release();
  assigned->Release();
  EXPECT_EQ((original->*Get)(), handle);
  original->Release();
  // The one reference left is the test's own. A release by any notification without a reference of
  // its own would have used it up.
  EXPECT_EQ(handleObject->GetRefCount(), 1u);
  handleObject->Release();
}

TEST_F(NotificationPayloadTest, HandleNotificationsShareTheirHandleWithoutOwningIt) {
  // The getter is a template argument because its name differs between the classes: GetSingleSite
  // for the sites, GetPointManipulatorAgent for the manipulators.
  ExpectHandleSharedNotOwned<QARPrtActivateSiteNotification, QARPrtSingleSite,
                             &QARPrtActivateSiteNotification::GetSingleSite>();
  ExpectHandleSharedNotOwned<QARPrtDesactivateSiteNotification, QARPrtSingleSite,
                             &QARPrtDesactivateSiteNotification::GetSingleSite>();
  ExpectHandleSharedNotOwned<QARPrtLimitingPointManipulatorNotification, QARAuiActivator,
                             &QARPrtLimitingPointManipulatorNotification::GetPointManipulatorAgent>();
  ExpectHandleSharedNotOwned<QARPrtPointManipulatorNotification, QARAuiActivator,
                             &QARPrtPointManipulatorNotification::GetPointManipulatorAgent>();
  ExpectHandleSharedNotOwned<QARPrtSetbackPointManipulatorNotification, QARAuiActivator,
                             &QARPrtSetbackPointManipulatorNotification::GetPointManipulatorAgent>();
}

// Returns what GetError writes into its out parameter. When no error is held, GetError must write
// null: if it left the parameter alone, the marker's address would come back and the comparisons
// with nullptr would fail. The result is for comparing only, unless the test knows it to be a real
// error.
QARError* HeldError(const QARPrtErrorNotification& notification) {
  static char marker;
  QARError* error = reinterpret_cast<QARError*>(&marker);  // anything but null, to see it overwritten
  notification.GetError(&error);
  return error;
}

TEST_F(NotificationPayloadTest, ErrorNotificationHoldsTheErrorItIsGivenAndNeverOwnsIt) {
  QARError* error = new QARError("ERR_Thread", "QARPrtHole");
  auto* notification = new QARPrtErrorNotification;
  EXPECT_EQ(HeldError(*notification), nullptr);
  // Setting an error replaces the pointer held, and setting null clears it. Neither touches the
  // error's reference count, which is checked once all the notifications are gone.
  notification->SetErrorId(error);
  EXPECT_EQ(HeldError(*notification), error);
  notification->SetErrorId(nullptr);
  EXPECT_EQ(HeldError(*notification), nullptr);

  auto* given = new QARPrtErrorNotification(error);
  auto* copy = new QARPrtErrorNotification(*given);
  EXPECT_EQ(HeldError(*copy), error);
  // A notification built from an error alone has mode -1, and the copy has it too.
  EXPECT_EQ(copy->GetMode(), -1);
  *notification = *given;
  // The target was cleared above, so the error it holds now can only come from the assignment.
  EXPECT_EQ(HeldError(*notification), error);

  notification->Release();
  copy->Release();
  given->Release();
  // The error has been held by three notifications, set, copied and assigned, and still has just
  // the reference it was created with.
  EXPECT_EQ(error->GetRefCount(), 1u);
  error->Release();
}

// The hole preview asks its command's last notification whether it is an error notification and,
// if so, for its error: the hole command's thread-parameter update passes the test with no error.
TEST_F(NotificationPayloadTest, UpdateParmIsAnErrorNotificationCarryingNoErrorByDefault) {
  QARError* error = new QARError("ERR_Thread", "QARPrtHole");
  QARNotification* sent = new QARPrtUpdateParmNotification;
  // This has to be a fatal check, since the next line casts down to the error notification on the
  // strength of it.
  ASSERT_NE(sent->IsAKindOf(QARPrtErrorNotification::ClassName()), 0);
  EXPECT_EQ(HeldError(*static_cast<QARPrtErrorNotification*>(sent)), nullptr);

  auto* withError = new QARPrtUpdateParmNotification(error);
  auto* copy = new QARPrtUpdateParmNotification(*withError);
  EXPECT_EQ(HeldError(*copy), error);
  // Each notification has its own pointer to the shared error: clearing the copy's leaves the
  // source still holding the error.
  copy->SetErrorId(nullptr);
  EXPECT_EQ(HeldError(*withError), error);

  sent->Release();
  copy->Release();
  withError->Release();
  EXPECT_EQ(error->GetRefCount(), 1u);
  error->Release();
}

TEST_F(NotificationPayloadTest, FilterToolbarModesStartAtZeroAndChangeIndependently) {
  using Listener = QARPrtUserFilterToolbarListener;
  auto* notification = new QARPrtFilterToolbarNotification;
  EXPECT_EQ(notification->GetOldMode(), Listener::NoIntersectionEdges);
  EXPECT_EQ(notification->GetNewMode(), Listener::NoIntersectionEdges);

  // The two modes get different values, and after each set the other one is read. A setter that
  // wrote to the wrong member, or to both, would be seen.
  notification->SetNewMode(Listener::IntersectionEdges);
  EXPECT_EQ(notification->GetOldMode(), Listener::NoIntersectionEdges);
  notification->SetOldMode(Listener::C1IntersectionEdges);
  EXPECT_EQ(notification->GetNewMode(), Listener::IntersectionEdges);
  EXPECT_EQ(notification->GetOldMode(), Listener::C1IntersectionEdges);

  auto* copy = new QARPrtFilterToolbarNotification(*notification);
  EXPECT_EQ(copy->GetOldMode(), Listener::C1IntersectionEdges);
  EXPECT_EQ(copy->GetNewMode(), Listener::IntersectionEdges);
  copy->Release();
  notification->Release();
}

TEST_F(NotificationPayloadTest, HoleAnalysisSelectionCopiesItsListButNeverTheRows) {
  // The rows are the panel's records; the notification only lists their addresses.
  int firstRow = 1, secondRow = 2, thirdRow = 3;
  auto* notification = new QARPrtHoleAnalysisListSelectionNotif;
  EXPECT_EQ(notification->_SelectedRows.Size(), 0);
  // The second row goes in before the first, so the checks below also show that the order of
  // selection is kept. The list counts from 1: index 1 gives secondRow and index 2 gives firstRow.
  notification->_SelectedRows.Append(&secondRow);
  notification->_SelectedRows.Append(&firstRow);

  auto* copy = new QARPrtHoleAnalysisListSelectionNotif(*notification);
  auto* assigned = new QARPrtHoleAnalysisListSelectionNotif;
  *assigned = *notification;
  // Copy construction and assignment must give the same list, down to the same row addresses.
  for (auto* received : {copy, assigned}) {
    ASSERT_EQ(received->_SelectedRows.Size(), 2);
    EXPECT_EQ(received->_SelectedRows[1], &secondRow);
    EXPECT_EQ(received->_SelectedRows[2], &firstRow);
  }
  // The copy now has three entries while the original keeps two, so the lists do not share
  // storage. The rows are local variables of the test, which no notification may delete.
  copy->_SelectedRows.Append(&thirdRow);
  EXPECT_EQ(notification->_SelectedRows.Size(), 2);

  copy->Release();
  assigned->Release();
  notification->Release();
}

TEST_F(NotificationPayloadTest, ValuePayloadsAreKeptAndCopied) {
  using Preview = QARPrtThickSurfacePreviewBtnEnableDisableNotification;
  using SubPanel = QARPrtThickSurfaceSubElemPanelOpenCloseNotification;
  for (int type : {0, 1, 2}) {
    auto* variation = new QARPrtChangeFilletVariationNotification(type);
    auto* copy = new QARPrtChangeFilletVariationNotification(*variation);
    EXPECT_EQ(variation->GetType(), type);
    EXPECT_EQ(copy->GetType(), type);
    copy->Release();
    variation->Release();
  }

  auto* disable = new Preview(Preview::eDisable);
  auto* enable = new Preview(Preview::eEnable);
  // The value is checked before the assignment, so that eDisable afterwards can only have come
  // from the other notification. From then on the variable's name no longer tells its content.
  EXPECT_EQ(enable->GetType(), Preview::eEnable);
  *enable = *disable;
  EXPECT_EQ(enable->GetType(), Preview::eDisable);
  auto* closed = new SubPanel(SubPanel::eClosed);
  auto* copy = new SubPanel(*closed);
  EXPECT_EQ(copy->GetType(), SubPanel::eClosed);
  // The four pointers have two different types, so the list names their common base explicitly; a
  // plain braced list could not deduce one element type.
  for (QARBaseUnknown* made : std::initializer_list<QARBaseUnknown*>{disable, enable, closed, copy}) made->Release();
}

}  // namespace
