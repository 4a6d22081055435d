// The fillet definition command base's check of a picked input.
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/selection.h"

bool QARPrtModifyBaseFilletCommand::TakesPickedElement(QARPathElement* picked) {
  QARIFilletInputTest_var test(GetFillet().get());
  // A fillet without the input-test interface refuses nothing; leaving here also means GetFillet()
  // is not null when its father is read below.
  if (!test) return true;
  const QARISpecObject_var father = GetFillet()->GetFather();
  QARSpecObject* tool = QARSpecObject::From(father.get());
  const bool inSet = tool && tool->IsSubTypeOf("GeometricalSet");
  // Only S_OK passes: S_FALSE, although a success code, refuses the pick just as a failure does.
  return inSet ? test->TestInputStatus(picked) == S_OK : test->AcceptsInput(picked);
}

void QARPrtModifyBaseFilletCommand::CheckPickedElement(QARPathElement* picked, const char* partKey, int partId,
                                                       const char* otherKey, int otherId) {
  if (TakesPickedElement(picked)) return;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // This must come before the throw, which leaves the method; without an editor or a highlight set
  // the error is still raised.
  if (editor && editor->GetHSO() && picked) editor->GetHSO()->RemoveElement(picked);
  // One flag picks both the id and the key, so the two stay paired.
  const bool part = IsInPartContext();
  (new QARPrtFilletInputError(part ? partId : otherId, part ? partKey : otherKey, "QARPrtErrorMsg"))
      ->Throw(__FILE__, __LINE__);
}
