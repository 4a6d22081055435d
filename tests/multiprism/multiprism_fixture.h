// What the multi-pad panel and journal tests share: the box part in an open editor with the sketch
// "Sketch.3" of three square domains on the XY plane after Pad.1, the line "Line.1" (tilted out of
// the sketch's plane) and the plane "Plane.2" (above the pad) in a geometrical set, a recording
// journal, the scripted user, and what the user reads of the running definition command.
#pragma once

#include <vector>

#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARUserGestures.h"

namespace multiprismtest {

class MultiPrismSceneTest : public QARSketchSceneTest {
 protected:
  // widgetPanels: the commands show the widget panels, else the classic ones.
  explicit MultiPrismSceneTest(bool widgetPanels) : widgetPanels_(widgetPanels) {}

  void SetUp() override {
    QARSketchSceneTest::SetUp();
    QARSetVidDisplayRequired(widgetPanels_);
    domains = QARAddMultiDomainSketch("Sketch.3", box.body, QARMathPlane(), 3);
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    tilted = QARSceneBuilder::AddLine("Line.1", set, {0, 0, 0}, {0, 10, -10});
    above = QARSceneBuilder::AddPlane("Plane.2", set, QARMathPlane({0, 0, 60}, {1, 0, 0}, {0, 1, 0}));
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
  }
  static QARPrtModifyMultiPrismCom* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtModifyMultiPrismCom*>(command)) return definition;
    return nullptr;
  }
  static QARIPrtLimit_var Limit(int domain, int limit) {
    QARIMultiPrism_var feature(Definition()->GiveMyFeature());
    return QARIPrtLimit_var(feature->GetDomain(domain)->GetLimit(limit));
  }
  // The widget's direction selector.
  static QARKstVidSelector* DirectionSelector() {
    QARPrtMultiPrismPanelVidWidget* widget = Definition()->GetVidWidget();
    return widget ? dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("MPrismDirectionSelector"))
                  : nullptr;
  }
  static std::vector<int> Selected() { return *Definition()->GetDomainMgr()->GetSelectedDomains(); }
  // The multi-pad's creation started on the preselected sketch.
  void StartMultiPad() {
    QARPreselect(domains);
    user.Start("QARPrtCreateMultiPadCom");
    ASSERT_TRUE(Definition());
  }

  QARSpecObject* domains = nullptr;
  QARSpecObject* tilted = nullptr;
  QARSpecObject* above = nullptr;
  QARScriptedUser user{nullptr};

 private:
  bool widgetPanels_;
};

}  // namespace multiprismtest
