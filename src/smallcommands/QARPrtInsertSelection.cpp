// The selection of the insert-in-a-new-body commands.
#include "smallcommands/QARPrtInsertSelection.h"

#include "qar/editor.h"
#include "qar/selection.h"
#include "smallcommands/QARPrtBlockedMessage.h"

bool QARPrtReadCurrentSelection(std::vector<QARHandle<QARPathElement>>& paths) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return false;
  for (int i = 1; i <= cso->GetSize(); ++i)
    if (auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i))) paths.emplace_back(path);
  return true;
}

QARBaseUnknown* QARPrtFindOnPath(QARPathElement* path, const QARPrtSelectionCheck& check) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  for (QARBaseUnknown* object = path->NextFatherElement(); object; object = path->NextFatherElement())
    if (check(object)) return object;
  return nullptr;
}

void QARPrtShowInsertError(const char* catalog, const char* key) {
  ShowBlockedCatalogMessage("Errormsg Select", catalog, key, "ErrorPanelTitle");
}

void QARPrtEndAtOnce(QARStateCommand& command, QARDialogState* state) {
  command.AddTransition(state, command.GetCancelState());
}
