/*
 * Builds the entries of a creation in two phases: an Open method fills in receiver and arguments
 * before the trim exists, and Close adds the trim and inserts them. The members carry the pending
 * entries between the calls.
 */
#include "trim/TrimCreationJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/trim.h"

void TrimCreationJournal::OpenOnBody(const QARISpecObject_var& part, const QARISpecObject_var& inWork,
                                     const QARISpecObject_var& body) {
  open_ = nullptr;
  inWork_ = ActiveJournalItem();
  if (inWork_) {
    inWork_->SetMethod("put_InWorkObject", 0);
    inWork_->SetReceiver(OrvekPart::ClassName(), OrvekPart_var(part.get()).get());
    inWork_->SetObjectArgument(1, OrvekBody_var(inWork.get()).get(), 1, 1);
  }
  open_ = ActiveJournalItem();
  if (!open_) return;
  // The returned trim takes the position after the arguments: the body is 1, so the trim is 2;
  // OpenOnVolumes has two arguments and uses 3.
  returnPosition_ = 2;
  open_->SetMethod("AddNewTrim", 2, returnPosition_);
  open_->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part.get()).get());
  open_->SetObjectArgument(1, OrvekBody_var(body.get()).get(), 1, 1);
}

void TrimCreationJournal::OpenOnVolumes(const QARISpecObject_var& part, const QARISpecObject_var& support,
                                        const QARISpecObject_var& cutting) {
  open_ = ActiveJournalItem();
  if (!open_) return;
  returnPosition_ = 3;
  open_->SetMethod("AddNewVolumeTrim", 3, returnPosition_);
  open_->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part.get()).get());
  open_->SetObjectArgument(1, GetReferenceFromSpec(support.get()).get(), 1, 1);
  open_->SetObjectArgument(2, GetReferenceFromSpec(cutting.get()).get(), 1, 1);
}

void TrimCreationJournal::Close(const QARISpecObject_var& trim) {
  // Inserted ahead of the creation entry, in the order OpenOnBody obtained them; clearing both
  // members makes a second Close insert nothing.
  if (inWork_) QARIExecLogEnv::InsertLogItem(inWork_.get());
  inWork_ = nullptr;
  if (!open_) return;
  open_->SetReturnedObject(returnPosition_, OrvekTrim_var(trim.get()).get(), 0);
  QARIExecLogEnv::InsertLogItem(open_.get());
  open_ = nullptr;
}
