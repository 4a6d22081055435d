// Asks the variable-radius fillet command to switch its fillet to another variation type:
// 0 constant, 1 variable, 2 constant by pieces.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARPrtChangeFilletVariationNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtChangeFilletVariationNotification)
 public:
  explicit QARPrtChangeFilletVariationNotification(const int& type);
  QARPrtChangeFilletVariationNotification(const QARPrtChangeFilletVariationNotification& other);
  QARPrtChangeFilletVariationNotification& operator=(const QARPrtChangeFilletVariationNotification& other);
  ~QARPrtChangeFilletVariationNotification() override;

  int GetType() const;

 private:
  int type_;
};
