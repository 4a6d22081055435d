// Sent by a pattern-instance handle when a click turns its instance inactive. It carries that
// handle, which it only points to: it neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARPrtSingleSite;

class QARPrtDesactivateSiteNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtDesactivateSiteNotification)
 public:
  explicit QARPrtDesactivateSiteNotification(QARPrtSingleSite* site);
  QARPrtDesactivateSiteNotification(const QARPrtDesactivateSiteNotification& other);
  QARPrtDesactivateSiteNotification& operator=(const QARPrtDesactivateSiteNotification& other);
  ~QARPrtDesactivateSiteNotification() override;

  QARPrtSingleSite* GetSingleSite() const;

 private:
  QARPrtSingleSite* site_;
};
