// What the solid combine command tests share: the box part in an open editor with the sketch
// "Sketch.2" on the XY plane and "Sketch.3" on the XZ plane after Pad.1, the lines "Line.3" along Z
// and "Line.4" along Y,
// a recording journal, the scripted user, and what the user reads of the result: the solid combine
// made and the running definition command.
#pragma once

#include <string>
#include <vector>

#include "notifications/QARPrtNotifications.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/solidcombine.h"
#include "qar/journal.h"
#include "qar/sketch.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace solidcombinetest {

using Strings = std::vector<std::string>;

class SolidCombineTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    front =
        QARAddSketch(box.body, "Sketch.3",
                     QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 30.0, 20.0);
    // Line.3 extrudes Sketch.2 but lies in Sketch.3's plane; Line.4 the other way round.
    line = QARSceneBuilder::AddLine("Line.3", box.body, {0, 0, 0}, {0, 0, 10});
    across = QARSceneBuilder::AddLine("Line.4", box.body, {0, 0, 0}, {0, 10, 0});
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
  }
  QARSpecObject* Combine() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("SolidCombine")) return child.get();
    return nullptr;
  }
  static QARPrtModifySolidCombineCom* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtModifySolidCombineCom*>(command)) return definition;
    return nullptr;
  }
  static std::string State() {
    QARPrtModifySolidCombineCom* definition = Definition();
    return definition && definition->GetCurrentStateName() ? definition->GetCurrentStateName() : "";
  }
  // Both components made in turn, the command resting in "SolidCombineNulState".
  void StartWithBothProfiles() {
    user.Start("QARPrtCreateSolidCombineCom");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
  }
  // What the host sends the running definition command.
  template <class Notification>
  static void Request() {
    QARPrtModifySolidCombineCom* definition = Definition();
    definition->SendNotification(definition, definition, new Notification);
  }
  static Strings JournalSince(size_t mark) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(mark), lines.end());
  }
  // The first element of component k's profile.
  QARSpecObject* ProfileOf(int k) const {
    QARIPrtSolidCombine_var computed(Combine());
    return computed ? QARSpecObject::From(computed->GetProfileElement(k).get()) : nullptr;
  }

  QARSpecObject* front = nullptr;
  QARSpecObject* line = nullptr;
  QARSpecObject* across = nullptr;
  QARScriptedUser user{nullptr};
};

}  // namespace solidcombinetest
