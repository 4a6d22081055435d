// The sweep's journal extension: sweep entries on the rib or slot seen as a sweep, the creation on
// the part's shape factory.
#include "sweep/QARPrtSweepAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/sketch.h"

// Turns the present state of a rib or slot into journal entries. An operation writes nothing
// without an active journal item; with one, it views the same implementation as a sweep, to read
// the value, and as an automation object, to be the receiver. For flags and for elements other
// than the profile, a value that cannot be read goes on as a null receiver, with the method still
// named. The creation works differently: it fills the item here, inserts it and keeps a mark so
// that a second call returns at once.
QAR_PRT_IMPLEMENT_CLASS(QARPrtSweepAuto, QARIPrtSweepAuto, TypeOfClass_DataExtension, "Sweep")

namespace {

void WriteElementEntry(QARICallTrac2* item, const char* method, const char* receiverClass, QARBaseUnknown* receiver,
                       const QARISpecObject_var& element) {
  WriteFeatureEntry(item, method, receiverClass, element ? receiver : nullptr, [&](QARICallTrac2* filled) {
    filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
  });
}

}  // namespace

const char* QARPrtSweepAuto::AutomationClassName() {
  if (!className_) className_ = QARIRib_var(GetImpl()) ? OrvekRib::ClassName() : OrvekSlot::ClassName();
  return className_;
}

void QARPrtSweepAuto::LogProfileElement(const QARISpecObject_var& element) {
  QARICallTrac2_var item = element ? ActiveJournalItem() : nullptr;
  if (item) WriteProfileElementEntry(item, AutomationClassName(), OrvekSweep_var(GetImpl()), element);
}

void QARPrtSweepAuto::LogProfileElementFromFeature() {
  QARICallTrac2_var item = ActiveJournalItem();
  QARISweep_var sweep(GetImpl());
  if (item)
    WriteFirstProfileElementEntry(item, AutomationClassName(), OrvekSweep_var(GetImpl()),
                                  sweep ? sweep->GetProfile() : QARISpecObject_var());
}

void QARPrtSweepAuto::LogCenterCurveElement(const QARISpecObject_var& element) {
  QARICallTrac2_var item = element ? ActiveJournalItem() : nullptr;
  if (item)
    WriteElementEntry(item, "put_CenterCurveElement", AutomationClassName(), OrvekSweep_var(GetImpl()), element);
}

void QARPrtSweepAuto::LogCenterCurveElementFromFeature() {
  LogElement("put_CenterCurveElement", &QARISweep::GetCenterCurveElement);
}

void QARPrtSweepAuto::LogElement(const char* method, QARISpecObject_var (QARISweep::*element)()) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARISweep_var sweep(GetImpl());
  WriteElementEntry(item, method, AutomationClassName(), OrvekSweep_var(GetImpl()),
                    sweep ? (sweep.get()->*element)() : QARISpecObject_var());
}

void QARPrtSweepAuto::LogKeepAngleOption() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (item) WriteFeatureEntry(item, "SetKeepAngleOption", AutomationClassName(), OrvekSweep_var(GetImpl()), {});
}

void QARPrtSweepAuto::LogFlag(const char* method, int (*flag)(QARISweep*, QARIPrtSweep*)) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARISweep_var sweep(GetImpl());
  QARIPrtSweep_var modeled(GetImpl());
  // -1 stands for a flag that cannot be read: a missing sweep gives it here, and the flags read
  // from the modeled view give it when that view is null. So 0 is written as false, 1 as true, and
  // -1 passes a null receiver to WriteFeatureEntry.
  const int value = sweep ? flag(sweep, modeled) : -1;
  OrvekSweep_var receiver(GetImpl());
  WriteFeatureEntry(item, method, AutomationClassName(), value >= 0 ? receiver.get() : nullptr,
                    [&](QARICallTrac2* filled) { filled->SetBooleanArgument(1, value != 0); });
}

// Only the two end types the commands set are written: up to next as 1, anything else as 0.
void QARPrtSweepAuto::LogMergeMode() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIPrtSweep_var modeled(GetImpl());
  QARIPrtLimit_var end2(modeled ? modeled->GetEndLimit(2) : QARISpecObject_var());
  const int mode = end2 && end2->GetLimitType() == PrtLimitUpToNext ? 1 : 0;
  OrvekSweep_var receiver(GetImpl());
  WriteFeatureEntry(item, "put_MergeMode", AutomationClassName(), QARISweep_var(GetImpl()) ? receiver.get() : nullptr,
                    [&](QARICallTrac2* filled) { filled->SetIntegerArgument(1, mode); });
}

void QARPrtSweepAuto::LogCreation() {
  if (creationWritten_) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  // Marked before the sweep and the factory are looked up, so a creation for which either is
  // missing still inserts its item and is not tried again. A call without an active item has
  // returned earlier and leaves the mark at 0, so a later call can still write.
  creationWritten_ = 1;
  QARISweep_var sweep(GetImpl());
  QARISpecObject_var feature(GetImpl());
  QARIPrtContainer_var container(feature ? feature->GetFeatContainer() : QARBaseUnknown_var());
  OrvekShapeFactory_var factory(container ? container->GetPart() : QARISpecObject_var());
  if (sweep && factory) {
    QARIPrtProfile_var profile(sweep->GetProfile());
    const QARISpecObject_var profileElement = profile ? profile->GetElement(1) : QARISpecObject_var();
    // Compares addresses, not text: it relies on OrvekRib::ClassName() returning the same pointer
    // here as when AutomationClassName chose the name.
    const bool rib = AutomationClassName() == OrvekRib::ClassName();
    // The first profile element and the centre curve take positions 1 and 2, and the new feature
    // is returned in position 3.
    item->SetMethod(rib ? "AddNewRibFromRef" : "AddNewSlotFromRef", 3);
    item->SetReceiver(OrvekShapeFactory::ClassName(), factory);
    item->SetObjectArgument(1, GetReferenceFromSpec(profileElement.get()), 1, 1);
    item->SetObjectArgument(2, GetReferenceFromSpec(sweep->GetCenterCurveElement().get()), 1, 1);
    item->SetReturnedObject(3,
                            rib ? QARBaseUnknown_var(OrvekRib_var(GetImpl()).get()).get()
                                : QARBaseUnknown_var(OrvekSlot_var(GetImpl()).get()).get(),
                            0);
  }
  QARIExecLogEnv::InsertLogItem(item);
}
