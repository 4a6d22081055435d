// What the both-sides draft scenarios share: the box part in an open editor, a recording journal,
// the user, the command started by its dictionary name and the draft it works on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class DraftBSScenarioTest : public QARSessionTest {
 public:
  // The drafts of the main body, in order, and the last one through its two views.
  std::vector<QARSpecObject*> Drafts() const;
  QARIPrtDraft_var Draft() const;
  QARIDraft_var Draft1() const { return QARIDraft_var(Draft().get()); }

 protected:
  void SetUp() override;
  void TearDown() override;

  // The host starts the command by its dictionary name.
  QARPrtDraftBSCmd* Start();
  // The user edits the draft from the tree.
  QARPrtDraftBSCmd* EditDraft();
  QARPrtDraftBSPanel* Panel() const { return command ? command->GetPanel() : nullptr; }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The user defines a draft of the front face in the running command: picks the top and the
  // bottom faces in the fields current at the start, the back face as neutral element of side 2
  // and the front face as face to draft.
  void PickFrontFaceDraft();
  // The user clicks a field of the panel to make it current.
  void ClickField(const char* name) { user->Click(name); }
  // What a panel control sends the command.
  void Send(QARNotification* notification);
  // The labels of the cells the elements stand for.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& elements);
  // The command's current state.
  std::string State() const;

  QARTestBoxPart box{};
  std::unique_ptr<QARScriptedUser> user;
  QARPrtDraftBSCmd* command = nullptr;
};
