// What the shell scenarios share: the box part in an open editor, a recording journal, the user,
// the shell of the main body and the labels of the faces of its lists.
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
#include "shell/QARPrtModifyShellCom.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class ShellScenarioTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  QARPrtModifyShellCom* StartShell() {
    return dynamic_cast<QARPrtModifyShellCom*>(user->Start("QARPrtModifyShellCom"));
  }
  QARIShell_var Shell() const {
    QARIShell_var shell;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Shell")) shell = QARIShell_var(child.get());
    return shell;
  }
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& faces) { return QARCellLabels(faces); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The keys of the messages shown in the session, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};
