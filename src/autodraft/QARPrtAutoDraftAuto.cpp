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

constexpr double kAngleWithoutValue = 5.0;

}  // namespace

void QARPrtAutoDraftAuto::JournalElement(const char* method, const QARISpecObject_var& element) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekAutoDraft_var receiver(GetImpl());
  WriteFeatureEntry(item, method, OrvekAutoDraft::ClassName(), receiver.get(), [&](QARICallTrac2* filled) {
    filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()).get(), 1, 1);
  });
}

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
  item->SetMethod("AddNewAutoDraft", 3);
  item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
  item->SetRealArgument(1, angle);
  item->SetIntegerArgument(2, mode);
  item->SetReturnedObject(3, OrvekAutoDraft_var(draft).get(), 0);
  QARIExecLogEnv::InsertLogItem(item);
}
