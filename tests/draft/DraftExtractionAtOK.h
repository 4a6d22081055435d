// What the drafts' tests play alike at OK when a draft's update may need its geometry extracted:
// the question asked, or not, and the updates OK makes.
#pragma once

#include <gtest/gtest.h>

#include "qar/dialog.h"
#include "qar/features/update.h"
#include "qar/records.h"
#include "testkit/QARScriptedUser.h"

// OK pressed with answer queued for the extraction question (0: none is to be asked): the question
// is shown once, the message of key in catalog, only when an answer is queued; updates is how many
// times OK updated draft.
inline void OKAnsweringTheExtraction(QARScriptedUser& user, QARBaseUnknown* draft, int answer, const char* catalog,
                                     const char* key, int& updates) {
  const size_t shown = QARGetRecords(QARRecordKind::WindowShown).size();
  const int before = QARMfUpdateControl::GetUpdateCount(draft);
  if (answer != 0) QARDlgQueueModalAnswer(answer);

  user.OK();

  updates = QARMfUpdateControl::GetUpdateCount(draft) - before;
  const auto& windows = QARGetRecords(QARRecordKind::WindowShown);
  ASSERT_EQ(windows.size() - shown, answer != 0 ? 1u : 0u);
  if (answer != 0) {
    EXPECT_EQ(windows.back().catalog, catalog);
    EXPECT_EQ(windows.back().key, key);
  }
}
