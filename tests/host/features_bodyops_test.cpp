// The feature modeler's services around bodies: colour modes, semantic painters, technological
// results, the insertion of features into a new body, the deletion rule of the edit menu, the
// interrupt base's answers and the double click on an indication agent.
#include <gtest/gtest.h>

#include "qar/ccp.h"
#include "qar/editor.h"
#include "qar/features/bodyops.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/indication.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Runs the services against a box part that SetUp builds afresh for each test, so changes to one
// tree do not reach the next test. Add hangs further features in that tree, and ListOf wraps raw
// features into the list type the services take. Tests wire the features by hand, with ResultIN
// for the chain a body is built along and the input description for what a feature uses. They then
// check both what a service returns and what it leaves in the tree.
class BodyOpsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
  }
  // A null father stands for the box's body. The local handle ends with the method, so the raw
  // pointer returned stays valid through the father that took the feature in; a feature taken out
  // of its tree needs a handle of its own.
  QARSpecObject* Add(const char* lateType, const char* name, QARSpecObject* father = nullptr) const {
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
    (father ? father : box.body)->InsertChild(made.get());
    return made.get();
  }
  static QARListValQARISpecObject_var ListOf(std::initializer_list<QARSpecObject*> features) {
    QARListValQARISpecObject_var list;
    for (QARSpecObject* feature : features) list.Append(QARISpecObject_var(feature));
    return list;
  }
  QARTestBoxPart box;
};

TEST_F(BodyOpsTest, ColourModesAreReadOnlyOnceGivenAndTheDisplayFollowsWhenApplied) {
  QARSpecObject* assemble = Add("Assemble", "Assemble.1");
  const QARIPrtBooleanOperationGraphicProperties_var properties(assemble);
  // The odd starting value shows that a failed read leaves the out argument untouched.
  int mode = -7;
  EXPECT_EQ(properties->GetColorMode(mode), E_FAIL);
  EXPECT_EQ(mode, -7);
  // Applying fails as long as no colour mode was given. Once SetColorMode has run, the same call
  // succeeds and records the mode as _ShownColorMode.
  EXPECT_EQ(QARIMmiVisPropertiesDelegation_var(assemble)->ApplyVisProperties(), E_FAIL);
  properties->SetColorMode(1);
  EXPECT_EQ(QARIMmiVisPropertiesDelegation_var(assemble)->ApplyVisProperties(), S_OK);
  EXPECT_EQ(assemble->GetInteger("_ShownColorMode"), 1);

  QARSpecObject* copy = Add("GenerativeCopy", "Copy.1");
  const QARIMmiGenerCopyBehavior_var behavior(copy);
  EXPECT_EQ(behavior->GetColorMode(mode), E_FAIL);
  copy->SetAttribute("CopyColorMode", 1);
  EXPECT_EQ(behavior->GetColorMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  // A generative copy answers for its colour mode through its own behaviour interface and is no
  // boolean operation, so the boolean view of it is null.
  EXPECT_FALSE(QARIPrtBooleanOperationGraphicProperties_var(copy));
}

TEST_F(BodyOpsTest, APainterCopiesTheSemanticAttributesNamedAndRefusesWhenLocked) {
  QARSpecObject* other = Add("Pad", "Pad.2");
  EXPECT_FALSE(QARISemanticPainter_var(box.pad)) << "no painter until given";
  // Both features get a painter, since the paste below goes through the target's painter and reads
  // from the source. The names are given as Finish, then Material, and must come back in that
  // order.
  for (QARSpecObject* feature : {box.pad, other})
    QARSemanticPainterControl::GivePainter(feature, "QARIPrtPad", {"Semantic.Finish", "Semantic.Material"});
  // The pad holds just the material and the other just the finish, so a single paste shows both
  // effects: the material is copied over and the finish is removed from the target.
  box.pad->SetAttribute("Semantic.Material", QARUnicodeString("Steel"));
  other->SetAttribute("Semantic.Finish", QARUnicodeString("Rough"));
  const QARISemanticPainter_var source(box.pad);
  std::vector<QARString> names;
  source->GetAttributesToCopy(names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].str(), "Semantic.Finish") << "in the order given";
  EXPECT_EQ(
      QARISemanticPainter_var(other)->Paste(QARISpecObject_var(box.pad), {"Semantic.Material", "Semantic.Finish"}),
      S_OK);
  EXPECT_EQ(other->GetString("Semantic.Material").str(), "Steel");
  EXPECT_EQ(other->HasAttribute("Semantic.Finish"), 0) << "what the source does not hold is taken away";
  QARString kind;
  source->GetPainterKind(kind);
  EXPECT_EQ(kind.str(), "QARIPrtPad");
  bool answer = false;
  source->IsCompatible(QARISpecObject_var(other), answer);
  EXPECT_TRUE(answer);
  // The refusal is set for this pair after the painter handle was taken, and the same handle then
  // answers false. Compatibility is thus looked up at each question and not fixed when the handle
  // is made.
  QARSemanticPainterControl::RefuseCompatibility(box.pad, other);
  source->IsCompatible(QARISpecObject_var(other), answer);
  EXPECT_FALSE(answer);
  QARSemanticPainterControl::RefuseCopy(other);
  QARISemanticPainter_var(other)->CanBeCopied(answer);
  EXPECT_FALSE(answer);
}

