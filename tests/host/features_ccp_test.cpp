// The edit menu's cut, copy and paste of features on the platform alone: what it refuses before
// any feature is asked, a feature without a copy check of its own, and an empty clipboard.
#include <gtest/gtest.h>

#include "qar/ccp.h"
#include "qar/features/spec.h"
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

}  // namespace
