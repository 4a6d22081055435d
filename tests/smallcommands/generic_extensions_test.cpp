// The generic extensions the host asks of many kinds of feature: whether a feature's computation
// can be interrupted, and whether features can be deleted or cut.
#include <gtest/gtest.h>

#include "SmallCommandsAreaTest.h"
#include "qar/catalogs.h"
#include "qar/ccp.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"

namespace {

// Asks features for two interfaces and checks the answers by late type: the interrupt answer, and
// the permission to delete, cut or copy. The deletion tests rest on one dependency, the shaft
// taking the pad as an input, which blocks removing the pad unless the shaft goes in the same
// call.
class GenericInterruptTest : public SmallCommandsAreaTest {};

TEST_F(GenericInterruptTest, HeavyFeaturesAreInterruptibleAndAutomaticOnesAreNot) {
  struct Case {
    const char* lateType;
    int interruptible;
    double value;
  };
  const Case cases[] = {
      {"Add", 1, 5000.0},
      {"Assemble", 1, 5000.0},
      {"Remove", 1, 5000.0},
      {"Intersect", 1, 5000.0},
      {"Shell", 1, 5000.0},
      {"Thickness", 1, 5000.0},
      {"Fillet", 1, 5000.0},
      {"Defeaturing", 1, 5000.0},
      {"ThickSurface", 1, 5000.0},
      {"RemoveFace", 1, 5000.0},
      {"ConstRadEdgeFillet", 1, 5000.0},
      {"AutoFillet", 0, 0.0},
      {"AutoDraft", 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    QARSpecObject* feature = AddFeature(c.lateType, c.lateType);
    const QARIInterrupt_var interrupt(feature);
    ASSERT_TRUE(interrupt);
    // Both results start at -1, a value no case expects, so a call that returns S_OK without
    // filling its argument fails.
    int interruptible = -1;
    double value = -1.0;
    EXPECT_EQ(interrupt->IsInterruptible(interruptible), S_OK);
    EXPECT_EQ(interrupt->GetTimeValue(value), S_OK);
    EXPECT_EQ(interruptible, c.interruptible);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// A feature without the interface gives a null pointer here, which is different from AutoFillet,
// which answers and says 0.
TEST_F(GenericInterruptTest, AFeatureOfAnotherKindHasNoInterruptAnswer) {
  EXPECT_FALSE(QARIInterrupt_var(sample.pad));
  EXPECT_FALSE(QARIInterrupt_var(AddFeature("Draft", "Draft.1")));
}

// Builds the feature lists the deletion and copy rules take, and the one dependency that several
// tests need.
class GenericCCPTest : public SmallCommandsAreaTest {
 protected:
  static QARListValQARBaseUnknown_var ListOf(std::initializer_list<QARSpecObject*> features) {
    QARListValQARBaseUnknown_var list;
    for (QARSpecObject* feature : features) list.Append(QARBaseUnknown_var(feature));
    return list;
  }
  // Shaft.1 takes Pad.1 as one of its inputs.
  void ShaftUsesPad() const {
    QARListValQARBaseUnknown_var inputs;
    inputs.Append(QARBaseUnknown_var(sample.pad));
    QARIInputDescription_var(sample.shaft)->SetListOfInputs(inputs);
  }
};

TEST_F(GenericCCPTest, AFeatureAnotherOneUsesIsNotDeletedUnlessThatOneGoesToo) {
  ShaftUsesPad();
  QARUnicodeString message;
  EXPECT_EQ(QARDeleteFeatures(ListOf({sample.pad}), message), E_FAIL);
  EXPECT_EQ(message.str(), QARMsgCatalog::BuildMessage("QARPrtCCPAble", "DeleteNotAuthorized").str());
  EXPECT_EQ(sample.pad->GetFatherObject(), sample.body) << "nothing is taken out";

  // The same pad is accepted now because its only user, the shaft, is in the list as well; both
  // lose their father.
  EXPECT_EQ(QARDeleteFeatures(ListOf({sample.shaft, sample.pad}), message), S_OK);
  EXPECT_EQ(sample.pad->GetFatherObject(), nullptr);
  EXPECT_EQ(sample.shaft->GetFatherObject(), nullptr);
}

// The dependency runs one way: the pad is refused since the shaft uses it, and the shaft can be
// cut since nothing takes it as an input. A refused cut reaches the script as an exception, and
// the pad keeps its father.
TEST_F(GenericCCPTest, ACutAsksTheDeletionRuleAndKeepsTheClipboardWhenRefused) {
  ShaftUsesPad();
  EXPECT_THROW(user->Cut({"Pad.1"}), ScriptFailure);
  EXPECT_EQ(sample.pad->GetFatherObject(), sample.body);
  EXPECT_NO_THROW(user->Cut({"Shaft.1"})) << "nothing uses the shaft";
  EXPECT_EQ(sample.shaft->GetFatherObject(), nullptr);
}

TEST_F(GenericCCPTest, TheMechanicalFeaturesRefusalComesFirstWithItsOwnMessage) {
  // Created but never inserted under a father, so it is outside the tree and alone makes the whole
  // list undeletable.
  QARSpecObject_var loose = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Loose"));
  const QARICCPable_var ccp(sample.pad);
  ASSERT_TRUE(ccp);
  EXPECT_STREQ(ccp->IsA(), "QARPrtCCPable");
  int deletable = -1;
  QARUnicodeString message;
  // The refusal is carried by deletable and the message while the call itself still returns S_OK,
  // so callers have to read deletable.
  EXPECT_EQ(ccp->CanBeDeleted(ListOf({sample.pad, loose.get()}), deletable, message), S_OK);
  EXPECT_EQ(deletable, 0);
  EXPECT_EQ(message.str(), "Only features of the tree can be deleted");
}

TEST_F(GenericCCPTest, TheCopyIsTheMechanicalFeaturesOwn) {
  ShaftUsesPad();
  int copiable = -1;
  QARUnicodeString message;
  EXPECT_EQ(QARICCPable_var(sample.pad)->CanBeCopied(ListOf({sample.pad}), copiable, message), S_OK);
  EXPECT_EQ(copiable, 1) << "a feature other features use can be copied";
}

// Three outcomes are told apart: AutoDraft answers through another class, GSMPoint has no answer
// at all, and the types in the loop share QARPrtCCPable.
TEST_F(GenericCCPTest, LateTypesOutsideTheListGetAnotherAnswerOrNone) {
  EXPECT_STRNE(QARICCPable_var(AddFeature("AutoDraft", "AutoDraft.1"))->IsA(), "QARPrtCCPable");
  EXPECT_FALSE(QARICCPable_var(AddFeature("GSMPoint", "Point.1")));
  for (const char* lateType : {"Assemble", "Shell", "Hole", "Defeaturing", "Mirror"}) {
    SCOPED_TRACE(lateType);
    const QARICCPable_var ccp(AddFeature(lateType, lateType));
    ASSERT_TRUE(ccp);
    EXPECT_STREQ(ccp->IsA(), "QARPrtCCPable");
  }
}

}  // namespace