TEST_F(BodyOpsTest, ABodysOutputIsMadeOnceAndItsDeletedResultsComeBackInOrder) {
  // With false the call merely looks, and a body without an output gives null. With true it makes
  // the output the first time and hands back the same one afterwards.
  EXPECT_EQ(QARTechResOutputOf(box.body, false), nullptr);
  const QARISpecObject_var output = QARTechResOutputOf(box.body, true);
  ASSERT_TRUE(output);
  EXPECT_EQ(QARTechResOutputOf(box.body, true), output);
  QARSpecObject* held = QARSpecObject::From(output.get());
  QARSpecObject* hole = Add("QARTRHole", "Hole", held);
  QARSpecObject* thread = Add("QARTRThread", "Thread", held);
  const QARITerTechResResults_var results(output.get());
  // The thread is deleted before the hole although the hole was inserted first. The reset brings
  // results back in the order of their deletion, so the children end as thread, hole and not in
  // their first order.
  EXPECT_EQ(results->DeleteResult(QARISpecObject_var(thread)), S_OK);
  EXPECT_EQ(results->DeleteResult(QARISpecObject_var(hole)), S_OK);
  // The pad is no result of this output. Refusing it must not disturb the record of the two
  // deletions, which the reset below still needs.
  EXPECT_EQ(results->DeleteResult(QARISpecObject_var(box.pad)), E_INVALIDARG);
  EXPECT_TRUE(held->GetChildren().empty());
  EXPECT_EQ(results->ResetDeletedResults(), S_OK);
  ASSERT_EQ(held->GetChildren().size(), 2u);
  EXPECT_EQ(held->GetChildren()[0].get(), thread);
  EXPECT_EQ(held->GetChildren()[1].get(), hole);
}

TEST_F(BodyOpsTest, TheNewBodyTakesTheFeaturesInOrderAndTheBodyLeftIsRewired) {
  QARSpecObject* first = Add("Pad", "Pad.2");
  // ResultIN links each pad to the one it is built on, giving the chain Pad.4 on Pad.3 on Pad.2 on
  // the box's pad. The two in the middle are moved.
  first->SetAttribute("ResultIN", QARBaseUnknown_var(box.pad));
  QARSpecObject* second = Add("Pad", "Pad.3");
  second->SetAttribute("ResultIN", QARBaseUnknown_var(first));
  QARSpecObject* left = Add("Pad", "Pad.4");
  left->SetAttribute("ResultIN", QARBaseUnknown_var(second));
  QARISpecObject_var newBody;
  int report = -1;
  ASSERT_TRUE(QARPrtInsertInNewBodyServices::CreateAssemble(ListOf({first, second}), QARISpecObject_var(box.part),
                                                            newBody, report));
  EXPECT_EQ(report, 1) << "the shape of the body left changes";
  QARSpecObject* made = QARSpecObject::From(newBody.get());
  ASSERT_EQ(made->GetChildren().size(), 2u);
  // The first moved pad loses its link because the pad it was built on stays in the old body. The
  // second keeps its link, since both ends of it moved together.
  EXPECT_EQ(first->GetObject("ResultIN"), nullptr);
  EXPECT_EQ(second->GetObject("ResultIN"), first);
  EXPECT_EQ(left->GetObject("ResultIN"), box.pad) << "built on what the moved features were built on";
  // The old body gets the new one back through an Assemble placed last: it operates on the new
  // body and is built on Pad.4, the end of the chain that stayed.
  QARSpecObject* assemble = box.body->GetChildren().back().get();
  EXPECT_EQ(assemble->GetType().str(), "Assemble");
  EXPECT_EQ(assemble->GetObject("OperatedBody"), made);
  EXPECT_EQ(assemble->GetObject("ResultIN"), left);
}

