// The prism's journal extension: prism entries on the pad or pocket, limit entries on the limit,
// the limits' parameters through the host's parameter journal.
#include "prism/QARPrtPrismAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/FeatureLimit.h"
#include "qar/automation.h"
#include "qar/env.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"

// Writes what changed on a pad or pocket into the automation journal. Plain properties go through
// JournalPrismEntry, which fetches the active journal item and lets a small callback write the
// argument; the direction, the profile and the limits build their entries from such an item in
// their own methods. Limit lengths and offsets take no item here and leave the recording to
// QARQvoParamFrame. The receiver's class name is worked out once and shared by the prism and
// profile entries.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismAuto, QARIPrtPrismAuto, TypeOfClass_DataExtension, "Prism")

namespace {

// Whether the prism's direction points against the one it was created with.
int IsDirectionReversed(QARIPrism* prism) {
  QARSpecObject* direction = prism ? QARSpecObject::From(prism->GetDirection().get()) : nullptr;
  // A null prism, or one without a direction object, counts as not reversed, so
  // put_DirectionOrientation then records 0.
  return direction ? direction->GetInteger("Reversed") : 0;
}

}  // namespace

const char* QARPrtPrismAuto::AutomationClassName() {
  if (!className_) className_ = QARIPad_var(GetImpl()) ? OrvekPad::ClassName() : OrvekPocket::ClassName();
  return className_;
}

void QARPrtPrismAuto::JournalPrismEntry(const char* method, bool needsPrism,
                                        void (*fill)(QARICallTrac2* item, QARIPrism* prism)) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekPrism_var receiver(GetImpl());
  QARIPrism_var prism(GetImpl());
  // With needsPrism set and no prism, the receiver is passed as null, which marks an entry that
  // cannot be written. Callbacks that use prism without a test, such as the one of JournalIsThin,
  // depend on this; those registered with false must cope with a null prism themselves.
  WriteFeatureEntry(item, method, AutomationClassName(), prism || !needsPrism ? receiver.get() : nullptr,
                    [&](QARICallTrac2* filled) {
                      if (fill) fill(filled, prism);
                    });
}

void QARPrtPrismAuto::JournalIsSymmetric() {
  JournalPrismEntry("put_IsSymmetric", false, [](QARICallTrac2* item, QARIPrism* prism) {
    // needsPrism is false here, so prism may be null; the argument is then false.
    item->SetBooleanArgument(1, prism && prism->IsSymmetric() != 0);
  });
}

void QARPrtPrismAuto::JournalReverseInnerSide() { JournalPrismEntry("ReverseInnerSide", false, nullptr); }

void QARPrtPrismAuto::JournalDirectionOrientation() {
  JournalPrismEntry("put_DirectionOrientation", false, [](QARICallTrac2* item, QARIPrism* prism) {
    item->SetIntegerArgument(1, IsDirectionReversed(prism) != 0 ? 1 : 0);
  });
}

void QARPrtPrismAuto::JournalDirectionType() {
  JournalPrismEntry("put_DirectionType", false,
                    [](QARICallTrac2* item, QARIPrism*) { item->SetIntegerArgument(1, 0); });
}

void QARPrtPrismAuto::JournalIsThin() {
  JournalPrismEntry("put_IsThin", true,
                    [](QARICallTrac2* item, QARIPrism* prism) { item->SetBooleanArgument(1, prism->IsThin() != 0); });
}

void QARPrtPrismAuto::JournalMergeEnd() {
  JournalPrismEntry("put_MergeEnd", true, [](QARICallTrac2* item, QARIPrism* prism) {
    item->SetBooleanArgument(1, prism->IsMergeEnd() != 0);
  });
}

void QARPrtPrismAuto::JournalNeutralFiber() {
  JournalPrismEntry("put_NeutralFiber", true, [](QARICallTrac2* item, QARIPrism* prism) {
    item->SetBooleanArgument(1, prism->IsNeutralFiber() != 0);
  });
}

void QARPrtPrismAuto::JournalDirection() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIPrism_var prism(GetImpl());
  // The prism's own direction element is the default; a boundary recorded by the selection sink
  // replaces it only when sGetBoundary returns S_OK.
  OrvekReference_var reference = prism ? GetReferenceFromSpec(prism->GetDirectionElement().get()) : nullptr;
  // Read at each entry, so that a test can switch the recording of selections on and off.
  if (QARGetEnvValue("QARTestMlkBoundary", nullptr) == 0) {
    OrvekReference_var recorded;
    if (QARJournalingInputSpecSink::sGetBoundary("Direction", recorded) == S_OK) reference = recorded;
  }
  if (OrvekPrism_var receiver(GetImpl()); receiver) {
    item->SetMethod("SetDirection", 0);
    item->SetReceiver(AutomationClassName(), receiver);
    item->SetObjectArgument(1, reference, 1, 1);
  }
  // This stands outside the receiver test, so the fetched item goes back to the log even when
  // nothing was written into it.
  QARIExecLogEnv::InsertLogItem(item);
}

void QARPrtPrismAuto::JournalProfileEntry(QARICallTrac2* item, const QARISpecObject_var& element) {
  WriteProfileElementEntry(item, AutomationClassName(), OrvekPrism_var(GetImpl()), element);
}

void QARPrtPrismAuto::JournalProfileElement(QARISpecObject_var& element) {
  if (!element) return;
  // The element is tested before an item is fetched, so a null element leaves the journal
  // untouched.
  if (QARICallTrac2_var item = ActiveJournalItem(); item) JournalProfileEntry(item, element);
}

void QARPrtPrismAuto::JournalFirstProfileElement() {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIPrism_var prism(GetImpl());
  QARIPrtProfile_var profile(prism ? prism->GetProfile() : QARISpecObject_var());
  // Profile elements are numbered from 1. With 3 elements the first is recorded; with none, or
  // without a profile, a null element still goes to JournalProfileEntry so that the fetched item
  // is handed back.
  JournalProfileEntry(item, profile && profile->GetElementCount() > 0 ? profile->GetElement(1) : QARISpecObject_var());
}

void QARPrtPrismAuto::JournalLimitMode(int limit) {
  QARICallTrac2_var item = ActiveJournalItem();
  QARIPrism_var prism(GetImpl());
  if (!item || !prism) return;  // no entry: the item is dropped
  WriteLimitModeEntry(item, LimitOf(prism, limit), prism->GetLimitType(limit));
}

void QARPrtPrismAuto::JournalLimitingElement(int limit) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARIPrism_var prism(GetImpl());
  // Unlike in JournalLimitMode, a missing prism does not end the call: the item still goes on,
  // with a null element.
  WriteLimitingElementEntry(item, LimitOf(prism, limit), prism ? prism->GetLimitingElement(limit) : nullptr);
}

void QARPrtPrismAuto::JournalLimitParameter(int limit, bool offset) {
  QARIPrtLimit_var limitObject(LimitOf(QARIPrism_var(GetImpl()), limit));
  if (!limitObject) return;
  QARIQvoParm_var parameter = offset ? limitObject->GetOffset() : limitObject->GetLength();
  QARQvoParamFrame::SaveInMacro(parameter);
}
