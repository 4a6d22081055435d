// QARPrtEditTrimCom: the edit command of an existing trim or remove lump: the trim definition
// command runs on it in "ModifState" (the base's graph); a cancel gives the feature back. The trim
// edit extension and the boolean replace command make it.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtModifyTrimCom;

class QARPrtEditTrimCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditTrimCom)
 public:
  // context 4 for a volume trim, 0 otherwise (the definition command finds a remove lump itself).
  QARPrtEditTrimCom(const QARISpecObject_var& feature, int context);
  ~QARPrtEditTrimCom() override = default;
  QARPrtEditTrimCom(const QARPrtEditTrimCom&) = delete;
  QARPrtEditTrimCom& operator=(const QARPrtEditTrimCom&) = delete;

  const char* GetResourceFilename(int index) const override;

  QARPrtModifyTrimCom* GetDefinitionCommand() const { return definition_; }

 private:
  QARPrtEditTrimCom(const QARISpecObject_var& feature, QARPrtModifyTrimCom* definition);

  QARPrtModifyTrimCom* definition_;  // held by the base
};
