// The steps with which a scenario test sets its scene up around the box part: a fresh session
// that records what the host shows, with classic panels, the box part in an open editor and, when
// the scene needs one, the geometrical set of its references; then, once the test's own features
// are made, the macro journal recording and a scripted user on the part. The fixture of such a
// scene holds the part and the user.
#pragma once

#include <memory>

#include "qar/features/spec.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

// The session is reset and records again; the classic panels are asked for; the box part is built
// and its editor opened.
QARTestBoxPart QARStartBoxPartSession();
// A geometrical set of that name at the end of part, for the elements a scene sets apart.
QARSpecObject* QARAddGeometricalSet(QARSpecObject* part, const char* name);
// A geometrical set "References" at the end of part, for the lines, planes and points a scene
// picks as references.
QARSpecObject* QARAddReferenceSet(QARSpecObject* part);
// In set, made an ordered geometrical set (its type 1), the volume name: a 10 mm box that reports
// itself a volume, up to date and current in part, as the user works in the volume context.
QARSpecObject* QARAddCurrentVolume(QARSpecObject* part, QARSpecObject* set, const char* name);
// The macro journal records from here on, and a scripted user acts on part.
std::unique_ptr<QARScriptedUser> QARStartRecordedUser(QARSpecObject* part);

// The box part of the scene and the scripted user on it. At the end the classic panels are asked
// for again and the user goes, before the session's own check.
class QARScenarioSceneTest : public QARSessionTest {
 protected:
  void TearDown() override;

 public:
  QARTestBoxPart box{};
  std::unique_ptr<QARScriptedUser> user;
};
