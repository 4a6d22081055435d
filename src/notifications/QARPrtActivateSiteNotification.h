// Sent by a pattern-instance handle when a click turns its instance active. It carries that
// handle, which it only points to: it neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARPrtSingleSite;

class QARPrtActivateSiteNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtActivateSiteNotification)
 public:
  explicit QARPrtActivateSiteNotification(QARPrtSingleSite* site);
  QARPrtActivateSiteNotification(const QARPrtActivateSiteNotification& other);
  QARPrtActivateSiteNotification& operator=(const QARPrtActivateSiteNotification& other);
  ~QARPrtActivateSiteNotification() override;

  QARPrtSingleSite* GetSingleSite() const;

 private:
  QARPrtSingleSite* site_;
};
