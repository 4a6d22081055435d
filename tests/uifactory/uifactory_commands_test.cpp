// The UI factory as another library reaches it: the component made by name, asked by command name
// for a creation command or the definition command of an existing feature. Names no area entered
// give no command; an area's entry decides what is built.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "qar/features/spec.h"
#include "qar/uifactory.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "uifactory/QARPrtUIFactoryCommands.h"

namespace {

// A command that tells what it was built with: the mode, and the feature's name as its own.
QARCommand* NewProbeCommand(QARCommandMode mode) { return new QARCommand(nullptr, "ProbeCreate", mode); }
QARCommand* NewProbeEditCommand(QARBaseUnknown_var& feature, QARCommandMode mode) {
  QARISpecObject_var spec(feature.get());
  return new QARCommand(nullptr, spec ? spec->GetName().str().c_str() : "no feature", mode);
}
QARCommand* OutOfMemory(QARCommandMode) { throw std::bad_alloc(); }
QARCommand* OutOfMemoryEdit(QARBaseUnknown_var&, QARCommandMode) { throw std::bad_alloc(); }

const QARPrtUIFactoryCommands probeEntry("ProbeCommand", {&NewProbeCommand, &NewProbeEditCommand});
const QARPrtUIFactoryCommands exhaustedEntry("ExhaustedCommand", {&OutOfMemory, &OutOfMemoryEdit});
const QARPrtUIFactoryCommands createOnlyEntry("CreateOnlyCommand", {&NewProbeCommand, nullptr});

class UIFactoryCommandsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARIPrtUIFactory* raw = nullptr;
    ASSERT_EQ(QARInstantiateComponent("QAREPrtUIFactory", QARIPrtUIFactory::ClassId(), reinterpret_cast<void**>(&raw)),
              S_OK);
    factory = QARIPrtUIFactory_var::Adopt(raw);
    box = QARBuildBoxPart();
    pad = QARBaseUnknown_var(box.pad);
  }
  void TearDown() override {
    factory = nullptr;
    pad = nullptr;
    QARSessionTest::TearDown();
  }

  QARIPrtUIFactory_var factory;
  QARTestBoxPart box{};
  QARBaseUnknown_var pad;
};

TEST_F(UIFactoryCommandsTest, AnEnteredNameBuildsANewCommandForTheCallerWithItsMode) {
  for (QARCommandMode mode : {QARCommandModeExclusive, QARCommandModeShared}) {
    auto created = QARHandle<QARCommand>::Adopt(factory->CreateCommand("ProbeCommand", mode));
    ASSERT_TRUE(created);
    EXPECT_STREQ(created->GetName(), "ProbeCreate");
    EXPECT_EQ(created->GetMode(), mode);
    EXPECT_EQ(created->GetRefCount(), 1u) << "the caller's alone: the factory keeps nothing";

    auto edited = QARHandle<QARCommand>::Adopt(factory->CreateEditCommand(pad, "ProbeCommand", mode));
    ASSERT_TRUE(edited);
    EXPECT_STREQ(edited->GetName(), "Pad.1");
    EXPECT_EQ(edited->GetMode(), mode);
    EXPECT_EQ(edited->GetRefCount(), 1u);
  }
}

TEST_F(UIFactoryCommandsTest, NamesWithoutABuilderAndExhaustedMemoryGiveNoCommand) {
  for (const char* name : {"", "PrtPad", "probecommand", "ExhaustedCommand"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(factory->CreateCommand(name, QARCommandModeExclusive), nullptr);
    EXPECT_EQ(factory->CreateEditCommand(pad, name, QARCommandModeExclusive), nullptr);
  }
  EXPECT_EQ(factory->CreateEditCommand(pad, "CreateOnlyCommand", QARCommandModeExclusive), nullptr);
}

// The commands other libraries ask for by name belong to their areas: until an area enters its
// name the factory answers null for it, and once it has, the factory builds that area's class.
TEST_F(UIFactoryCommandsTest, TheOfferedNamesBuildTheirAreasCommandsOnceEntered) {
  const struct {
    const char* name;
    const char* creationClass;
    const char* definitionClass;
  } rows[] = {
      {"PrtHole", "QARPrtCreateHoleCom", "QARPrtModifyHoleCom"},
      {"PrtSplit", "QARPrtModifySplitCom", "QARPrtModifySplitCom"},
      {"PrtPocket", "QARPrtCreatePrtPocketCom", "QARPrtModifyPrismCom"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto created = QARHandle<QARCommand>::Adopt(factory->CreateCommand(row.name, QARCommandModeExclusive));
    auto edited = QARHandle<QARCommand>::Adopt(factory->CreateEditCommand(pad, row.name, QARCommandModeExclusive));
    if (!QARPrtUIFactoryCommands::Find(row.name)) {
      EXPECT_FALSE(created);
      EXPECT_FALSE(edited);
      continue;
    }
    ASSERT_TRUE(created);
    EXPECT_STREQ(created->IsA(), row.creationClass);
    ASSERT_TRUE(edited);
    EXPECT_STREQ(edited->IsA(), row.definitionClass);
  }
}

}  // namespace
