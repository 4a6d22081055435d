// The removal event published on a hole before its type changes.
#include "hole/HoleTypeChange.h"

#include "qar/profileservices.h"

void PublishTypeChange(QARINewHole* hole) {
  if (!hole) return;
  auto removal = QARHandle<QARPrtPreviewRemoveCBNotification>::Adopt(new QARPrtPreviewRemoveCBNotification(hole));
  QARInterfaceEvents::Dispatch(hole, removal.get());
}
