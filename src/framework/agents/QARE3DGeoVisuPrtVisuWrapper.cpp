// The visualisation of a preview wrapper: the wrapped object's own representation, and picks that
// designate the wrapped object.
#include "framework/agents/QARE3DGeoVisuPrtVisuWrapper.h"

#include "framework/agents/QARPrtVisuWrapper.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Written out rather than through QAR_PRT_IMPLEMENT_CLASS: the host makes this extension itself
// with CreateItself.
QARMetaClass* QARE3DGeoVisuPrtVisuWrapper::meta_object = nullptr;
QARMetaClass* QARE3DGeoVisuPrtVisuWrapper::MetaObject() {
  if (!meta_object)
    meta_object = QARPrtRetrieveClassMetaObject("QARE3DGeoVisuPrtVisuWrapper", TypeOfClass_DataExtension,
                                                QARExtIVisu::MetaObject(), sizeof(QARE3DGeoVisuPrtVisuWrapper),
                                                {"QARPrtVisuWrapper"});
  return meta_object;
}
const char* QARE3DGeoVisuPrtVisuWrapper::ClassName() { return MetaObject()->GetName(); }
const IID& QARE3DGeoVisuPrtVisuWrapper::ClassId() { return MetaObject()->ClassId(); }
QARBaseUnknown* QARE3DGeoVisuPrtVisuWrapper::CreateItself() { return new QARE3DGeoVisuPrtVisuWrapper; }
QARMetaClass* QARE3DGeoVisuPrtVisuWrapper::GetMetaObject() const { return MetaObject(); }
const char* QARE3DGeoVisuPrtVisuWrapper::IsA() const { return MetaObject()->GetName(); }
int QARE3DGeoVisuPrtVisuWrapper::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

QAR_PRT_IMPLEMENT_CLASS(TIEQARI3DGeoVisuQARE3DGeoVisuPrtVisuWrapper, QARI3DGeoVisu, TypeOfClass_Tie, "QARNull")

namespace {

QARPathElement* WrapperPath(const QARBaseUnknown* extension) {
  auto* wrapper = dynamic_cast<QARPrtVisuWrapper*>(extension->GetExtendedObject());
  return wrapper ? wrapper->GetPath() : nullptr;
}

}  // namespace

QARRep* QARE3DGeoVisuPrtVisuWrapper::BuildRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  QARPathElement* path = WrapperPath(this);
  QARI3DGeoVisu_var wrappedVisu(path ? path->GetLeafElement() : nullptr);
  if (QARRep* current = wrappedVisu ? wrappedVisu->GetRep() : nullptr) bag->AddChild(current);
  return bag;
}

HRESULT QARE3DGeoVisuPrtVisuWrapper::DecodeGraphic(QARPathElement*, QARPathElement** out) {
  if (!out) return S_OK;
  QARPathElement* path = WrapperPath(this);
  *out = path ? path->Clone() : nullptr;
  return S_OK;
}
