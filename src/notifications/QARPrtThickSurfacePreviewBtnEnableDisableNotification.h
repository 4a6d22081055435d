// Sent by the thick-surface sub-element panel, through the thick-surface panel, to ask the command to
// make its Preview button sensitive (eEnable) or insensitive (eDisable).
#pragma once

#include "notifications/QARPrtNotification.h"

class QARPrtThickSurfacePreviewBtnEnableDisableNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtThickSurfacePreviewBtnEnableDisableNotification)
 public:
  enum eEnableOrDisable : int { eEnable = 0, eDisable = 1 };

  explicit QARPrtThickSurfacePreviewBtnEnableDisableNotification(eEnableOrDisable type);
  QARPrtThickSurfacePreviewBtnEnableDisableNotification(
      const QARPrtThickSurfacePreviewBtnEnableDisableNotification& other);
  QARPrtThickSurfacePreviewBtnEnableDisableNotification& operator=(
      const QARPrtThickSurfacePreviewBtnEnableDisableNotification& other);
  ~QARPrtThickSurfacePreviewBtnEnableDisableNotification() override;

  eEnableOrDisable GetType() const;

 private:
  eEnableOrDisable type_;
};
