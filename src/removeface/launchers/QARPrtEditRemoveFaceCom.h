// QARPrtEditRemoveFaceCom: the edit launcher of an existing remove-face feature: the remove-face
// definition command runs on it; a cancel gives the feature back.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtEditRemoveFaceCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditRemoveFaceCom)
 public:
  explicit QARPrtEditRemoveFaceCom(QARISpecObject_var feature);
  ~QARPrtEditRemoveFaceCom() override = default;

  const char* GetResourceFilename(int index) const override;
};
