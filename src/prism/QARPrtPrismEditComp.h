// QARPrtPrismEditComp: the in-place edit components of pads and pockets (late type "Prism"): the
// sketches of the prism's profile, in profile order.
#pragma once

#include "qar/editextensions.h"

class QARPrtPrismEditComp : public QARIEditComponent {
  QAR_DECLARE_CLASS(QARPrtPrismEditComp)
 public:
  QARPrtPrismEditComp() = default;
  ~QARPrtPrismEditComp() override = default;

  QARListValQARBaseUnknown_var* GetComponents() override;
};
