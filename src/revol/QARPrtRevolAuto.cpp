// The revolution's journal extension: revolution entries on the shaft or groove, limit entries on
// the limit, the limits' parameters through the host's parameter journal.
#include "revol/QARPrtRevolAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/FeatureLimit.h"
#include "qar/automation.h"
#include "qar/features/revol.h"

// Turns the current state of a shaft or groove into journal entries. The Journal operations ask
// for the active journal item, read the value from the revolution and give both to a shared
// writer, with the revolution or one of its limits as receiver; without an active item they write
// nothing. SaveLimitParameter goes another way and hands the parameter itself to the host's macro
// frame.
QAR_PRT_IMPLEMENT_CLASS(QARPrtRevolAuto, QARIPrtRevolAuto, TypeOfClass_DataExtension, "Revol")

const char* QARPrtRevolAuto::AutomationClassName() {
  if (!className_) className_ = QARIShaft_var(GetImpl()) ? OrvekShaft::ClassName() : OrvekGroove::ClassName();
  return className_;
}

void QARPrtRevolAuto::JournalProfileElement(const QARISpecObject_var& element) {
  // The item is asked for only when there is an element to write, so a null element does not touch
  // the journal.
  QARICallTrac2_var item = element ? ActiveJournalItem() : nullptr;
  if (item) WriteProfileElementEntry(item, AutomationClassName(), OrvekRevolution_var(GetImpl()), element);
}

void QARPrtRevolAuto::JournalFirstProfileElement() {
  QARICallTrac2_var item = ActiveJournalItem();
  QARIRevol_var revol(GetImpl());
  if (item)
    WriteFirstProfileElementEntry(item, AutomationClassName(), OrvekRevolution_var(GetImpl()),
                                  revol ? revol->GetProfile() : QARISpecObject_var());
}

void QARPrtRevolAuto::JournalRevoluteAxis() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIRevol_var revol(GetImpl());
  // The axis is fetched only if the revolution has an axis object. Without one the variable stays
  // null, and so does the receiver passed below.
  QARISpecObject_var axis = revol && revol->GetAxisObject() ? revol->GetAxis() : QARISpecObject_var();
  OrvekRevolution_var receiver(GetImpl());
  WriteFeatureEntry(
      item, "put_RevoluteAxis", AutomationClassName(), axis ? receiver.get() : nullptr,
      [&](QARICallTrac2* filled) { filled->SetObjectArgument(1, GetReferenceFromSpec(axis.get()), 1, 1); });
}

void QARPrtRevolAuto::JournalFlag(const char* method, int (QARIRevol::*flag)()) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIRevol_var revol(GetImpl());
  OrvekRevolution_var receiver(GetImpl());
  // The receiver is null when revol is, because the filling function dereferences revol to call
  // the flag's getter.
  WriteFeatureEntry(item, method, AutomationClassName(), revol ? receiver.get() : nullptr,
                    [&](QARICallTrac2* filled) { filled->SetBooleanArgument(1, (revol.get()->*flag)() != 0); });
}

void QARPrtRevolAuto::JournalLimitMode(int limit) {
  QARICallTrac2_var item = ActiveJournalItem();
  QARIRevol_var revol(GetImpl());
  if (!item || !revol) return;  // no entry: the item is dropped
  WriteLimitModeEntry(item, LimitOf(revol, limit), revol->GetLimitType(limit));
}

void QARPrtRevolAuto::JournalLimitingElement(int limit) {
  QARICallTrac2_var item = ActiveJournalItem();
  QARIRevol_var revol(GetImpl());
  if (!item || !revol) return;
  WriteLimitingElementEntry(item, LimitOf(revol, limit), revol->GetLimitingElement(limit));
}

void QARPrtRevolAuto::SaveLimitParameter(int limit, bool offset) {
  QARIPrtAngularLimit_var limitObject(LimitOf(QARIRevol_var(GetImpl()), limit));
  QARIQvoParm_var parameter;
  // The flag selects between two parameters of the same limit: (1, true) is the first limit's
  // offset, (2, false) the second limit's angle.
  if (limitObject) offset ? limitObject->GetOffset(parameter) : limitObject->GetAngle(parameter);
  QARQvoParamFrame::SaveInMacro(parameter);
}
