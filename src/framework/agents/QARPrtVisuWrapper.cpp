// The wrapper of one previewed visualisation child in the ISO.
#include "framework/agents/QARPrtVisuWrapper.h"

#include "framework/agents/ModelEventsDispatcher.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/events.h"
#include "qar/path.h"
#include "qar/selection.h"

// Each change event from the wrapped object's dispatcher leads to UpdateElement on the ISO.
// AddToISO starts that subscription; RemoveFromISO or the destructor ends it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtVisuWrapper, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

QARPrtVisuWrapper::QARPrtVisuWrapper(QARISO* iso, const QARPathElement* path)
    : path_(path ? path->Clone() : nullptr), iso_(iso) {}

QARPrtVisuWrapper::~QARPrtVisuWrapper() {
  // Must run before the path is released: Unsubscribe finds the dispatcher through the path's
  // leaf, and the callback captures this wrapper.
  Unsubscribe();
  inISO_ = 0;
  if (path_) path_->Release();
  iso_ = nullptr;
}

QARBaseUnknown* QARPrtVisuWrapper::GetWrappedObject() const { return path_ ? path_->GetLeafElement() : nullptr; }

void QARPrtVisuWrapper::AddToISO() {
  if (!iso_ || inISO_) return;
  iso_->AddElement(this);
  inISO_ = 1;
  if (callback_ != 0) return;
  // Without a dispatcher the wrapper is still added, but callback_ stays 0 and no event updates
  // it.
  if (QARNotificationDispatcher* dispatcher = ModelEventsDispatcherOf(GetWrappedObject()))
    callback_ = dispatcher->AddCallback([this](QARNotification*) { UpdateInISO(); });
}

void QARPrtVisuWrapper::RemoveFromISO() {
  if (!iso_ || !inISO_) return;
  Unsubscribe();
  // The mark stays: every caller drops the wrapper right after.
  iso_->RemoveElement(this, 0);
}

void QARPrtVisuWrapper::UpdateInISO() {
  if (iso_ && inISO_) iso_->UpdateElement(this);
}

void QARPrtVisuWrapper::Unsubscribe() {
  if (callback_ == 0) return;
  if (QARNotificationDispatcher* dispatcher = ModelEventsDispatcherOf(GetWrappedObject()))
    dispatcher->RemoveCallback(callback_);
  // Zero marks no subscription, so the destructor's call after RemoveFromISO does nothing.
  callback_ = 0;
}
