// What the rib and slot tests share: the box part in an open editor with the profile sketch
// "Sketch.2" and the centre-curve sketch "Sketch.3" after Pad.1, a recording journal, the scripted
// user, and what the user reads of the result: the sweep made, the journal, the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/sketchbased/SelectorField.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/sweep.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "sweep/QARPrtSweepModifyCmd.h"
#include "sweep/QARPrtSweepPanel.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace sweeptest {

using Strings = std::vector<std::string>;

class SweepTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    path = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 60.0, 40.0);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
  }

  // The sweep after Pad.1 in the main body, or null.
  QARSpecObject* Sweep() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Sweep")) return child.get();
    return nullptr;
  }
  // The running rib and slot definition command, or null.
  static QARPrtSweepModifyCmd* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtSweepModifyCmd*>(command)) return definition;
    return nullptr;
  }
  static bool Running() { return Definition() != nullptr; }
  // A click into the profile field of the panel in work.
  static void ClickProfileField() {
    QARPrtSweepModifyCmd* definition = Definition();
    ASSERT_TRUE(definition);
    if (QARPrtSweepPanelVidWidget* widget = definition->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SweepProfileSelector"));
      ASSERT_TRUE(selector && selector->ClickEditor());
      return;
    }
    auto* field = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("ProfileId"));
    ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
  }
  // The journal's lines from the mark on.
  static Strings JournalSince(size_t mark) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
  // A rib (or slot) of Sketch.2 along Sketch.3, made by the user and confirmed.
  QARSpecObject* MakeSweep(const char* command) {
    user.Start(command);
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    user.OK();
    return Sweep();
  }

  QARSpecObject* path = nullptr;
  QARScriptedUser user{nullptr};
};

}  // namespace sweeptest
