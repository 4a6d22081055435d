// QARPrtPatternEditComp: the edit-component extension of the three pattern kinds (late types
// "RectPattern", "CircPattern", "UserPattern"): a pattern has no component to edit in place.
#pragma once

#include "qar/editextensions.h"

class QARPrtPatternEditComp : public QARIEditComponent {
  QAR_DECLARE_CLASS(QARPrtPatternEditComp)
 public:
  QARPrtPatternEditComp() = default;
  ~QARPrtPatternEditComp() override = default;

  // Answers 0: no list, for every pattern.
  QARListValQARBaseUnknown_var* GetComponents() override { return nullptr; }
};
