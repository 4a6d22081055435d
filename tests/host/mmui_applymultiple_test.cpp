// The stack command's application of one parameter's value to the parameters of several targets:
// what it refuses, what it writes, in which order, and what it passes over.
#include <gtest/gtest.h>

#include "mmui_test_support.h"
#include "qar/knowledge.h"
#include "qar/zvn.h"

namespace mmuitest {
namespace {

class ApplyToMultipleTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    command = new TestPanelCommand(box.pad);
    for (double value : {1.0, 2.0, 3.0})
      parameters.Append(QARIQvoParm_var::Adopt(QARCreateParameter("Target", QARParmLength, value)));
    container = QARBaseUnknown_var(box.part);
  }
  void TearDown() override {
    command->Release();
    parameters.RemoveAll();
    container = nullptr;
    EditorTest::TearDown();
  }
  QARListValQARBaseUnknown_var Targets() const {
    QARListValQARBaseUnknown_var targets;
    for (int i = 1; i <= parameters.Size(); ++i) targets.Append(QARBaseUnknown_var(parameters[i].get()));
    return targets;
  }
  std::vector<double> Values() const {
    std::vector<double> values;
    for (int i = 1; i <= parameters.Size(); ++i) values.push_back(parameters[i]->GetRealValue());
    return values;
  }

  TestPanelCommand* command = nullptr;
  QARListValQARIQvoParm_var parameters;
  QARBaseUnknown_var container;
};

TEST_F(ApplyToMultipleTest, TheSourceValueIsWrittenIntoEveryOtherTargetNumberedByTheIndexList) {
  const QARIQvoParm_var source = parameters[3];
  ASSERT_EQ(command->SetSourceFeature(QARBaseUnknown_var(source.get()), source), S_OK);
  ASSERT_EQ(command->SetFeatureContainer(container), S_OK);
  ASSERT_EQ(command->SetTargetFeatureList(Targets()), S_OK);
  QARRawCollint rows;
  for (int row : {7, 8, 9}) rows.Append(row);
  ASSERT_EQ(command->SetTargetFeatureIndexList(rows), S_OK);
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), S_OK);
  EXPECT_EQ(Values(), (std::vector<double>{3, 3, 3}));
  EXPECT_EQ(command->GetAppliedTargetIndexes(), (std::vector<int>{7, 8}));
  // Reset: nothing is left to apply.
  EXPECT_EQ(command->ResetApplyToMultipleData(), S_OK);
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), E_FAIL);
}

TEST_F(ApplyToMultipleTest, IncompleteDataAreRefusedAndARefusingTargetIsPassedOver) {
  const QARIQvoParm_var source = parameters[1];
  EXPECT_EQ(command->SetSourceFeature(nullptr, source), E_INVALIDARG);
  EXPECT_EQ(command->SetFeatureContainer(nullptr), E_INVALIDARG);
  ASSERT_EQ(command->SetSourceFeature(QARBaseUnknown_var(source.get()), source), S_OK);
  ASSERT_EQ(command->SetTargetFeatureList(Targets()), S_OK);
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), E_FAIL);  // no container yet
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
  QARRawCollint tooShort;
  tooShort.Append(1);
  EXPECT_EQ(command->SetTargetFeatureIndexList(tooShort), E_INVALIDARG);
  ASSERT_EQ(command->SetFeatureContainer(container), S_OK);
  parameters[2]->SetReadOnly(QARQvo::True);
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), E_FAIL);
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(command->GetAppliedTargetIndexes(), std::vector<int>{3});
}

}  // namespace
}  // namespace mmuitest
