// The edit menu's cut, copy, delete and paste of features on the platform alone: what it refuses
// before any feature is asked, a feature without a copy check of its own, an empty clipboard, and
// a delete, which asks no copy check and can be undone.
#include <gtest/gtest.h>

#include "qar/ccp.h"
#include "qar/features/spec.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class CCPTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }
  QARTestBoxPart box_{};
};

TEST_F(CCPTest, WhatCannotBeCopiedKeepsTheTreeAndTheClipboardEmpty) {
  QARUnicodeString reason;
  EXPECT_EQ(QARCopyFeatures(QARListValQARBaseUnknown_var(), reason), E_INVALIDARG);
  QARListValQARBaseUnknown_var pad;
  pad.Append(QARBaseUnknown_var(box_.pad));
  EXPECT_EQ(QARCopyFeatures(pad, reason), E_FAIL) << "the pad has no copy check here";
  EXPECT_FALSE(reason.str().empty());
  EXPECT_EQ(QARCutFeatures(pad, reason), E_FAIL);
  EXPECT_EQ(box_.pad->GetFatherObject(), box_.body) << "a refused cut takes nothing out";
  QARListValQARBaseUnknown_var pasted;
  EXPECT_EQ(QARPasteFeatures(box_.body, pasted), S_FALSE) << "nothing on the clipboard";
  EXPECT_EQ(QARPasteFeatures(nullptr, pasted), E_INVALIDARG);
  EXPECT_EQ(pasted.Size(), 0);
}

// The delete takes the features out of the tree without a copy, the clipboard kept as it was; an
// undo puts them back. What is no feature of a tree is refused with a reason, and nothing goes.
TEST_F(CCPTest, ADeleteTakesTheFeaturesOutUndoablyAndKeepsTheClipboard) {
  QARUnicodeString reason;
  EXPECT_EQ(QARDeleteFeatures(QARListValQARBaseUnknown_var(), reason), E_INVALIDARG);
  QARListValQARBaseUnknown_var refused;
  refused.Append(QARBaseUnknown_var(box_.sketch));
  refused.Append(QARBaseUnknown_var(box_.part));
  EXPECT_EQ(QARDeleteFeatures(refused, reason), E_FAIL) << "the part is in no tree";
  EXPECT_FALSE(reason.str().empty());
  EXPECT_EQ(box_.sketch->GetFatherObject(), box_.body) << "a refused delete takes nothing out";

  QARListValQARBaseUnknown_var pad;
  pad.Append(QARBaseUnknown_var(box_.pad));
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  EXPECT_EQ(QARDeleteFeatures(pad, reason), S_OK);
  EXPECT_EQ(box_.pad->GetFatherObject(), nullptr);
  QARListValQARBaseUnknown_var pasted;
  EXPECT_EQ(QARPasteFeatures(box_.body, pasted), S_FALSE) << "a delete copies nothing";
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(box_.pad->GetFatherObject(), box_.body);
}

}  // namespace
