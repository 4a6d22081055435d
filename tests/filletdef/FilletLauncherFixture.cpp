// The launcher tests' part and starts.
#include "FilletLauncherFixture.h"

#include "PanelFieldClick.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARShownPanels.h"

// Builds the box part and opens its editor before the journal starts recording, so the journal
// begins with the test's own gestures. Tear-down unwinds the running commands before the session
// beneath them, and Renew chains both halves to give one test a run per panel generation.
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
  QARSetVidDisplayRequired(false);
}

void FilletLauncherTest::Renew(bool widget) {
  // Qualified calls stay with this class's own versions, so overrides in a derived fixture are not
  // run here.
  FilletLauncherTest::TearDown();
  FilletLauncherTest::SetUp();
  // Set last, because TearDown above puts the switch back to false.
  QARSetVidDisplayRequired(widget);
}

QARCommand* FilletLauncherTest::StartLauncher(const char* name, const char* context) {
  auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(name, const_cast<char*>(context)));
  // A name that makes nothing, or something other than a QARCommand, casts to null and starts
  // nothing.
  return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
}

void FilletLauncherTest::ClickField(QARScriptedUser& user, bool widget, const char* classic, const char* selector) {
  ClickPanelField(user, widget, classic, selector);
}

void FilletLauncherTest::ClickPointsField(QARScriptedUser& user, bool widget) {
  ClickPanelField(user, widget, "PointFrame", "VariablePointSelector");
}

FilletLauncherTest::Lines FilletLauncherTest::Journal() { return QARMacroJournal::GetLines(); }

FilletLauncherTest::Lines FilletLauncherTest::ShownErrorKeys() { return QARShownMessageKeys(); }

FilletLauncherTest::Lines FilletLauncherTest::ShownTexts() {
  Lines texts;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) texts.push_back(record.text);
  return texts;
}
