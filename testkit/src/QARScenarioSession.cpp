// How a scenario test's scene around the box part begins and ends its set-up.
#include "testkit/QARScenarioSession.h"

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/widgets.h"

QARTestBoxPart QARStartBoxPartSession() {
  QARResetSession();
  QARStartSessionRecords();
  QARSetVidDisplayRequired(false);
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  return box;
}

QARSpecObject* QARAddGeometricalSet(QARSpecObject* part, const char* name) {
  return QARSpecObject::From(
      QARIMechanicalRootFactory_var(part)->CreateGeometricalSet(name, QARISpecObject_var(part), -1).get());
}

QARSpecObject* QARAddReferenceSet(QARSpecObject* part) { return QARAddGeometricalSet(part, "References"); }

std::unique_ptr<QARScriptedUser> QARStartRecordedUser(QARSpecObject* part) {
  QARMacroJournal::StartRecording();
  return std::make_unique<QARScriptedUser>(part);
}

void QARScenarioSceneTest::TearDown() {
  QARSetVidDisplayRequired(false);
  user.reset();
  QARSessionTest::TearDown();
}
