// What the small commands' area tests share: the sample part in an open editor, a recording
// journal, the user, the features of a late type made in a body, and what the user was shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARUserGestures.h"

class SmallCommandsAreaTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    user = QARStartRecordedUser(sample.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

  // A new feature of lateType at the end of father (the main body by default).
  QARSpecObject* AddFeature(const char* lateType, const char* name, QARSpecObject* father = nullptr) const {
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
    (father ? father : sample.body)->InsertChild(made.get());
    return made.get();
  }
  static QARCSO& Selection() { return *QARFrmEditor::GetCurrentEditor()->GetCSO(); }
  static bool NoCommandRuns() { return QARCommandSelector::Get().GetRunningCommands().empty(); }
  // The keys of the messages shown in the session, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  QARSamplePart sample{};
  std::unique_ptr<QARScriptedUser> user;
};
