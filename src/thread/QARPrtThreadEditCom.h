// QARPrtThreadEditCom: the edit command of an existing thread, started by its edit extension: the
// thread definition command on it; a cancel gives the thread back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtModifyThreadCom;

class QARPrtThreadEditCom : public QARPrtOwningEditCom {
  QAR_DECLARE_CLASS(QARPrtThreadEditCom)
 public:
  explicit QARPrtThreadEditCom(QARISpecObject_var feature);
  // For other libraries: the definition command given runs on the feature.
  QARPrtThreadEditCom(QARISpecObject_var feature, QARPrtModifyThreadCom* definition);
  ~QARPrtThreadEditCom() override = default;

  const char* GetResourceFilename(int level) const override;
};
