// Sent by the thick-surface panel to its command when its sub-element panel has been opened (eOpened)
// or closed (eClosed).
#pragma once

#include "notifications/QARPrtNotification.h"

class QARPrtThickSurfaceSubElemPanelOpenCloseNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtThickSurfaceSubElemPanelOpenCloseNotification)
 public:
  enum eOpenOrClose : int { eOpened = 0, eClosed = 1 };

  explicit QARPrtThickSurfaceSubElemPanelOpenCloseNotification(eOpenOrClose type);
  QARPrtThickSurfaceSubElemPanelOpenCloseNotification(const QARPrtThickSurfaceSubElemPanelOpenCloseNotification& other);
  QARPrtThickSurfaceSubElemPanelOpenCloseNotification& operator=(
      const QARPrtThickSurfaceSubElemPanelOpenCloseNotification& other);
  ~QARPrtThickSurfaceSubElemPanelOpenCloseNotification() override;

  eOpenOrClose GetType() const;

 private:
  eOpenOrClose type_;
};
