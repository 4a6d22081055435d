// Knowledge parameters: ranges, read-only, display texts, the change callbacks (synchronous, on
// real changes only) and what a change does to the feature that holds the parameter.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The tests work on the pad's own Length parameter, taken from the box part, or on parameters made
// by the part's factory. Valuate is the common path: it applies the range and the read-only state,
// stores the value, runs the callbacks before it returns and marks the feature holding the
// parameter as out of date. Range, state and value changes are therefore checked by what the next
// Valuate accepts and by which dispatcher reports it.
class KnowledgeTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    length_ = QARIQvoParm_var(box_.pad->GetObject("Length"));
    ASSERT_TRUE(length_);
  }
  // The member pointer outlives TearDown, so the parameter is released before the base class ends
  // the session that holds its part.
  void TearDown() override {
    length_ = nullptr;
    QARSessionTest::TearDown();
  }
  QARTestBoxPart box_{};
  QARIQvoParm_var length_;
};

TEST_F(KnowledgeTest, ARangeRefusesValuesOutsideItsLimitsAndLeavesTheValue) {
  // A limit whose kind is QARParmNoLimit is ignored whatever its number. With lower 0 included and
  // upper 0 unlimited, 0 is accepted, and with lower 0 unlimited and upper 5, so is -1e5. An
  // excluded limit refuses only the limit itself and what lies beyond it: 5 fails against an
  // excluded 5, while 0.001 passes an excluded 0.
  struct Case {
    double lower;
    int lowerKind;
    double upper;
    int upperKind;
    double value;
    bool accepted;
  } cases[] = {
      {0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit, 0.0, true},
      {0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit, 0.0, false},
      {0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit, 0.001, true},
      {1.0, QARParmLimitIncluded, 5.0, QARParmLimitIncluded, 5.0, true},
      {1.0, QARParmLimitIncluded, 5.0, QARParmLimitExcluded, 5.0, false},
      {1.0, QARParmLimitIncluded, 5.0, QARParmLimitIncluded, 0.5, false},
      {0.0, QARParmNoLimit, 5.0, QARParmLimitIncluded, -1e5, true},
      // Not numbers at all, whatever the range.
      {0.0, QARParmNoLimit, 0.0, QARParmNoLimit, std::numeric_limits<double>::quiet_NaN(), false},
      {0.0, QARParmNoLimit, 0.0, QARParmNoLimit, std::numeric_limits<double>::infinity(), false},
  };
  QARIQvoParmFactory_var factory(box_.part);
  ASSERT_TRUE(factory);
  for (const auto& c : cases) {
    QARIParmManipulator_var range = factory->CreateParmManipulator();
    ASSERT_EQ(range->SetRange(c.lower, c.lowerKind, c.upper, c.upperKind), S_OK);
    // The known value goes in before the range, since 42 lies outside the 1 to 5 ranges and would
    // be refused after them. Attaching a range must succeed even though the present value does not
    // fit it.
    ASSERT_EQ(length_->Valuate(42.0), S_OK);
    ASSERT_EQ(length_->SetManipulator(range), S_OK);
    EXPECT_EQ(SUCCEEDED(length_->Valuate(c.value)), c.accepted) << c.value;
    // A refused value must leave 42 in place, with no clamping to the nearest limit.
    EXPECT_EQ(length_->GetRealValue(), c.accepted ? c.value : 42.0);
    // The range is detached so that the next case can set 42 again; a leftover range of 1 to 5
    // would refuse it.
    length_->SetManipulator(nullptr);
  }
  QARIParmManipulator_var bad = factory->CreateParmManipulator();
  // A lower limit above the upper one is refused, and so is a limit kind that does not exist, here
  // 7.
  EXPECT_EQ(bad->SetRange(5.0, QARParmLimitIncluded, 1.0, QARParmLimitIncluded), E_INVALIDARG);
  EXPECT_EQ(bad->SetRange(0.0, 7, 1.0, QARParmLimitIncluded), E_INVALIDARG);
}

// A range changed on a parameter that a feature of an open part holds goes back with the part's
// other changes.
TEST_F(KnowledgeTest, ARangeChangedOnAParameterOfAnOpenPartIsUndoneWithThePartsChanges) {
  QARFrmEditor::OpenEditor(box_.part);
  QARIParmManipulator_var range = QARIQvoParmFactory_var(box_.part)->CreateParmManipulator();
  ASSERT_EQ(range->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit), S_OK);
  ASSERT_EQ(length_->SetManipulator(range), S_OK);
  // The mark is taken after the range is attached, so the rollback undoes only the second SetRange
  // and the parameter keeps its manipulator.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  ASSERT_EQ(range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit), S_OK);
  EXPECT_FALSE(SUCCEEDED(length_->Valuate(0.0)));
  QARUndoLog::Get().RollbackTo(mark);
  // The -1 values match no expected result, so a GetRange that wrote nothing would be noticed.
  double lower = -1.0, upper = -1.0;
  int lowerKind = -1, upperKind = -1;
  range->GetRange(lower, lowerKind, upper, upperKind);
  EXPECT_EQ(lowerKind, QARParmLimitIncluded);
  // Zero, refused a moment ago, is accepted again. This shows that the restored limit governs the
  // parameter and is not merely reported by the manipulator.
  EXPECT_EQ(length_->Valuate(0.0), S_OK);
}

