// Editing existing patterns: the edit extensions of the three kinds start their edit command on
// the pattern, which runs the kind's definition command (a stand-in for the kinds whose own is not
// built yet) and ends with it; the run-command extensions give the definition command itself; the
// pattern commands' trace is one object.
#include <gtest/gtest.h>

#include <string>

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/pattern.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/statecommand.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

// A pattern of a late type, made bare in the sample part's body.
QARSpecObject* AddPatternOfType(const QARSamplePart& sample, const char* lateType, const char* name) {
  QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
  sample.body->InsertChild(made.get());
  QARSceneBuilder::SetUpToDate(made.get());
  return made.get();
}

struct KindCase {
  const char* name;
  const char* lateType;
  const char* creation;  // the creation command its run-command extension gives
};

// The kinds whose run-command extension gives their creation command.
const KindCase kKindsWithCreation[] = {{"Circular", "CircPattern", "QARPrtCreateCircularPatternCommand"},
                                       {"User", "UserPattern", "QARPrtCreateUserPatternCommand"}};

class PatternRunCommandTest : public QARSessionTest, public testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    pattern = AddPatternOfType(sample, GetParam().lateType, "Pattern.1");
  }
  QARSamplePart sample{};
  QARSpecObject* pattern = nullptr;
};

TEST_P(PatternRunCommandTest, TheRunCommandGivesADefinitionCommandThatEndsWithCancel) {
  QARScriptedUser user(sample.part);
  QARCommand* definition = user.Run("Pattern.1");
  ASSERT_NE(definition, nullptr);
  EXPECT_NE(dynamic_cast<QARStateCommand*>(definition), nullptr);
  user.Cancel();
  EXPECT_EQ(QARCommandSelector::Get().GetActiveCommand(), nullptr);
}

TEST_P(PatternRunCommandTest, TheRunCommandGivesTheKindsCreationCommandInTheStack) {
  QARIZVNRunCommand_var run(pattern);
  ASSERT_TRUE(run);
  QARZVNUIStateCmdInfo info;
  QARCommand* creation = run->CreateCommand(&info, nullptr, nullptr, QARCommandModeShared);
  ASSERT_NE(creation, nullptr);
  EXPECT_STREQ(creation->IsA(), GetParam().creation);
  creation->Release();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternRunCommandTest, testing::ValuesIn(kKindsWithCreation),
                         [](const auto& info) { return std::string(info.param.name); });

// The context a pattern answers reaches the definition command its edit runs; a feature of a
// pattern kind that answers no pattern interface is edited in the part context.
struct ContextCase {
  const char* name;
  const char* lateType;
  bool fromFactory;
  int context;
};

class PatternEditContextTest : public QARSessionTest, public testing::WithParamInterface<ContextCase> {};

TEST_P(PatternEditContextTest, TheEditRunsItsDefinitionInThePatternsContext) {
  const ContextCase& c = GetParam();
  const QARSamplePart sample = QARBuildSamplePart();
  QARFrmEditor::OpenEditor(sample.part);
  QARSpecObject* pattern = nullptr;
  if (c.fromFactory) {
    const QARIPrtPatternFactory_var factory(sample.part);
    QARISpecObject_var made =
        factory->CreateRectPattern(QARISpecObject_var(sample.pad), nullptr, nullptr, 2, 2, 30.0, 30.0);
    pattern = QARSpecObject::From(made.get());
    pattern->SetAttribute("ContextCode", c.context);
    QARSceneBuilder::SetUpToDate(pattern);
  } else {
    pattern = AddPatternOfType(sample, c.lateType, "Pattern.1");
  }
  QARScriptedUser user(sample.part);
  ASSERT_NE(user.Edit(pattern->GetName().ConvertToChar()), nullptr);
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  // A pattern definition command keeps the context it was made in; the stand-in, its command's.
  if (auto* patternDefinition = dynamic_cast<QARPrtModifyPatternCommand*>(definition))
    EXPECT_EQ(patternDefinition->GetContext(), c.context);
  else
    EXPECT_EQ(definition->GetContextType(), c.context);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternEditContextTest,
                         testing::Values(ContextCase{"RectangularInShape", "RectPattern", true, 1},
                                         ContextCase{"RectangularInVolume", "RectPattern", true, 4},
                                         ContextCase{"CircularWithoutPatternInterface", "CircPattern", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class PatternModuleTraceTest : public QARSessionTest {};

TEST_F(PatternModuleTraceTest, ThePatternCommandsShareOneTraceNamedPRTPATTERNUI) {
  const QARTrace& trace = GetPatternModuleTrace();
  EXPECT_EQ(&trace, &GetPatternModuleTrace());
  EXPECT_EQ(trace.GetName(), QARString("PRTPATTERNUI"));
  EXPECT_EQ(trace.GetTitle(), QARString("Part PRTPATTERNUI"));
}

}  // namespace
