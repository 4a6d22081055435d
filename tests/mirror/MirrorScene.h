// What the mirror tests share: the box part in an open editor with a second solid on the box
// ("Pad.3"), a plane across the box ("Plane.YZ", x = 50) and a recording journal; the user; the
// mirror the part holds; the keys of the messages shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class MirrorSceneTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    BuildScene();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  // The part, its second solid and its plane, the second solid current.
  void BuildScene() {
    box = QARBuildBoxPart();
    boss = QARSceneBuilder::AddSolidBuiltOn("Pad.3", box.body, box.pad);
    plane = QARSceneBuilder::AddPlane(
        "Plane.YZ", box.part,
        QARMathPlane(QARMathPoint(50.0, 0.0, 0.0), QARMathVector(0.0, 1.0, 0.0), QARMathVector(0.0, 0.0, 1.0)));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(boss));
  }
  // The journal from the start played again on a new scene gives the same model.
  void ExpectReplayGivesTheSameModel() {
    box.part->Update();
    const std::string made = QARModelFingerprintWithoutDisplay(box.part);
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    user.reset();
    QARResetSession();
    BuildScene();
    EXPECT_EQ(script.Replay(box.part), "");
    box.part->Update();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), made);
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
  }

  // The mirrors of the main body, in order.
  std::vector<QARSpecObject*> Mirrors() const {
    std::vector<QARSpecObject*> mirrors;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(QARMirrorType)) mirrors.push_back(child.get());
    return mirrors;
  }
  QARIMirror_var Mirror() const {
    const std::vector<QARSpecObject*> mirrors = Mirrors();
    return mirrors.empty() ? QARIMirror_var() : QARIMirror_var(mirrors.back());
  }
  // The names of the mirror's objects, in order.
  std::vector<std::string> ObjectNames() const {
    std::vector<std::string> names;
    const QARIMirror_var mirror = Mirror();
    const QARListValQARISpecObject_var objects = mirror ? mirror->GetObjectsToMirror() : QARListValQARISpecObject_var();
    for (int i = 1; i <= objects.Size(); ++i) names.push_back(objects[i]->GetName().str());
    return names;
  }
  QARSpecObject* Element() const {
    QARISpecObject_var element;
    if (const QARIMirror_var mirror = Mirror()) mirror->GetMirroringElement(element);
    return QARSpecObject::From(element.get());
  }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() {
    std::vector<std::string> keys;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (!record.key.empty()) keys.push_back(record.key);
    return keys;
  }

  QARSpecObject* boss = nullptr;
  QARSpecObject* plane = nullptr;
};
