/*
 * Plays the both-sides draft command through a scripted user and reads back the resulting drafts,
 * labels and state. SetUp has to build the part and the user before Start or EditDraft sets the
 * command that Send and State rely on. Drafts are looked up afresh on each call, so earlier
 * results can go stale.
 */
#include "DraftBSScenario.h"

#include "qar/brep.h"
#include "qar/statecommand.h"
#include "testkit/QARScenarioSession.h"

void DraftBSScenarioTest::SetUp() {
  QARSessionTest::SetUp();
  box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  user = QARStartRecordedUser(box.part);
}

void DraftBSScenarioTest::TearDown() {
  // The user goes before the session it works in is torn down.
  user.reset();
  QARSessionTest::TearDown();
}

QARPrtDraftBSCmd* DraftBSScenarioTest::Start() {
  command = dynamic_cast<QARPrtDraftBSCmd*>(user->Start("QARPrtDraftBSCmd"));
  return command;
}

QARPrtDraftBSCmd* DraftBSScenarioTest::EditDraft() {
  QARSpecObject* draft = Drafts().empty() ? nullptr : Drafts().back();
  // Without a draft the command becomes null, so no pointer from an earlier start lingers.
  command = draft ? dynamic_cast<QARPrtDraftBSCmd*>(user->Edit(draft->GetName().str())) : nullptr;
  return command;
}

void DraftBSScenarioTest::PickFrontFaceDraft() {
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  ClickField("Neutrals2SelectorList");
  user->PickCell("face", "Back");
  ClickField("FacesSelectorList");
  user->PickCell("face", "Front");
}

std::vector<QARSpecObject*> DraftBSScenarioTest::Drafts() const {
  std::vector<QARSpecObject*> drafts;
  // Only direct children of the body count; the returned pointers don't own them.
  for (const auto& child : box.body->GetChildren())
    if (child->IsSubTypeOf("Draft")) drafts.push_back(child.get());
  return drafts;
}

QARIPrtDraft_var DraftBSScenarioTest::Draft() const {
  const auto drafts = Drafts();
  return drafts.empty() ? QARIPrtDraft_var() : QARIPrtDraft_var(drafts.back());
}

void DraftBSScenarioTest::Send(QARNotification* notification) {
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(command);
  command->SendNotification(command, notification);
}

std::vector<std::string> DraftBSScenarioTest::Labels(const QARListValQARISpecObject_var& elements) {
  std::vector<std::string> labels;
  for (int i = 1; i <= elements.Size(); ++i) {
    // Declared inside the loop, so an element without the interface adds no labels.
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{elements[i].get()}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()}; access && access->GetCell())
        labels.push_back(access->GetCell()->GetLabel());
  }
  return labels;
}

std::string DraftBSScenarioTest::State() const {
  const char* name = command ? command->GetCurrentStateName() : nullptr;
  return name ? name : "";
}
