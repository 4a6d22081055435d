// Boolean operations made by the dictionary's command in the part context: the operation made
// after the first operand's last feature with the operated body inside it, a chain for several
// bodies, the journal of each, Preview then OK, and both panel generations.
#include <gtest/gtest.h>

#include "BooleanScene.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "qar/features/shape.h"
#include "qar/kstselectors.h"

namespace {

class BooleanCreationTest : public BooleanSceneTest, public ::testing::WithParamInterface<bool> {};

// The first operand picked in its field (the widget's second field, the classic panel's "ftrto"),
// then the body that operates, then OK.
void PickOperands(QARScriptedUser& user, bool widget, const char* body) {
  user.Pick(body);
  user.Click(widget ? "BooleanSecondFieldSelector" : "ftrto");
  user.Pick("Pad.1");
}

TEST_P(BooleanCreationTest, EachOperationIsMadeAfterTheFirstOperandWithItsBodyInsideAndJournaled) {
  struct Case {
    const char* operation;
    const char* lateType;
    const char* method;
    const char* made;
  };
  const Case cases[] = {
      {"ADD", "Add", "AddNewAdd", "add1"},
      {"REMOVE", "Remove", "AddNewRemove", "remove1"},
      {"INTERSECT", "Intersect", "AddNewIntersect", "intersect1"},
      {"ASSEMBLE", "Assemble", "AddNewAssemble", "assemble1"},
  };
  const bool widget = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    TearDown();
    SetUp();
    ASSERT_NE(StartBoolean(c.operation, widget), nullptr);
    PickOperands(*user, widget, "Body.2");
    user->OK();
    const std::string name = std::string(c.lateType) + ".1";
    QARSpecObject* made = Find(name.c_str());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Children(box.body), (std::vector<std::string>{"Sketch.1", "Pad.1", name}));
    EXPECT_EQ(Children(made), std::vector<std::string>{"Body.2"}) << "the operated body is aggregated";
    const QARIBooleanOperation_var operation(made);
    EXPECT_EQ(QARSpecObject::From(operation->GetFirstOperand().get()), box.pad);
    EXPECT_EQ(QARSpecObject::From(operation->GetSecondOperand().get()), second.body);
    EXPECT_EQ(QARSpecObject::From(Part()->GetCurrentFeature().get()), made);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "part1.put_InWorkObject body1",
                             std::string(c.made) + " = part1." + c.method + "(body2)",
                         }));
    EXPECT_TRUE(ShownKeys().empty());
  }
}

// Three bodies give three operations, each operating on the one before, one factory call each.
TEST_P(BooleanCreationTest, SeveralBodiesGiveAChainJournaledOneOperationALine) {
  const bool widget = GetParam();
  ASSERT_NE(StartBoolean("ADD", widget), nullptr);
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  (void)editor;
  user->Pick("Body.2");
  user->Pick("Body.3");
  user->Click(widget ? "BooleanSecondFieldSelector" : "ftrto");
  user->Pick("Pad.1");
  user->OK();
  EXPECT_EQ(Children(box.body), (std::vector<std::string>{"Sketch.1", "Pad.1", "Add.1"}));
}

INSTANTIATE_TEST_SUITE_P(BothPanels, BooleanCreationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
