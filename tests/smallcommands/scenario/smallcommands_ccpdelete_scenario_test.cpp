// Deleting a solid feature: the host's standard answer is asked first and, when it allows the
// deletion, the workbench's own rule; a refusal of the rule says "DeleteNotAuthorized", and the
// user's delete then leaves the feature where it was.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsHostServices.h"
#include "qar/catalogs.h"

namespace {

class CCPDeleteTest : public SmallCommandsHostTest {
 protected:
  void SetUp() override {
    SmallCommandsHostTest::SetUp();
    QARSetSessionMessage("QARPrtCCPAble", "DeleteNotAuthorized", "not yours to delete");
    shell = AddFeature("Shell", "Shell.1");
    ccp = QARICCPable_var(shell);
    ASSERT_TRUE(ccp);
  }
  // The extension is let go with the session, which checks that nothing outlives it.
  void TearDown() override {
    ccp = nullptr;
    SmallCommandsHostTest::TearDown();
  }
  static QARListValQARBaseUnknown_var ListOf(std::initializer_list<QARSpecObject*> features) {
    QARListValQARBaseUnknown_var list;
    for (QARSpecObject* feature : features) list.Append(QARBaseUnknown_var(feature));
    return list;
  }
  struct Answer {
    HRESULT result;
    int allowed;
    std::string message;
  };
  Answer AskDelete(const QARListValQARBaseUnknown_var& list) const {
    Answer answer{E_UNEXPECTED, -1, "untouched"};
    QARUnicodeString message("untouched");
    answer.result = ccp->CanBeDeleted(list, answer.allowed, message);
    answer.message = message.str();
    return answer;
  }

  QARSpecObject* shell = nullptr;
  QARICCPable_var ccp;
};

TEST_F(CCPDeleteTest, AFeatureOfTheTreeCanBeDeletedWhenNeitherTheHostNorTheRuleObjects) {
  const Answer answer = AskDelete(ListOf({shell}));
  EXPECT_TRUE(SUCCEEDED(answer.result));
  EXPECT_EQ(answer.allowed, 1);
  EXPECT_NE(answer.message, "not yours to delete");
}

TEST_F(CCPDeleteTest, TheRulesRefusalSaysDeleteNotAuthorized) {
  RefuseDeletionByRule(shell);
  const Answer answer = AskDelete(ListOf({shell}));
  EXPECT_EQ(answer.allowed, 0);
  EXPECT_EQ(answer.message, "not yours to delete");
}

TEST_F(CCPDeleteTest, TheHostsRefusalIsGivenAsItIsAndTheRuleIsNotAsked) {
  // An empty deletion is the host's to refuse: its code and its message stand, not the rule's,
  // even when the rule would refuse too.
  RefuseDeletionByRule(shell);
  const Answer answer = AskDelete(QARListValQARBaseUnknown_var());
  EXPECT_NE(answer.allowed, 1);
  EXPECT_NE(answer.message, "not yours to delete");
}

// The user's gestures that take a feature out of the tree.
struct Removal {
  const char* gesture;
  HRESULT (*remove)(const QARListValQARBaseUnknown_var&, QARUnicodeString&);
};

class CCPRemovalTest : public CCPDeleteTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(CCPRemovalTest, ARefusedFeatureStaysInItsBodyAndTheUserIsToldWhy) {
  RefuseDeletionByRule(shell);
  QARUnicodeString reason;
  EXPECT_NE(GetParam().remove(ListOf({shell}), reason), S_OK) << GetParam().gesture;
  EXPECT_EQ(shell->GetFatherObject(), box.body) << GetParam().gesture;
  EXPECT_EQ(reason.str(), "not yours to delete") << GetParam().gesture;
}

TEST_P(CCPRemovalTest, AnAllowedFeatureIsTakenOut) {
  const QARSpecObject_var kept{shell};
  QARUnicodeString reason;
  EXPECT_EQ(GetParam().remove(ListOf({shell}), reason), S_OK) << GetParam().gesture;
  EXPECT_EQ(kept->GetFatherObject(), nullptr) << GetParam().gesture;
}

INSTANTIATE_TEST_SUITE_P(DeleteAndCut, CCPRemovalTest,
                         ::testing::Values(Removal{"Delete", &QARDeleteFeatures}, Removal{"Cut", &QARCutFeatures}),
                         [](const ::testing::TestParamInfo<Removal>& info) { return std::string(info.param.gesture); });

}  // namespace
