// A point picked on a closed edge of a new variable fillet lies in a geometrical set made for it,
// placed from a reference point of the edge; another command started then ends the creation, and
// nothing of the part is left referring to a feature that is in no part, in either panel generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/engine.h"
#include "qar/features/spec.h"
#include "testkit/QARScriptedUser.h"

namespace {

// Where object or a feature below it refers to a mechanical feature that lies in no part.
std::optional<std::string> ReferenceToNoPart(QARSpecObject* object) {
  const auto inNoPart = [](const QARBaseUnknown_var& value) {
    QARSpecObject* target = QARSpecObject::From(value.get());
    return target && target->IsSubTypeOf("MechanicalFeature") && !target->GetPartObject();
  };
  for (const auto& [key, value] : object->GetOwnAttributes()) {
    bool found = false;
    if (const auto* single = std::get_if<QARBaseUnknown_var>(&value)) found = inNoPart(*single);
    if (const auto* list = std::get_if<QARSpecObjectList>(&value))
      found = std::any_of(list->begin(), list->end(), inNoPart);
    if (found) return object->GetName().str() + "." + key;
  }
  for (const auto& child : object->GetChildren())
    if (auto found = ReferenceToNoPart(child.get())) return found;
  return std::nullopt;
}

class VarFilletClosedPointTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
};

TEST_F(VarFilletClosedPointTest, APointOnTheTopLoopLeavesNothingBehindWhenAnotherCommandEndsTheCreation) {
  const std::vector<std::string> topLoop{"Top/Front", "Top/Right", "Top/Back", "Top/Left"};
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    StartVarFillet(widget);
    QARScriptedUser user(box.part);
    user.PickEdgeChain(topLoop, "Pad.1");
    ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
    ClickPointsField(user, widget);
    user.PickEdgeChain(topLoop, "Pad.1");
    const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    ASSERT_TRUE(QARSpecObject::From(points[1].get())->IsSubTypeOf("GSMPointOnCurve"));
    ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtStiffenerCmd"));
    EXPECT_FALSE(Definition());
    CancelRunningCommands();
    EXPECT_EQ(ReferenceToNoPart(box.part), std::nullopt);
  }
}

}  // namespace
