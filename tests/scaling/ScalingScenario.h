// What the scaling scenarios share: the box part in an open editor, a recording journal, the user,
// the scalings of the main body and the keys of the messages shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/features/scaling.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "scaling/QARPrtCreateScalingCom.h"
#include "scaling/QARPrtModifyScalingCommand.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class ScalingScenarioTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

  QARPrtCreateScalingCom* StartCreation() {
    return dynamic_cast<QARPrtCreateScalingCom*>(user->Start("QARPrtCreateScalingCom"));
  }
  // The scalings of the main body, in order.
  std::vector<QARIScaling_var> Scalings() const {
    std::vector<QARIScaling_var> scalings;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(strScaling)) scalings.emplace_back(child.get());
    return scalings;
  }
  // A scaling of the box about its vertex, made as a macro would make it, as the part's current feature.
  QARIScaling_var MakeScaling(const char* vertex = "Top/Front/Left", double ratio = 1.0) {
    const QARISpecObject_var reference = QARPreselectCell(box.pad, vertex);
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    return QARIScaling_var(QARIPrtFactory_var(box.part)->CreateScaling(reference, ratio));
  }
  static std::string NameOf(const QARISpecObject_var& object) { return object ? object->GetName().str() : ""; }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  QARTestBoxPart box;
  std::unique_ptr<QARScriptedUser> user;
};