TEST_F(KnowledgeTest, ParametersShowTheirValueWithTheUnitOfTheirMagnitude) {
  QARIQvoParmFactory_var factory(box_.part);
  // The text is the value followed directly by the unit symbol, without a space. Reals and
  // integers have an empty symbol, so only the number shows.
  struct Case {
    QARIQvoParm_var parm;
    const char* shown;
    const char* unit;
  } cases[] = {{factory->CreateLength("Depth", 20.0), "20mm", "mm"},
               {factory->CreateAngle("Angle", 45.0), "45deg", "deg"},
               {factory->CreateReal("Ratio", 0.25), "0.25", ""},
               {factory->CreateInteger("Count", 3), "3", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.parm->Show().str(), c.shown);
    EXPECT_STREQ(c.parm->GetUnitSymbol(), c.unit);
  }
  QARIQvoParm_var count = cases[3].parm;
  EXPECT_EQ(count->Valuate(4.6), S_OK);
  EXPECT_EQ(count->GetIntegerValue(), 5) << "an integer rounds";
  // The rounded value is what is stored: after 4.6 the real value is also 5.0.
  EXPECT_EQ(count->GetRealValue(), 5.0);
}

TEST_F(KnowledgeTest, AChangeOfReadOnlyStateOrAccessModeIsPublishedAsAStateChangeOnly) {
  QARIParmEvents_var events(length_);
  ASSERT_TRUE(events);
  EXPECT_STREQ(events->GetChangeStateEventName(), "QARParmStateChanged");
  std::vector<std::string> seen;
  // The returned callback runs long after this lambda has ended, so it copies the dispatcher's
  // name and refers only to the list, which lives until the end of the test.
  auto record = [&](const char* dispatcher) {
    return [&seen, dispatcher](QARNotification* event) {
      auto* change = dynamic_cast<QARModelEntityNotification*>(event);
      seen.push_back(std::string(dispatcher) + " " + (change ? change->GetObject()->IsA() : "?") + " " + event->IsA());
    };
  };
  const unsigned valueId = events->GetDispatcher()->AddCallback(record("value"));
  const unsigned stateId = events->GetStateDispatcher()->AddCallback(record("state"));

  length_->SetReadOnly(QARQvo::True);
  length_->SetReadOnly(QARQvo::True);  // no change, no event
  length_->SetReadOnly(QARQvo::False);
  length_->SetUserAccessMode(QARParmAccessEditing);
  length_->SetUserAccessMode(QARParmAccessEditable);
  // The parameter must be writable again by now, because Valuate fails on a read-only one.
  length_->Valuate(35.0);

  const std::string state = "state QARQvoParm QARParmStateChange";
  // Five state calls give four events, because the repeated SetReadOnly(True) changes nothing. The
  // value change reaches only the value dispatcher.
  EXPECT_EQ(seen, (std::vector<std::string>{state, state, state, state, "value QARQvoParm QARModify"}));
  // The callbacks refer to the local list, so they are removed before it goes out of scope.
  events->GetDispatcher()->RemoveCallback(valueId);
  events->GetStateDispatcher()->RemoveCallback(stateId);
}

