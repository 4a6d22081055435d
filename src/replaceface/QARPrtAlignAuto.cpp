// The replace-face feature's journal extension.
#include "replaceface/QARPrtAlignAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/features/replaceface.h"
#include "surfacepanel/SurfaceFeatureJournal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAlignAuto, QARIPrtAlignAuto, TypeOfClass_CacheExtension, "Align")

void QARPrtAlignAuto::JournalFace(const char* method, const QARISpecObject_var& element) {
  // Without an active journal item there is nothing to write to, and the face's reference is not
  // even looked up.
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekReplaceFace_var receiver(GetImpl());
  const OrvekReference_var reference = FaceReferenceOf(element);
  // The callback captures reference by address, so the handle has to stay alive until this call
  // has returned.
  WriteFeatureEntry(item.get(), method, OrvekReplaceFace::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
}

void QARPrtAlignAuto::AddRemoveFace(const QARISpecObject_var& face) { JournalFace("AddRemoveFace", face); }

void QARPrtAlignAuto::DeleteRemoveFace(const QARISpecObject_var& face) { JournalFace("DeleteRemoveFace", face); }

void QARPrtAlignAuto::AddSplitPlane(const QARISpecObject_var& surface) {
  JournalSurfaceReferenceCall<OrvekReplaceFace>(QARISpecObject_var(GetImpl()), "AddSplitPlane", surface);
}

void QARPrtAlignAuto::SetObjectToAlign(const QARISpecObject_var& volume) {
  JournalSurfaceReferenceCall<OrvekReplaceFace>(QARISpecObject_var(GetImpl()), "SetObjectToAlign", volume);
}

void QARPrtAlignAuto::put_SplittingSide() {
  // An object that doesn't offer QARIPrtAlign has no splitting side to read, so no entry is
  // written.
  if (const QARIPrtAlign_var feature{GetImpl()})
    JournalSurfaceIntegerCall<OrvekReplaceFace>(QARISpecObject_var(GetImpl()), "put_SplittingSide",
                                                feature->GetSplittingSide());
}

// Two null references and the orientation, 1 for side 0; the feature returned. The surface and the
// faces follow with their own entries.
HRESULT QARPrtAlignAuto::AddNewReplaceFace() {
  // The feature, its container and an active journal item are checked in turn; each missing one
  // ends in E_FAIL before an entry is begun.
  const QARISpecObject_var spec(GetImpl());
  const QARIPrtAlign_var feature(spec);
  if (!spec || !feature) return E_FAIL;
  const QARIPrtContainer_var container(spec->GetFeatContainer().get());
  if (!container) return E_FAIL;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  const QARBaseUnknown_var part(container->GetPart().get());
  const OrvekShapeFactory_var factory(part.get());
  const OrvekPart_var automationPart(part.get());
  if (factory && automationPart) {
    const OrvekReference_var none = automationPart->GetNullReference();
    // Starts at 0, so the plain method name is used if GetContext leaves it unset. Context 4
    // selects the volume variant.
    int context = 0;
    feature->GetContext(context);
    item->SetMethod(context == 4 ? "AddNewVolumeReplaceFace" : "AddNewReplaceFace", 4, 4);
    item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
    item->SetObjectArgument(1, none.get(), 1, 1);
    item->SetObjectArgument(2, none.get(), 1, 2);
    // Side 0 is written as 1 and side 1 as 0; a value other than 1 is treated like side 0.
    item->SetIntegerArgument(3, feature->GetSplittingSide() != 1 ? 1 : 0);
    // The result takes place 4, after the three arguments.
    item->SetReturnedObject(4, OrvekReplaceFace_var(spec).get(), 0);
  }
  // This method fills the item itself and so has to insert it too; the other entries are handed to
  // shared journal functions.
  QARIExecLogEnv::InsertLogItem(item);
  return S_OK;
}
