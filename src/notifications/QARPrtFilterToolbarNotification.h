// Sent by the intersect-edge setting listener to its command when the setting changes: the mode the
// listener had recorded and the mode read now. Both are NoIntersectionEdges until set.
#pragma once

#include "notifications/QARPrtNotification.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"

class QARPrtFilterToolbarNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtFilterToolbarNotification)
 public:
  using BrepMode = QARPrtUserFilterToolbarListener::BrepMode;

  QARPrtFilterToolbarNotification();
  QARPrtFilterToolbarNotification(const QARPrtFilterToolbarNotification& other);
  QARPrtFilterToolbarNotification& operator=(const QARPrtFilterToolbarNotification& other);
  ~QARPrtFilterToolbarNotification() override;

  BrepMode GetOldMode() const;
  BrepMode GetNewMode() const;
  void SetOldMode(const BrepMode& mode);
  void SetNewMode(const BrepMode& mode);

 private:
  BrepMode oldMode_;
  BrepMode newMode_;
};
