// The selection of the insert-in-a-new-body commands.
#include "smallcommands/QARPrtInsertSelection.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "smallcommands/QARPrtBlockedMessage.h"

// Gives the insert commands their common steps. The current selection is copied into paths and
// judged, and the outcome either puts the agent to work in the initial state or shows an error and
// makes that state lead straight to cancellation. Functions that release the agent take the
// caller's pointer by reference, so it becomes null there too. Host errors and the journal line
// are handled here as well.
bool QARPrtReadCurrentSelection(std::vector<QARHandle<QARPathElement>>& paths) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return false;
  // The selection counts from 1, and elements that aren't path elements are skipped, so paths can
  // be shorter than the selection or empty.
  for (int i = 1; i <= cso->GetSize(); ++i)
    if (auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i))) paths.emplace_back(path);
  return true;
}

// The count is judged before the content: two paths with onePathOnly give "MultiSelection" even if
// both would fail check.
const char* QARPrtReadSelectionRefusal(std::vector<QARHandle<QARPathElement>>& paths, bool onePathOnly,
                                       const QARPrtSelectionCheck& check) {
  if (!QARPrtReadCurrentSelection(paths)) return nullptr;
  if (paths.empty()) return "NoSelection";
  if (onePathOnly && paths.size() > 1) return "MultiSelection";
  for (const auto& path : paths)
    if (!QARPrtFindOnPath(path.get(), check)) return "WrongSelection";
  return nullptr;
}

bool QARPrtShowingHostError(const std::function<bool()>& work) {
  try {
    return work();
  } catch (QARError* error) {
    ManageErrorOKPanel("Error Panel", error->GetNLSMessage());
    // Flushed only after its message has been shown. Only a QARError pointer is caught; other
    // exceptions pass through.
    error->Flush();
    return false;
  }
}

QARBaseUnknown* QARPrtFindOnPath(QARPathElement* path, const QARPrtSelectionCheck& check) {
  if (!path) return nullptr;
  // Goes back to the leaf each time, because the walk moves a cursor kept in the path itself and
  // an earlier search may have left it higher up.
  path->InitToLeafElement();
  for (QARBaseUnknown* object = path->NextFatherElement(); object; object = path->NextFatherElement())
    if (check(object)) return object;
  return nullptr;
}

QARDialogState* QARPrtFeatureSelectionState(QARStateCommand& command, QARPathElementAgent& agent,
                                            std::span<const char* const> types) {
  constexpr QARAgentBehavior kFeatureAgentBehavior = 0x840804;
  command.AddCSOClient(&agent);
  for (const char* type : types) agent.AddElementType(type);
  agent.SetBehavior(kFeatureAgentBehavior);
  return command.GetInitialState("SelectFeature");
}

// Clearing the caller's pointer makes a second call harmless, so Cancel and the destructor can
// both release.
void QARPrtReleaseAgent(QARPathElementAgent*& agent) {
  if (agent) agent->RequestDelayedDestruction();
  agent = nullptr;
}

void QARPrtRefuseSelection(const char* catalog, const char* key, QARPathElementAgent*& agent) {
  QARPrtShowInsertError(catalog, key);
  QARPrtReleaseAgent(agent);
}

// On false the caller must stop building its graph: agent is null by then.
bool QARPrtTakeSelection(QARStateCommand& command, QARDialogState* state, QARPathElementAgent*& agent,
                         const char* catalog, const char* refusal) {
  if (!refusal) {
    state->AddDialogAgent(agent);
    return true;
  }
  QARPrtRefuseSelection(catalog, refusal, agent);
  QARPrtEndAtOnce(command, state);
  return false;
}

void QARPrtShowInsertError(const char* catalog, const char* key) {
  ShowBlockedCatalogMessage("Errormsg Select", catalog, key, "ErrorPanelTitle");
}

void QARPrtEndAtOnce(QARStateCommand& command, QARDialogState* state) {
  command.AddTransition(state, command.GetCancelState());
}

void QARPrtJournalNewBody(const char* method, const QARListValQARISpecObject_var& moved, const QARISpecObject_var& part,
                          const QARISpecObject_var& newBody) {
  const OrvekPart_var automation(part.get());
  QARICallTrac2_var item = automation && newBody ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  // The moved features take arguments 1 to n and the new body n + 1: with three features,
  // arguments 1 to 3 and the result at 4.
  item->SetMethod(method, moved.Size(), moved.Size() + 1);
  item->SetReceiver(OrvekPart::ClassName(), automation.get());
  for (int i = 1; i <= moved.Size(); ++i) item->SetObjectArgument(i, moved[i].get(), 1, 1);
  item->SetReturnedObject(moved.Size() + 1, newBody.get(), 0);
  QARIExecLogEnv::InsertLogItem(item.get());
}
