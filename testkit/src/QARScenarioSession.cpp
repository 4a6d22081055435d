// How a scenario test's scene around the box part begins and ends its set-up.
#include "testkit/QARScenarioSession.h"

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

// The session is reset before the part is built, so the part belongs to the new session; the
// editor opens last because it needs the part.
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

// Gives the set a volume and makes it the current feature. The volume's result is a ready-made 10
// by 10 by 10 box.
QARSpecObject* QARAddCurrentVolume(QARSpecObject* part, QARSpecObject* set, const char* name) {
  QARIZVNTool_var(set)->SetType(1);
  QARSpecObject* volume = QARAddTestFeature(set, "GSMFeature", name);
  volume->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
  // The box is the same kind of body a pad gets; this attribute is what declares the feature a
  // volume.
  volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  QARSceneBuilder::SetUpToDate(volume);
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(volume));
  return volume;
}

// Recording starts before the user exists, so whatever the user does is journaled from the first
// action.
std::unique_ptr<QARScriptedUser> QARStartRecordedUser(QARSpecObject* part) {
  QARMacroJournal::StartRecording();
  return std::make_unique<QARScriptedUser>(part);
}

void QARScenarioSceneTest::TearDown() {
  // A test may have turned the display on, so it is turned off here for the next one.
  QARSetVidDisplayRequired(false);
  // The user works on the session's part and is let go before the base class ends the session.
  user.reset();
  QARSessionTest::TearDown();
}
