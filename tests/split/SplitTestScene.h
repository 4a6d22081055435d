// What the split tests share: the box part (100 x 50 x 20) with a plane "Plane.Mid" at z = 10 and
// a surface "Surface.1" at z = 15 in the part, a recording journal, the split command started by
// its dictionary name in either panel generation, the split it made and the keys of the messages
// shown.
#pragma once

#include <string>
#include <vector>

#include "qar/features/split.h"
#include "qar/records.h"
#include "split/QARPrtModifySplitCom.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/QARPrtSplitPanel.h"
#include "split/QARPrtSplitPanelVid.h"
#include "split/QARPrtSplitPanelVidWidget.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

class SplitTestScene : public QARPanelGenerationsTest<QARPrtModifySplitCom> {
 protected:
  void DressScene() override { AddElements(); }
  // The split command of the context, in the panel generation asked.
  void StartSplit(const char* context, bool widget) { StartWith("QARPrtModifySplitCom", widget, context); }
  QARISplit_var Split() const { return FindInBody<QARISplit>("Split"); }
  QARIPrtSplit_var PrtSplit() const { return FindInBody<QARIPrtSplit>("Split"); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // A click on the first side arrow.
  void ClickArrow() { ASSERT_TRUE(command->GetSideArrows()->ClickSub(1)); }

  QARSpecObject* plane = nullptr;
  QARSpecObject* surface = nullptr;

 private:
  void AddElements() {
    plane = QARSceneBuilder::AddPlane("Plane.Mid", box.part, QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}));
    surface = QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  }
};
