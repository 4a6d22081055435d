// The shape-design placement services: keep mode, grouping of inputs and the modified input of a
// feature (the procedural view: ProceduralViews.cpp).
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/shapedesign.h"

// Finds the input a modification feature works on, notes the names of features handled as group
// inputs, and finds the part open in the current editor. The names collect in one list until a
// session reset empties it; the two look-ups keep nothing between calls.
QAR_IMPLEMENT_FACADE(QARIZVNFeatureType, QARIZVNFeatureType_MEMBERS, "GSMFeature")
QAR_IMPLEMENT_INTERFACE(QARIZVNMultiSel, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtManagement, QARBaseUnknown)

namespace {

std::vector<std::string>& GroupInputRecords();
void ResetGroupInputRecords() { GroupInputRecords().clear(); }
std::vector<std::string>& GroupInputRecords() {
  static std::vector<std::string> records;
  static const bool hooked = (QARAddSessionResetHook(&ResetGroupInputRecords), true);
  (void)hooked;
  return records;
}

}  // namespace

namespace qar_facades {}  // namespace qar_facades

HRESULT QARGetModifiedInput(QARBaseUnknown* feature, QARISpecObject_var& input) {
  // Cleared first, so that each failure below leaves the caller with null.
  input = nullptr;
  QARIInputDescription_var description(feature);
  if (!description || description->GetFeatureType() != QARInputKindModification) return E_FAIL;
  const QARListValQARBaseUnknown_var inputs = description->GetListOfInputs();
  if (inputs.Size() == 0) return E_FAIL;
  // These lists count from 1, so this is the first input. It ends as E_FAIL if that input is no
  // spec object.
  input = QARISpecObject_var(inputs[1].get());
  return input ? S_OK : E_FAIL;
}

HRESULT QARGuiBasicUtilitiesServices::ManageAsGroupInput(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  // Adds one entry per call, repeats included; an object that is no spec object adds an empty
  // name.
  GroupInputRecords().push_back(spec ? spec->GetName().str() : std::string());
  return S_OK;
}

const std::vector<std::string>& QARGuiBasicUtilitiesServices::GetGroupInputRecords() { return GroupInputRecords(); }

QARBaseUnknown_var QARGuiBasicUtilitiesServices::GetCurrentContainer() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // A missing editor, root or part makes the result null.
  QARSpecObject* root = editor ? QARSpecObject::From(editor->GetRootPath().GetLeafElement()) : nullptr;
  QARSpecObject* part = root ? root->GetPartObject() : nullptr;
  return QARBaseUnknown_var(part);
}
