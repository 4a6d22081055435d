// What the thickness scenarios share: the box part in an open editor, a recording journal, the
// user, the thickness of the main body and the labels of the faces of its lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/shell.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"
#include "thickness/QARPrtModifyThickCom.h"

class ThicknessScenarioTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  QARPrtModifyThickCom* StartThickness() {
    return dynamic_cast<QARPrtModifyThickCom*>(user->Start("QARPrtModifyThickCom"));
  }
  QARSpecObject* ThicknessFeature() const {
    QARSpecObject* found = nullptr;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Thickness")) found = child.get();
    return found;
  }
  QARIThick_var Thick() const { return QARIThick_var(ThicknessFeature()); }
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& faces) { return QARCellLabels(faces); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};
