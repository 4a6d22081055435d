// QARPrtSweepEditComp: the in-place edit components of ribs and slots (late type "Sweep"): the
// sketches of the profile, in profile order, then the centre curve when it is a sketch.
#pragma once

#include "qar/editextensions.h"

class QARPrtSweepEditComp : public QARIEditComponent {
  QAR_DECLARE_CLASS(QARPrtSweepEditComp)
 public:
  QARPrtSweepEditComp() = default;
  ~QARPrtSweepEditComp() override = default;

  QARListValQARBaseUnknown_var* GetComponents() override;
};
