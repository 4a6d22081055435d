// The stack command's application of one parameter's value to the parameters of several targets:
// what it refuses, what it writes, in which order, and what it passes over.
#include <gtest/gtest.h>

#include "mmui_test_support.h"
#include "qar/knowledge.h"
#include "qar/zvn.h"

namespace mmuitest {
namespace {

// Drives the apply-to-multiple calls of a panel command with three free-standing length
// parameters. A test hands the command a source, a container and the list from Targets(), runs it,
// and reads the outcome back through Values() and the applied indexes. The last test moves a
// relation between the same parameters instead of a value. The fixture's state is built on the
// editor session of the base class, so it is created after that session starts and dropped before
// it ends.
class ApplyToMultipleTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    command = new TestPanelCommand(box.pad);
    // The value equals the position in the list, so Values() starts as {1, 2, 3} and any write to
    // a parameter shows.
    for (double value : {1.0, 2.0, 3.0})
      parameters.Append(QARIQvoParm_var::Adopt(QARCreateParameter("Target", QARParmLength, value)));
    container = QARBaseUnknown_var(box.part);
  }
  void TearDown() override {
    // The command goes first, while the parameters and container it was given are still held here;
    // the base teardown comes last.
    command->Release();
    parameters.RemoveAll();
    container = nullptr;
    EditorTest::TearDown();
  }
  QARListValQARBaseUnknown_var Targets() const {
    QARListValQARBaseUnknown_var targets;
    // These lists count from 1, so the loop runs from 1 up to and including Size().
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
  // The parameter serves both as the source feature and as the parameter whose value is read.
  ASSERT_EQ(command->SetSourceFeature(QARBaseUnknown_var(source.get()), source), S_OK);
  ASSERT_EQ(command->SetFeatureContainer(container), S_OK);
  ASSERT_EQ(command->SetTargetFeatureList(Targets()), S_OK);
  QARRawCollint rows;
  // Row numbers pair with targets by position: 7, 8 and 9 stand for parameters 1, 2 and 3.
  for (int row : {7, 8, 9}) rows.Append(row);
  ASSERT_EQ(command->SetTargetFeatureIndexList(rows), S_OK);
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), S_OK);
  EXPECT_EQ(Values(), (std::vector<double>{3, 3, 3}));
  // Parameter 3 is the source itself, so its row 9 is not among those applied.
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
  // The refused run wrote nothing, not even to the targets it already knew.
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
  QARRawCollint tooShort;
  tooShort.Append(1);
  // One row number cannot cover three targets. The refused list has no effect on the run below,
  // which numbers its targets by position.
  EXPECT_EQ(command->SetTargetFeatureIndexList(tooShort), E_INVALIDARG);
  ASSERT_EQ(command->SetFeatureContainer(container), S_OK);
  parameters[2]->SetReadOnly(QARQvo::True);
  // The result is a failure although one target was written: a refusal neither stops the run nor
  // undoes it.
  EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), E_FAIL);
  // Parameter 1 is the source, read-only parameter 2 keeps 2, and parameter 3 receives 1.
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(command->GetAppliedTargetIndexes(), std::vector<int>{3});
}

// A relation moved onto a target's parameter drives it from then on, and leaves the parameter it
// drove to the user; what it cannot drive is refused with nothing moved.
TEST_F(ApplyToMultipleTest, ARelationMovedOntoATargetsParameterDrivesItInPlaceOfTheOldOne) {
  // The relation computes parameter 1 as twice parameter 2, which gives 2 * 2 = 4.
  QARListValQARIQvoParm_var inputs;
  inputs.Append(parameters[2]);
  const QARIQvoRelation_var relation =
      QARCreateRelation(parameters[1].get(), inputs, [](const std::vector<double>& v) { return 2.0 * v[0]; });
  ASSERT_TRUE(relation);
  const QARBaseUnknown_var held(relation.get());
  auto relationsOf = [](const QARIQvoParm_var& parameter) {
    // The list belongs to the caller, so its size is taken before it is deleted.
    QARListValQARBaseUnknown_var* list = parameter->ListRelations(kQARRelationsDrivingIt);
    const int size = list->Size();
    delete list;
    return size;
  };
  struct Refusal {
    const char* name;
    QARBaseUnknown_var relation;
    QARIQvoParm_var parameter;
  };
  for (const Refusal& r : {Refusal{"no relation", nullptr, parameters[3]}, Refusal{"no parameter", held, nullptr},
                           Refusal{"its own input", held, parameters[2]},
                           Refusal{"not a relation", QARBaseUnknown_var(parameters[2].get()), parameters[3]}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(command->ModifyRelationOfTargetFeature(container, 1, r.relation, r.parameter), E_INVALIDARG);
    // Still one driving relation and still read-only: the refused move did not detach parameter 1.
    EXPECT_EQ(relationsOf(parameters[1]), 1);
    EXPECT_EQ(parameters[1]->IsReadOnly(), QARQvo::True);
  }
  ASSERT_EQ(command->ModifyRelationOfTargetFeature(container, 3, held, parameters[3]), S_OK);
  EXPECT_EQ(relationsOf(parameters[1]), 0);
  EXPECT_EQ(relationsOf(parameters[3]), 1);
  EXPECT_EQ(parameters[1]->IsReadOnly(), QARQvo::False);
  EXPECT_EQ(parameters[3]->IsReadOnly(), QARQvo::True);
  // Parameter 3 takes the relation's result 4, while parameter 1 keeps the 4 it was last given.
  EXPECT_EQ(Values(), (std::vector<double>{4.0, 2.0, 4.0}));
  // The input's change reaches the new parameter only.
  ASSERT_EQ(parameters[2]->Valuate(5.0), S_OK);
  ASSERT_EQ(relation->Evaluate(), S_OK);
  // With the input at 5 the relation writes 10 into parameter 3; parameter 1 stays at 4 and
  // accepts a value by hand next.
  EXPECT_EQ(Values(), (std::vector<double>{4.0, 5.0, 10.0}));
  EXPECT_EQ(parameters[1]->Valuate(6.0), S_OK);
  // A parameter another relation drives takes no second one.
  const QARIQvoRelation_var other =
      QARCreateRelation(parameters[1].get(), inputs, [](const std::vector<double>& v) { return v[0]; });
  EXPECT_EQ(command->ModifyRelationOfTargetFeature(container, 1, QARBaseUnknown_var(other.get()), parameters[3]),
            E_INVALIDARG);
}

}  // namespace
}  // namespace mmuitest
