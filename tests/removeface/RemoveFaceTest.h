// What the remove-face tests share: the box part in an open editor, a recording journal, the user,
// the remove-face feature of the main body and the labels of the cells of its lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/removeface.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/launchers/QARPrtCreateRemoveFaceCom.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class RemoveFaceTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  // The definition command of the creation started by its dictionary name.
  QARPrtModifyRemoveFaceCom* Start(const char* argument = nullptr) {
    auto* creation = dynamic_cast<QARPrtCreateRemoveFaceCom*>(
        argument ? user->Start("QARPrtCreateRemoveFaceCom", argument) : user->Start("QARPrtCreateRemoveFaceCom"));
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  QARSpecObject* Feature() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("RemoveFace")) return child.get();
    return nullptr;
  }
  QARIRemoveFace_var RemoveFace() const { return QARIRemoveFace_var(Feature()); }
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& elements) {
    return QARCellLabels(elements);
  }
  std::vector<std::string> ToRemove() const {
    QARListValQARISpecObject_var list;
    if (const QARIRemoveFace_var feature = RemoveFace()) feature->GetFacesToRemove(list);
    return Labels(list);
  }
  std::vector<std::string> ToKeep() const {
    QARListValQARISpecObject_var list;
    if (const QARIRemoveFace_var feature = RemoveFace()) feature->GetFacesToKeep(list);
    return Labels(list);
  }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The keys of the messages shown in the session, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};
