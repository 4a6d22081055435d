// QARPrtStiffenerEditComp: the in-place edit components of stiffeners (late type "Stiffener"): the
// sketches of the profile, in profile order.
#pragma once

#include "qar/editextensions.h"

class QARPrtStiffenerEditComp : public QARIEditComponent {
  QAR_DECLARE_CLASS(QARPrtStiffenerEditComp)
 public:
  QARPrtStiffenerEditComp() = default;
  ~QARPrtStiffenerEditComp() override = default;

  QARListValQARBaseUnknown_var* GetComponents() override;
};
