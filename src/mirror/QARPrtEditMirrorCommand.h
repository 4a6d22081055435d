// QARPrtEditMirrorCommand: the edit command of the older mirror: it runs the older mirror's
// definition command on the mirror in its one state.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtEditMirrorCommand : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditMirrorCommand)
 public:
  explicit QARPrtEditMirrorCommand(const QARISpecObject_var& mirror);
  QARPrtEditMirrorCommand(const QARPrtEditMirrorCommand&) = delete;
  QARPrtEditMirrorCommand& operator=(const QARPrtEditMirrorCommand&) = delete;

  const char* GetResourceFilename(int level) const override;
};
