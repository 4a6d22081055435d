// The launcher tests' part and starts.
#include "FilletLauncherFixture.h"

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"

void FilletLauncherTest::SetUp() {
  QARSessionTest::SetUp();
  box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARMacroJournal::StartRecording();
}

void FilletLauncherTest::TearDown() {
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARProcessDelayedDestructions();
  QARSessionTest::TearDown();
}

QARCommand* FilletLauncherTest::StartLauncher(const char* name, const char* context) {
  auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(name, const_cast<char*>(context)));
  return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
}
