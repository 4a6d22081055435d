// The remove-face feature's journal extension.
#include "removeface/journal/QARPrtRemoveFaceAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/features/removeface.h"

// Being an extension of the "RemoveFace" type, it is reached by converting a feature handle to
// QARIPrtRemoveFaceAuto, as the creation launcher does.
QAR_PRT_IMPLEMENT_CLASS(QARPrtRemoveFaceAuto, QARIPrtRemoveFaceAuto, TypeOfClass_CacheExtension, "RemoveFace")

void QARPrtRemoveFaceAuto::JournalFace(const char* method, const QARISpecObject_var& face) {
  if (!face) return;
  QARICallTrac2_var item = ActiveJournalItem();
  // With no active journal item, it leaves before any reference to the face is made.
  if (!item) return;
  // GetImpl gives the feature this extension is attached to, so the entry is made on the feature
  // and not on the extension.
  OrvekRemoveFace_var receiver(GetImpl());
  WriteFeatureEntry(item.get(), method, OrvekRemoveFace::ClassName(), receiver.get(), [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, GetReferenceFromSpec(face.get()).get(), 1, 1);
  });
}

// This and the next three operations differ only in the method name they pass, which names the
// call in the macro entry.
void QARPrtRemoveFaceAuto::put_KeepFace(const QARISpecObject_var& face) { JournalFace("put_KeepFace", face); }

void QARPrtRemoveFaceAuto::put_RemoveFace(const QARISpecObject_var& face) { JournalFace("put_RemoveFace", face); }

void QARPrtRemoveFaceAuto::remove_KeepFace(const QARISpecObject_var& face) { JournalFace("remove_KeepFace", face); }

void QARPrtRemoveFaceAuto::remove_RemoveFace(const QARISpecObject_var& face) { JournalFace("remove_RemoveFace", face); }

// The creation names two null references: the faces are journaled afterwards, one entry each. It
// returns the new feature in the fourth place, after a third left empty.
void QARPrtRemoveFaceAuto::AddNewRemoveFace() {
  const QARISpecObject_var spec(GetImpl());
  if (!spec || !QARIRemoveFace_var(spec)) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  // Climbs from the feature to its container and on to the part. A missing container gives an
  // empty part, and both handles made from it are then empty too.
  const QARIPrtContainer_var container(spec->GetFeatContainer().get());
  const QARBaseUnknown_var part = container ? QARBaseUnknown_var(container->GetPart().get()) : QARBaseUnknown_var();
  const OrvekShapeFactory_var factory(part.get());
  const OrvekPart_var automationPart(part.get());
  // The factory is the receiver and the automation part supplies the null reference, so the entry
  // is filled only when both are there.
  if (factory && automationPart) {
    const OrvekReference_var none = automationPart->GetNullReference();
    item->SetMethod("AddNewRemoveFace", 0, 4);
    item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
    item->SetObjectArgument(1, none.get(), 1, 1);
    item->SetObjectArgument(2, none.get(), 1, 2);
    item->SetReturnedObject(4, OrvekRemoveFace_var(spec).get(), 0);
  }
  QARIExecLogEnv::InsertLogItem(item);
}
