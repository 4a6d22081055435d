// What the stiffener tests share: the box part in an open editor with the closed sketch "Sketch.2"
// and the open sketch "Sketch.3" after Pad.1, a recording journal, the scripted user, and what the
// user reads of the result: the stiffener made and the running definition command.
#pragma once

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/stiffener.h"
#include "qar/journal.h"
#include "qar/sketch.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace stiffenertest {

using Strings = std::vector<std::string>;

class StiffenerTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    // Sketch.2 is closed; a stiffener from the side takes the open profile Sketch.3.
    open = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 40.0, 10.0);
    open->SetAttribute("StiffenerRemark", 0);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
  }
  QARSpecObject* Stiffener() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Stiffener")) return child.get();
    return nullptr;
  }
  static QARPrtStiffenerModifyCmd* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtStiffenerModifyCmd*>(command)) return definition;
    return nullptr;
  }

  QARSpecObject* open = nullptr;
  QARScriptedUser user{nullptr};
};

}  // namespace stiffenertest
