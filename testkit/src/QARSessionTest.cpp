// Session fixture: reset, then leak check.
#include "testkit/QARSessionTest.h"

#include "qar/objectmodeler.h"
#include "qar/records.h"

void QARSessionTest::SetUp() {
  QARResetSession();
  QARStartSessionRecords();
  // Counted after the reset, so what an earlier test left in the session is not in the baseline.
  liveAtStart_ = QARLiveObjectCount();
}

void QARSessionTest::TearDown() {
  // Reset before counting: objects the session still held are not leaks.
  QARResetSession();
  EXPECT_EQ(LiveObjectsSinceStart(), 0) << "platform objects outlived the test";
}

long QARSessionTest::LiveObjectsSinceStart() const { return QARLiveObjectCount() - liveAtStart_; }
