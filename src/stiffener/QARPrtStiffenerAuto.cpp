// The stiffener's journal extension: every entry on the stiffener.
#include "stiffener/QARPrtStiffenerAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStiffenerAuto, QARIPrtStiffenerAuto, TypeOfClass_CacheExtension, "Stiffener")

void QARPrtStiffenerAuto::LogProfileElement(const QARISpecObject_var& element) {
  QARICallTrac2_var item = element ? ActiveJournalItem() : nullptr;
  if (item) WriteProfileElementEntry(item, OrvekStiffener::ClassName(), OrvekStiffener_var(GetImpl()), element);
}

void QARPrtStiffenerAuto::LogProfileElementFromFeature() {
  QARICallTrac2_var item = ActiveJournalItem();
  QARIStiffener_var stiffener(GetImpl());
  if (item)
    WriteFirstProfileElementEntry(item, OrvekStiffener::ClassName(), OrvekStiffener_var(GetImpl()),
                                  stiffener ? stiffener->GetProfile() : QARISpecObject_var());
}

void QARPrtStiffenerAuto::LogIsSymmetric() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIStiffener_var stiffener(GetImpl());
  const bool symmetric = stiffener && stiffener->IsNeutralFiber() != 0;
  WriteFeatureEntry(item, "put_IsSymmetric", OrvekStiffener::ClassName(), OrvekStiffener_var(GetImpl()),
                    [&](QARICallTrac2* filled) { filled->SetBooleanArgument(1, symmetric); });
}

void QARPrtStiffenerAuto::LogIsFromTop() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIStiffener_var stiffener(GetImpl());
  OrvekStiffener_var receiver(GetImpl());
  WriteFeatureEntry(item, "put_IsFromTop", OrvekStiffener::ClassName(), stiffener ? receiver.get() : nullptr,
                    [&](QARICallTrac2* filled) { filled->SetBooleanArgument(1, stiffener->IsFromTop() != 0); });
}

void QARPrtStiffenerAuto::LogPlain(const char* method) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (item) WriteFeatureEntry(item, method, OrvekStiffener::ClassName(), OrvekStiffener_var(GetImpl()), {});
}
