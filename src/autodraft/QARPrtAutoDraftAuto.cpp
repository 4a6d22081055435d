// The automatic draft's journal extension.
#include "autodraft/QARPrtAutoDraftAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/autodraft.h"
#include "qar/features/part.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoDraftAuto, QARBaseUnknown, TypeOfClass_CodeExtension, "AutoDraft")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIAutoDraftAutoQARPrtAutoDraftAuto, QARIAutoDraftAuto, TypeOfClass_Tie, "AutoDraft")

namespace {

// The creation entry carries this angle if GetDraftAngleValue leaves its argument untouched.
constexpr double kAngleWithoutValue = 5.0;

}  // namespace

// Turns the element into a reference and hands it to JournalEntry as argument 1 of the call.
void QARPrtAutoDraftAuto::JournalElement(const char* method, const QARISpecObject_var& element) {
  JournalEntry(method, [&](QARICallTrac2* filled) {
    filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()).get(), 1, 1);
  });
}

// Without an active journal item nothing is written and fill is never called. A null fill, as
// Validate passes, stands for a call without arguments.
void QARPrtAutoDraftAuto::JournalEntry(const char* method, const std::function<void(QARICallTrac2*)>& fill) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekAutoDraft_var receiver(GetImpl());
  WriteFeatureEntry(item, method, OrvekAutoDraft::ClassName(), receiver.get(), fill);
}

// The mode is read back from the draft, so the change must be made before it is journaled.
void QARPrtAutoDraftAuto::put_Mode() {
  const QARIPrtAutoDraft_var draft(GetImpl());
  int mode = 0;
  if (draft) draft->GetMode(mode);
  JournalEntry("put_Mode", [&](QARICallTrac2* item) { item->SetIntegerArgument(1, mode); });
}

void QARPrtAutoDraftAuto::put_Orientation() {
  const QARIPrtAutoDraft_var draft(GetImpl());
  int orientation = 1;
  if (draft) draft->GetOrientation(orientation);
  JournalEntry("put_Orientation", [&](QARICallTrac2* item) { item->SetIntegerArgument(1, orientation); });
}

void QARPrtAutoDraftAuto::Validate() { JournalEntry("Validate", nullptr); }

// Bypasses JournalEntry because the receiver is the part's shape factory, not the draft, which is
// here the call's result.
void QARPrtAutoDraftAuto::AddNewAutoDraft() {
  const QARIPrtAutoDraft_var draft(GetImpl());
  if (!draft) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  double angle = kAngleWithoutValue;
  draft->GetDraftAngleValue(angle);
  int mode = 0;
  draft->GetMode(mode);
  const QARISpecObject_var spec(draft);
  const QARIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  const OrvekShapeFactory_var factory(container ? container->GetPart().get() : nullptr);
  // The 3 counts angle, mode and the returned draft: at 7.5 in mode 1 the entry holds 7.5, 1 and
  // the draft, in that order.
  item->SetMethod("AddNewAutoDraft", 3);
  item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
  item->SetRealArgument(1, angle);
  item->SetIntegerArgument(2, mode);
  item->SetReturnedObject(3, OrvekAutoDraft_var(draft).get(), 0);
  QARIExecLogEnv::InsertLogItem(item);
}
