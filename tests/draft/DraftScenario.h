// What the draft scenarios share: the box part in an open editor, a recording journal, the user,
// and the draft the creation made.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class DraftScenarioTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    user = std::make_unique<QARScriptedUser>(box.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

  // Draft.1 of the front face about the bottom face, made with the classic panel and validated.
  void MakeFrontDraft() {
    user->Start("QARPrtDraftStandardCreateCom");
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    user->OK();
  }
  // The drafts of the main body, in order.
  std::vector<QARSpecObject*> Drafts() const {
    std::vector<QARSpecObject*> drafts;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Draft")) drafts.push_back(child.get());
    return drafts;
  }
  QARIPrtDraft_var Draft() const {
    const auto drafts = Drafts();
    return drafts.empty() ? QARIPrtDraft_var() : QARIPrtDraft_var(drafts.back());
  }
  // The labels of the cells the draft's faces (or side 1's neutral elements) are made of.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& elements);
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }

  QARTestBoxPart box{};
  std::unique_ptr<QARScriptedUser> user;
};
