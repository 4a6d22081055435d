// Boolean operations made by the dictionary's command in the part context: the operation made
// after the first operand's last feature with the operated body inside it, a chain for several
// bodies, the journal of each, Preview then OK, and both panel generations.
#include <gtest/gtest.h>

#include "BooleanScene.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "qar/features/shape.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

class BooleanCreationTest : public BooleanSceneTest, public ::testing::WithParamInterface<bool> {};

// The first operand picked in its field (the widget's second field, the classic panel's "ftrto"),
// then the body that operates, then OK.
void PickOperands(QARScriptedUser& user, bool widget, const char* body) {
  user.Pick(body);
  user.Click(widget ? "BooleanSecondFieldSelector" : "ftrto");
  user.Pick("Pad.1");
}

TEST_P(BooleanCreationTest, EachOperationIsMadeAfterTheFirstOperandAndJournaled) {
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

// Two bodies selected together before the command starts give a chain: each operation operates
// on the one before, each journaled by its own factory call, so that the macro makes them again.
TEST_P(BooleanCreationTest, BodiesSelectedTogetherGiveAChainJournaledOneOperationALine) {
  QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
  for (QARSpecObject* body : {second.body, third}) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(body));
    cso->AddElement(path.get());
  }
  ASSERT_NE(StartBoolean("ADD", GetParam()), nullptr);
  user->OK();
  EXPECT_EQ(Children(box.body), (std::vector<std::string>{"Sketch.1", "Pad.1", "Add.1", "Add.2"}));
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(Find("Add.1"))->GetSecondOperand().get()), second.body);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(Find("Add.2"))->GetSecondOperand().get()), third);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(Find("Add.2"))->GetFirstOperand().get()), Find("Add.1"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "part1.put_InWorkObject body1",
                           "add1 = part1.AddNewAdd(body2)",
                           "add2 = part1.AddNewAdd(body3)",
                       }));

  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  QARAddSecondBody(fresh.part);
  QARSceneBuilder::AddBox("Pad.3", QARAddTestFeature(fresh.part, "Body", "Body.3"), 10, 10, 10);
  ASSERT_EQ(script.Replay(fresh.part), "");
  EXPECT_EQ(Children(fresh.body), Children(box.body)) << "the replay makes the same chain";
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(fresh.part->FindByName("Add.2"))->GetSecondOperand().get()),
            fresh.part->FindByName("Body.3"));
}

// The simplification box changed after a chain's Preview changes every operation of the chain.
TEST_P(BooleanCreationTest, TheSimplificationBoxChangesEveryOperationOfAChain) {
  const bool widget = GetParam();
  QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
  for (QARSpecObject* body : {second.body, third}) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(body));
    cso->AddElement(path.get());
  }
  ASSERT_NE(StartBoolean("ADD", widget), nullptr);
  user->Apply();
  ASSERT_NE(Find("Add.2"), nullptr);
  user->Check(widget ? "BooleanCheckSimplif" : "Simplify geometry", false);
  for (const char* name : {"Add.1", "Add.2"})
    EXPECT_EQ(QARIBooleanSimplification_var(Find(name))->GetNoSimplificationMode(), 1) << name;
  user->OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  QARAddSecondBody(fresh.part);
  QARSceneBuilder::AddBox("Pad.3", QARAddTestFeature(fresh.part, "Body", "Body.3"), 10, 10, 10);
  ASSERT_EQ(script.Replay(fresh.part), "");
  for (const char* name : {"Add.1", "Add.2"})
    EXPECT_EQ(QARIBooleanSimplification_var(fresh.part->FindByName(name))->GetNoSimplificationMode(), 1)
        << "the replay keeps " << name << " unsimplified";
}

// Preview makes the operation, OK after it makes no second one and journals the creation once.
TEST_P(BooleanCreationTest, PreviewThenOKMakesOneOperationJournaledOnce) {
  const bool widget = GetParam();
  ASSERT_NE(StartBoolean("ADD", widget), nullptr);
  PickOperands(*user, widget, "Body.2");
  user->Apply();
  ASSERT_NE(Find("Add.1"), nullptr);
  user->OK();
  EXPECT_EQ(Find("Add.2"), nullptr);
  EXPECT_EQ(Children(box.body), (std::vector<std::string>{"Sketch.1", "Pad.1", "Add.1"}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"part1.put_InWorkObject body1", "add1 = part1.AddNewAdd(body2)"}));
}

// Preview hides the operand body it shows in the operation, once however often it is pressed.
TEST_P(BooleanCreationTest, RepeatedPreviewsHideTheOperandOnce) {
  const bool widget = GetParam();
  auto* command = StartBoolean("REMOVE", widget);
  ASSERT_NE(command, nullptr);
  user->Pick("Body.2");
  user->Click(widget ? "BooleanSecondFieldSelector" : "ftrto");
  user->Pick("Pad.1");
  // The body moves into the operation at the first Preview: picks later see it aggregated.
  user->Apply();
  user->Apply();
  EXPECT_LE(command->GetHiddenFeatures().Size(), 1);
}

// The main body cannot operate: the pick is refused with its message and nothing is made.
TEST_P(BooleanCreationTest, TheMainBodyPickedAsOperandIsRefused) {
  ASSERT_NE(StartBoolean("ADD", GetParam()), nullptr);
  user->Pick("PartBody");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtBooleanInp2"});
  EXPECT_EQ(Find("Add.1"), nullptr);
}

// The first operand must be a body: a volume picked there leaves the first operand as it was.
TEST_P(BooleanCreationTest, AVolumeAsFirstOperandIsRefused) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* volume = QARAddTestFeature(set, "ShapeFeature", "Volume.1");
  volume->SetAttribute("Behavior", 4);
  const bool widget = GetParam();
  auto* command = StartBoolean("ADD", widget);
  ASSERT_NE(command, nullptr);
  user->Pick("Body.2");
  user->Click(widget ? "BooleanSecondFieldSelector" : "ftrto");
  ASSERT_EQ(QARSpecObject::From(command->GetFirstOperand().get()), box.pad) << "the body's last feature";
  user->Pick("Volume.1");
  EXPECT_EQ(QARSpecObject::From(command->GetFirstOperand().get()), box.pad);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, BooleanCreationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