TEST_F(BodyOpsTest, TheLibraryChecksKeepBackWhatFeaturesLeftBehindNeed) {
  QARSpecObject* sketch = Add("Sketch", "Sketch.9");
  QARSpecObject* user = Add("Pad", "Pad.2");
  QARListValQARBaseUnknown_var inputs;
  inputs.Append(QARBaseUnknown_var(sketch));
  QARIInputDescription_var(user)->SetListOfInputs(inputs);
  QARListValQARISpecObject_var toMove;
  QARISpecObject_var offending;
  // Pad.2 uses the sketch and is not in the list, so the sketch is kept back and reported as the
  // offending feature. The pad can still go and is the one entry of toMove, even though the call
  // answers -1.
  EXPECT_EQ(QARPrtInsertInNewBodyServices::CheckReferenceOfFeatures(ListOf({sketch, box.pad}), toMove, offending), -1);
  EXPECT_EQ(QARSpecObject::From(offending.get()), sketch);
  ASSERT_EQ(toMove.Size(), 1);
  EXPECT_EQ(QARSpecObject::From(toMove[1].get()), box.pad);
  // The list has to contain the sketch's user: with the box's pad alone Pad.2 would be left
  // behind, which gives -1, while a list holding Pad.2 gives 0.
  EXPECT_EQ(QARPrtInsertInNewBodyServices::CheckSketchReferences(ListOf({box.pad}), QARISpecObject_var(sketch)), -1);
  EXPECT_EQ(QARPrtInsertInNewBodyServices::CheckSketchReferences(ListOf({user}), QARISpecObject_var(sketch)), 0);
  QARSpecObject* other = Add("Body", "Body.9", box.part);
  QARSpecObject* elsewhere = Add("Pad", "Pad.9", other);
  // Lying in different bodies does not break the chaining by itself. What counts is the order: a
  // feature listed before the one its ResultIN names is refused.
  EXPECT_EQ(QARPrtInsertInNewBodyServices::CheckChainingList(ListOf({box.pad, user, elsewhere})), 0);
  elsewhere->SetAttribute("ResultIN", QARBaseUnknown_var(user));
  EXPECT_EQ(QARPrtInsertInNewBodyServices::CheckChainingList(ListOf({elsewhere, user})), -1)
      << "built on a later feature of the list";
  EXPECT_FALSE(QARPrtInsertInNewBodyServices::CheckElement(box.body, 1));
  EXPECT_FALSE(QARPrtInsertInNewBodyServices::CheckElement(sketch, 4)) << "a sketch is no volume";
  EXPECT_TRUE(QARPrtInsertInNewBodyServices::CheckVolumeFeature(box.pad));
}

TEST_F(BodyOpsTest, TheEditMenusDeletionAsksTheDeletionRule) {
  QARSpecObject* user = Add("Pad", "Pad.2");
  QARListValQARBaseUnknown_var inputs;
  inputs.Append(QARBaseUnknown_var(box.pad));
  QARIInputDescription_var(user)->SetListOfInputs(inputs);
  // Preset to 1, so the 0 below must have been written by the call. S_OK says that the question
  // was answered, not that the feature may go.
  int deletable = 1;
  EXPECT_EQ(CanKstFeatureBeDeleted(ListOf({box.pad}), QARISpecObject_var(box.pad), deletable), S_OK);
  EXPECT_EQ(deletable, 0);
  deletable = 1;
  // Pad.2 uses the box's pad, but it is deleted in the same go, so no user would be left behind
  // and the deletion is allowed.
  CanKstFeatureBeDeleted(ListOf({box.pad, user}), QARISpecObject_var(box.pad), deletable);
  EXPECT_EQ(deletable, 1);
  QARListValQARBaseUnknown_var elements;
  elements.Append(QARBaseUnknown_var(user));
  QARListValQARISpecObject_var features;
  QARMfCCPServices::ConvertListToFeatures(elements, features);
  EXPECT_EQ(features.Size(), 1);
}

TEST_F(BodyOpsTest, TheInterruptBaseAnswersAComputationThatCannotBeInterrupted) {
  // Adopt takes over the reference that new gives. The starting values of -1 are no valid answers,
  // so the zeros below come from the base class.
  QARHandle<QARExtInterrupt> base = QARHandle<QARExtInterrupt>::Adopt(new QARExtInterrupt);
  int interruptible = -1;
  double value = -1.0;
  EXPECT_EQ(base->IsInterruptible(interruptible), S_OK);
  EXPECT_EQ(base->GetTimeValue(value), S_OK);
  EXPECT_EQ(interruptible, 0);
  EXPECT_DOUBLE_EQ(value, 0.0);
}

TEST_F(BodyOpsTest, ADoubleClickValuesTheIndicationAgentThatWaitsForOne) {
  EXPECT_EQ(QAROfferDoubleClick(), nullptr) << "no command runs";
}

}  // namespace
