// The parameter, element, subscription and owner list of a fillet value point handle.
#include "fillet/handles/QARPrtFilletValuePointManipulator.h"

#include "qar/features/events.h"

QARPrtFilletValuePointManipulator::~QARPrtFilletValuePointManipulator() {
  owners_ = nullptr;
  element_ = nullptr;
  parameter_ = nullptr;
}

// Id 0 means no subscription. The id is cleared even when no dispatcher was reached, so a second
// call does nothing.
void QARPrtFilletValuePointManipulator::RemoveParameterCallback() {
  if (const QARIParmEvents_var events(parameter_); events && callbackId_ != 0 && events->GetDispatcher())
    events->GetDispatcher()->RemoveCallback(static_cast<unsigned>(callbackId_));
  callbackId_ = 0;
}

void QARPrtFilletValuePointManipulator::LeaveOwnerList() {
  if (!owners_) return;
  // Locate answers 0 for a handle no longer in the list, and the list is then left alone.
  if (const int position = owners_->Locate(this)) owners_->RemovePosition(position);
}
