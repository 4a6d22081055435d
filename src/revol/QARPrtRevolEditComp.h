// QARPrtRevolEditComp: the in-place edit components of shafts and grooves (late type "Revol"):
// the sketches of the revolution's profile, in profile order.
#pragma once

#include "qar/editextensions.h"

class QARPrtRevolEditComp : public QARIEditComponent {
  QAR_DECLARE_CLASS(QARPrtRevolEditComp)
 public:
  QARPrtRevolEditComp() = default;
  ~QARPrtRevolEditComp() override = default;

  QARListValQARBaseUnknown_var* GetComponents() override;
};
