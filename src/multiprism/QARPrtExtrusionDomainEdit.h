// QARPrtExtrusionDomainEdit: the edit extension of a multi-prism's domains (late type
// "ExtrusionDomain"): editing a domain edits the whole multi-pad or multi-pocket that owns it.
#pragma once

#include "qar/editextensions.h"

class QARPrtExtrusionDomainEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtExtrusionDomainEdit)
 public:
  // The edit command of the domain's feature; null for a domain that no feature owns.
  QARCommand* Activate(QARPathElement* path) override;
};