TEST_F(KnowledgeTest, ChangeCallbacksRunBeforeValuateReturnsAndOnlyForRealChanges) {
  QARIParmEvents_var events(length_);
  ASSERT_TRUE(events);
  EXPECT_STREQ(events->GetChangeValueEventName(), "QARParmValueChanged");
  std::vector<double> seen;
  // The value is read back from the parameter inside the callback, which shows that it is stored
  // before the listeners run.
  const unsigned id = events->GetDispatcher()->AddCallback([&](QARNotification* event) {
    auto* change = dynamic_cast<QARModify*>(event);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->GetObject(), static_cast<QARBaseUnknown*>(length_.get()));
    seen.push_back(length_->GetRealValue());
  });

  EXPECT_EQ(length_->Valuate(30.0), S_OK);
  EXPECT_EQ(seen, (std::vector<double>{30.0})) << "called during Valuate, with the new value";
  EXPECT_EQ(length_->Valuate(30.0), S_OK);
  EXPECT_EQ(seen.size(), 1u) << "no change, no callback";

  length_->SetReadOnly(QARQvo::True);
  // A read-only parameter refuses the change, keeps 30 and calls nobody.
  EXPECT_EQ(length_->Valuate(40.0), E_FAIL);
  EXPECT_EQ(length_->GetRealValue(), 30.0);
  EXPECT_EQ(seen.size(), 1u);
  length_->SetReadOnly(QARQvo::False);

  events->GetDispatcher()->RemoveCallback(id);
  // The value does change to 50, but the count stays at 1 because the callback has been removed.
  EXPECT_EQ(length_->Valuate(50.0), S_OK);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(KnowledgeTest, AChangedValueMakesItsFeatureNeedAnUpdateAndRaisesAChangeEventUpTheTree) {
  ASSERT_TRUE(QARISpecObject_var(box_.part)->IsUpToDate());
  std::vector<std::string> bodyEvents;
  // The listener sits on the body while the change is made on a parameter of the pad. The event
  // that arrives must name the pad, the feature holding the parameter.
  QARIModelEvents_var(box_.body)->GetDispatcher()->AddCallback([&](QARNotification* event) {
    bodyEvents.push_back(
        QARSpecObject::From(static_cast<QARModelEntityNotification*>(event)->GetObject())->GetName().str());
  });

  length_->Valuate(25.0);
  EXPECT_FALSE(box_.pad->IsUpToDate());
  EXPECT_FALSE(QARISpecObject_var(box_.part)->IsUpToDate());
  // The update need spreads from the pad to the part but not to the sketch.
  EXPECT_TRUE(box_.sketch->IsUpToDate());
  EXPECT_EQ(bodyEvents, (std::vector<std::string>{"Pad.1"}));

  // A free parameter belongs to no feature until an attribute holds it.
  QARIQvoParm_var offset = QARIQvoParmFactory_var(box_.part)->CreateLength("Offset", 1.0);
  offset->Valuate(2.0);
  EXPECT_TRUE(box_.sketch->IsUpToDate());
  box_.sketch->SetAttribute("Offset", QARBaseUnknown_var(offset.get()));
  // The sketch is set up to date by hand after the attribute is stored, so that the last check can
  // only be explained by the new value of the offset.
  box_.sketch->SetUpdateState(true, nullptr);
  offset->Valuate(3.0);
  EXPECT_FALSE(box_.sketch->IsUpToDate());
}

}  // namespace

// A scratch parameter takes the unit context of a feature's part; without a part, or for a
// parameter that is not the host's, the context stays as it was.
TEST_F(KnowledgeTest, AScratchParameterTakesTheModelScaleOfAFeaturesPart) {
  // A scale other than the default of 1 is needed to tell a context taken from the part from one
  // left alone.
  box_.part->SetAttribute("ModelScale", 10.0);
  // Adopt takes over the reference that the creation returns, so the smart pointer releases the
  // parameter at the end of the test.
  QARIQvoParm_var scratch = QARIQvoParm_var::Adopt(QARCreateParameter("EndValue", QARParmLength, 0.0));
  auto* host = dynamic_cast<QARQvoParm*>(scratch.get());
  ASSERT_TRUE(host);
  EXPECT_EQ(host->GetModelScale(), 1.0);

  EXPECT_EQ(QARExtremeScaleServices::SetContextOnGivenParam(box_.pad, scratch.get()), S_OK);
  EXPECT_EQ(host->GetModelScale(), 10.0);

  // This pad is created on its own and belongs to no part, so there is no scale to take. Both
  // failing calls must leave the 10 set earlier.
  QARSpecObject_var loose = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Pad.loose"));
  EXPECT_EQ(QARExtremeScaleServices::SetContextOnGivenParam(loose.get(), scratch.get()), E_FAIL);
  EXPECT_EQ(QARExtremeScaleServices::SetContextOnGivenParam(box_.pad, nullptr), E_FAIL);
  EXPECT_EQ(host->GetModelScale(), 10.0);

  // A volatile literal is made in that context; without a part it keeps the default one.
  for (const auto& [feature, scale] : {std::pair{box_.pad, 10.0}, std::pair{loose.get(), 1.0}}) {
    QARIQvoParm_var literal = QARExtremeScaleServices::CreateVolatileLiteral(feature, QARParmLength, "StartValue");
    ASSERT_TRUE(literal);
    EXPECT_EQ(literal->GetName().str(), "StartValue");
    EXPECT_EQ(literal->GetMagnitude(), QARParmLength);
    EXPECT_EQ(dynamic_cast<QARQvoParm*>(literal.get())->GetModelScale(), scale);
  }
}
