// The cut/copy/paste answer the solid features share: every one of its 26 late types (and the
// types derived from them) answers it, so that the user's copy and paste of such a feature work as
// the host's standard answer allows; the automatic draft keeps its own answer.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsScenario.h"
#include "testkit/QARTestCaseName.h"

namespace {

// The extended late types, then types the host derives from them.
const char* const kSharedAnswerTypes[] = {
    "Prism",      "BooleanOperation", "ThickSurface", "CloseSurface", "SewSurface",  "Split",
    "Shell",      "Thickness",        "Draft",        "Thread",       "RemoveFace",  "Align",
    "Fillet",     "Chamfer",          "CircPattern",  "RectPattern",  "UserPattern", "Scaling",
    "Mirror",     "MultiPrism",       "Revol",        "SolidCombine", "Sweep",       "Stiffener",
    "Hole",       "Defeaturing",      "Pad",          "Pocket",       "Shaft",       "Groove",
    "EdgeFillet", "MultiPad",         "Rib",          "Slot",
};

class SharedCopyAnswerTest : public SmallCommandsScenarioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SharedCopyAnswerTest, TheFeatureAnswersTheSharedCutCopyPasteInterface) {
  QARICCPable_var ccp{AddFeature(GetParam(), "Solid.1")};
  ASSERT_TRUE(ccp) << GetParam();
  EXPECT_STREQ(ccp->IsA(), "QARPrtCCPable") << GetParam();
}

TEST_P(SharedCopyAnswerTest, TheUserCopiesAndPastesTheFeature) {
  QARSpecObject* feature = AddFeature(GetParam(), "Solid.1");
  const size_t before = box.body->GetChildren().size();
  ASSERT_NO_THROW(user->Copy({"Solid.1"}));
  QARSpecObject& pasted = user->Paste("PartBody");
  EXPECT_NE(&pasted, feature);
  EXPECT_TRUE(pasted.IsSubTypeOf(GetParam()));
  EXPECT_EQ(box.body->GetChildren().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(EverySolidKind, SharedCopyAnswerTest, ::testing::ValuesIn(kSharedAnswerTypes),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return QARTestCaseName({info.param});
                         });

TEST_F(SmallCommandsScenarioTest, TheAutomaticDraftKeepsItsOwnCutCopyPasteAnswer) {
  QARICCPable_var ccp{AddFeature("AutoDraft", "AutoDraft.1")};
  ASSERT_TRUE(ccp);
  EXPECT_STRNE(ccp->IsA(), "QARPrtCCPable");
}

TEST_F(SmallCommandsScenarioTest, CopyAsksNoMoreThanTheStandardAnswer) {
  // The shared answer adds a rule to deletion only: an empty copy is refused as the host's
  // standard answer refuses it, a feature of the tree can be copied.
  QARICCPable_var ccp{AddFeature("Shell", "Shell.1")};
  ASSERT_TRUE(ccp);
  QARListValQARBaseUnknown_var none;
  int copiable = -1;
  QARUnicodeString message;
  EXPECT_EQ(ccp->CanBeCopied(none, copiable, message), E_INVALIDARG);
  EXPECT_EQ(copiable, 0);
  QARListValQARBaseUnknown_var shell;
  shell.Append(QARBaseUnknown_var(&user->Feature("Shell.1")));
  copiable = -1;
  EXPECT_EQ(ccp->CanBeCopied(shell, copiable, message), S_OK);
  EXPECT_EQ(copiable, 1);
}

}  // namespace
