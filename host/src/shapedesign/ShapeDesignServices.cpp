// The shape-design placement services: keep mode, grouping of inputs, the procedural view a feature
// is taken out of to become a datum, and the modified input of a feature.
#include "ProceduralView.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_FACADE(QARIZVNFeatureType, QARIZVNFeatureType_MEMBERS, "GSMFeature")
QAR_IMPLEMENT_INTERFACE(QARIZVNMultiSel, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtManagement, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtProceduralView, QARBaseUnknown)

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

namespace qar_facades {

// A shape-design feature out of its procedural view is a datum where it stands.
class QARProceduralViewFacade : public QARProceduralViewPlacement {
  QAR_DECLARE_CLASS(QARProceduralViewFacade)
 public:
  HRESULT TakeOut() override {
    QARSpecObject& feature = Spec();
    if (QARMfErrUpdate* error = feature.GetUpdateError()) {
      error->AddRef();  // the feature keeps its own reference
      error->Throw(__FILE__, __LINE__);
    }
    if (!feature.GetObject("Body")) return E_FAIL;
    feature.SetAttribute("Datum", 1);
    feature.SetUpdateState(true, nullptr);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARProceduralViewFacade, QARIPrtProceduralView, TypeOfClass_CodeExtension, "GSMFeature", "QARHost")
const QARFacadeRegistration<QARProceduralViewFacade, QARIPrtProceduralView> proceduralViewRegistration;

// A solid feature or a sketch out of its procedural view stands nowhere until it is inserted again.
class QARSolidProceduralView : public QARProceduralViewPlacement {
  QAR_DECLARE_CLASS(QARSolidProceduralView)
 public:
  HRESULT TakeOut() override { return LeaveFather(); }
};
QAR_IMPLEMENT_CLASS(QARSolidProceduralView, QARIPrtProceduralView, TypeOfClass_CodeExtension, "ShapeFeature", "QARHost")
const QARFacadeRegistration<QARSolidProceduralView, QARIPrtProceduralView> solidProceduralViewRegistration({"Sketch"});

}  // namespace qar_facades

HRESULT QARGetModifiedInput(QARBaseUnknown* feature, QARISpecObject_var& input) {
  input = nullptr;
  QARIInputDescription_var description(feature);
  if (!description || description->GetFeatureType() != QARInputKindModification) return E_FAIL;
  const QARListValQARBaseUnknown_var inputs = description->GetListOfInputs();
  if (inputs.Size() == 0) return E_FAIL;
  input = QARISpecObject_var(inputs[1].get());
  return input ? S_OK : E_FAIL;
}

HRESULT QARGuiBasicUtilitiesServices::ManageAsGroupInput(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  GroupInputRecords().push_back(spec ? spec->GetName().str() : std::string());
  return S_OK;
}

const std::vector<std::string>& QARGuiBasicUtilitiesServices::GetGroupInputRecords() { return GroupInputRecords(); }

QARBaseUnknown_var QARGuiBasicUtilitiesServices::GetCurrentContainer() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARSpecObject* root = editor ? QARSpecObject::From(editor->GetRootPath().GetLeafElement()) : nullptr;
  QARSpecObject* part = root ? root->GetPartObject() : nullptr;
  return QARBaseUnknown_var(part);
}
