#include "split/QARPrtSplitAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/split.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSplitAuto, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

HRESULT QARPrtSplitAuto::AddNewSplit(const QARISpecObject_var& feature) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  const QARBaseUnknown_var part = feature ? feature->GetFeatContainer() : QARBaseUnknown_var();
  OrvekPart_var automationPart(part.get());
  OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
  OrvekShapeFactory_var factory(part.get());
  WriteFeatureEntry(item.get(), "AddNewSplit", OrvekShapeFactory::ClassName(), factory.get(),
                    [&](QARICallTrac2* entry) {
                      entry->SetObjectArgument(1, nothing.get(), 1, 1);
                      entry->SetIntegerArgument(2, 0);
                      entry->SetReturnedObject(3, OrvekSplit_var(feature).get(), 0);
                    });
  return S_OK;
}

HRESULT QARPrtSplitAuto::put_Surface(const QARISpecObject_var& feature, const QARISpecObject_var& element) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  OrvekSplit_var receiver(feature);
  OrvekReference_var reference = GetReferenceFromSpec(element.get());
  WriteFeatureEntry(item.get(), "put_Surface", OrvekSplit::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  return S_OK;
}

HRESULT QARPrtSplitAuto::put_SplitSide(const QARISpecObject_var& feature, int side) {
  return put_Value(feature, "put_SplitSide", side);
}

HRESULT QARPrtSplitAuto::put_Value(const QARISpecObject_var& feature, const char* method, int value) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  OrvekSplit_var receiver(feature);
  WriteFeatureEntry(item.get(), method, OrvekSplit::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
  return S_OK;
}

HRESULT QARPrtSplitAuto::ChangeVolume(const QARISpecObject_var& feature, const char* method,
                                      const QARISpecObject_var& volume) {
  QARICallTrac2_var item = volume ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return E_FAIL;
  OrvekSplit_var receiver(feature);
  OrvekReference_var reference = GetReferenceFromSpec(volume.get());
  WriteFeatureEntry(item.get(), method, OrvekSplit::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  return S_OK;
}
