// The automatic fillet's journal extension.
#include "autofillet/QARPrtAutoFilletAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/autofillet.h"
#include "qar/features/part.h"

// Turns changes of an automatic fillet into automation calls in the active journal item. Most
// public methods only choose a method name and an argument: those about an element go through
// JournalElement, and both these and the option methods end in JournalEntry, which takes the
// extended feature as the receiver. The creation fills its item itself, because its receiver is
// the part's shape factory. Option values and radii are read from the feature while the entry is
// written, so the feature must have taken a change before it is journaled.
QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoFilletAuto, QARIAutoFilletAuto, TypeOfClass_CacheExtension, "AutoFillet")

namespace {

// Written as the fillet radius, and in a solid creation as the round radius too, when the extended
// object gives no automatic fillet interface to read them from.
constexpr double kRadiusWithoutFeature = 3.0;

}  // namespace

void QARPrtAutoFilletAuto::JournalEntry(const char* method, const std::function<void(QARICallTrac2*)>& fill) {
  // Without an active item the method leaves here, so fill is not called and its reads of the
  // feature are skipped.
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekAutoFillet_var receiver(GetImpl());
  WriteFeatureEntry(item, method, OrvekAutoFillet::ClassName(), receiver.get(), fill);
}

void QARPrtAutoFilletAuto::JournalElement(const char* method, const QARISpecObject_var& element) {
  if (!element) return;
  JournalEntry(method, [&](QARICallTrac2* item) {
    // The element is written as a reference made from its specification, as the first argument;
    // argument positions start at 1.
    item->SetObjectArgument(1, GetReferenceFromSpec(element.get()).get(), 1, 1);
  });
}

void QARPrtAutoFilletAuto::JournalFunctionalFace(const QARISpecObject_var& element) {
  JournalElement("put_FunctionalFace", element);
}

void QARPrtAutoFilletAuto::JournalSliversAndCrack(const QARISpecObject_var& element) {
  JournalElement("put_SliversAndCrack", element);
}

void QARPrtAutoFilletAuto::JournalFacesToFillets(const QARISpecObject_var& element) {
  JournalElement("put_FacesToFillets", element);
}

void QARPrtAutoFilletAuto::JournalPartingElement(const QARISpecObject_var& element) {
  JournalElement("put_PartingElement", element);
}

void QARPrtAutoFilletAuto::JournalWithdrawFunctionalFace(const QARISpecObject_var& element) {
  JournalElement("WithdrawFunctionalFace", element);
}

void QARPrtAutoFilletAuto::JournalWithdrawSliversAndCrack(const QARISpecObject_var& element) {
  JournalElement("WithdrawSliversAndCrack", element);
}

void QARPrtAutoFilletAuto::JournalWithdrawFacesToFillets(const QARISpecObject_var& element) {
  JournalElement("WithdrawFacesToFillets", element);
}

void QARPrtAutoFilletAuto::JournalWithdrawPartingElement(const QARISpecObject_var& element) {
  JournalElement("WithdrawPartingElement", element);
}

void QARPrtAutoFilletAuto::JournalSupportSurface(const QARISpecObject_var& element) {
  JournalElement("put_SupportSurface", element);
}

void QARPrtAutoFilletAuto::JournalRoundRadiusActivation() {
  QARIPrtAutoFillet_var autoFillet(GetImpl());
  JournalEntry("put_RoundRadiusActivation", [&](QARICallTrac2* item) {
    item->SetBooleanArgument(1, autoFillet && autoFillet->GetSameRadius() != 0);
  });
}

void QARPrtAutoFilletAuto::JournalSameRadius() {
  QARIPrtAutoFillet_var autoFillet(GetImpl());
  // Without the automatic fillet interface the entry gets 1, the value that the panel and the
  // arrow treat as one common radius.
  JournalEntry("put_SameRadius",
               [&](QARICallTrac2* item) { item->SetIntegerArgument(1, autoFillet ? autoFillet->GetSameRadius() : 1); });
}

void QARPrtAutoFilletAuto::JournalMaterialSide() {
  QARIPrtAutoFillet_var autoFillet(GetImpl());
  JournalEntry("put_MaterialSide", [&](QARICallTrac2* item) {
    item->SetIntegerArgument(1, autoFillet ? autoFillet->GetMaterialSide() : 0);
  });
}

void QARPrtAutoFilletAuto::JournalThresholdActivation() {
  QARIPrtAutoFillet_var autoFillet(GetImpl());
  JournalEntry("put_ThresholdActivation", [&](QARICallTrac2* item) {
    item->SetBooleanArgument(1, autoFillet && autoFillet->GetThresholdActivation() != 0);
  });
}

// A solid automatic fillet is made with both radii, a surfacic one with the fillet radius only.
void QARPrtAutoFilletAuto::JournalAddNewAutoFillet() {
  const QARISpecObject_var spec(GetImpl());
  if (!spec) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  const QARIPrtAutoFillet_var autoFillet(spec);
  // Without the interface the mode falls back to 0, so the entry is written as a solid creation
  // with both radii at 3.0.
  const int mode = autoFillet ? autoFillet->GetContextType() : 0;
  const QARIPrtContainer_var container(spec->GetFeatContainer().get());
  // The factory is reached from the feature through its container and the container's part; a null
  // container gives a null factory, and the call is then not filled in.
  const OrvekShapeFactory_var factory(container ? container->GetPart().get() : nullptr);
  if (factory) {
    item->SetMethod(mode == 1 ? "AddNewSurfacicAutoFillet" : "AddNewAutoFillet", 0, mode == 1 ? 2 : 3);
    item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
    item->SetRealArgument(1, autoFillet ? autoFillet->GetFilletRadius() : kRadiusWithoutFeature);
    if (mode != 1) item->SetRealArgument(2, autoFillet ? autoFillet->GetRoundRadius() : kRadiusWithoutFeature);
    // The created feature takes the position after the last radius, the same number SetMethod was
    // given: 2 after the fillet radius alone in surfacic mode, 3 after both radii in solid mode.
    item->SetReturnedObject(mode == 1 ? 2 : 3, OrvekAutoFillet_var(spec).get(), 0);
  }
  QARIExecLogEnv::InsertLogItem(item);
}
