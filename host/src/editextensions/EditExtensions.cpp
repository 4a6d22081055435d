// The edit interfaces' identifiers and meta-classes, the edit extensions' host base, and the
// creation of the surfacic user-experience services from the session's component.
#include "qar/editextensions.h"

QAR_IMPLEMENT_INTERFACE(QARIEdit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIEditComponent, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISurfacicUEServices, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARExtIEdit, QARIEdit, TypeOfClass_DataExtension, "QARNull", "QARHost")

HRESULT QARCreateQARISurfacicUEServices(QARISurfacicUEServices*& services) {
  services = nullptr;
  void* out = nullptr;
  if (FAILED(QARInstantiateComponent("QARSurfacicUEServices", QARISurfacicUEServices::ClassId(), &out)) || !out)
    return E_FAIL;
  services = static_cast<QARISurfacicUEServices*>(out);
  return S_OK;
}
