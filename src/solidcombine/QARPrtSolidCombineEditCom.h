// QARPrtSolidCombineEditCom: the edit command of an existing solid combine, started by its edit
// extension: the solid combine definition command on it; a cancel gives the feature back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtSolidCombineEditCom : public QARPrtOwningEditCom {
  QAR_DECLARE_CLASS(QARPrtSolidCombineEditCom)
 public:
  explicit QARPrtSolidCombineEditCom(QARISpecObject_var feature);
  ~QARPrtSolidCombineEditCom() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};
