#include "surfacepanel/SurfaceFeatureJournal.h"

HRESULT JournalOnShapeFactory(const QARISpecObject_var& feature, const char* method,
                              const std::function<void(QARICallTrac2*, OrvekReference*)>& fill) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  const QARBaseUnknown_var part = feature ? feature->GetFeatContainer() : QARBaseUnknown_var();
  OrvekPart_var automationPart(part.get());
  OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
  OrvekShapeFactory_var factory(part.get());
  WriteFeatureEntry(item.get(), method, OrvekShapeFactory::ClassName(), factory.get(),
                    [&](QARICallTrac2* entry) { fill(entry, nothing.get()); });
  return S_OK;
}
