// QARPrtAutoFilletEdit: the edit extension of automatic fillets (late type "AutoFillet"): the
// definition command on the automatic fillet, in the context its mode was made in.
#pragma once

#include "qar/editextensions.h"

class QARPrtAutoFilletEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtAutoFilletEdit)
 public:
  // No command for a mode other than solid (0) or surfacic (1).
  QARCommand* Activate(QARPathElement* path) override;
};
