#include "surfacepanel/SurfaceFeatureJournal.h"

#include "qar/brep.h"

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

OrvekReference_var FaceReferenceOf(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var cells;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  const QARIBRepAccess_var access(cells.Size() == 1 ? cells[1].get() : nullptr);
  if (!access || !access->GetCell()) return GetReferenceFromSpec(element.get());
  const QARIBRepAccess_var made =
      QARBRepDecode(element->GetFeatContainer().get(), access->GetCell(), access->GetBody());
  return GetReferenceFromSpec(made ? static_cast<QARBaseUnknown*>(made.get()) : element.get());
}
