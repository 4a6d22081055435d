// QARPrtInsertVolumeInNewBodyCom: moves the one selected volume feature into a new body added to
// the part as a volume.
#pragma once

#include <vector>

#include "qar/features/part.h"
#include "qar/mmui.h"

class QARPathElementAgent;

class QARPrtInsertVolumeInNewBodyCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtInsertVolumeInNewBodyCom)
 public:
  QARPrtInsertVolumeInNewBodyCom();
  ~QARPrtInsertVolumeInNewBodyCom() override;
  QARStatusChangeRC Activate(QARCommand* from, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* from, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

 private:
  // Holds when the user, asked because new bodies get no hybrid set, keeps the part as it is.
  bool CondKeepWithoutHybridSet(void* data);
  // Exactly one selected path, holding a volume feature; a refusal ends the command.
  bool CondVolume(void* data);
  bool CondRefused(void* data);
  bool ActVolume(void* data);
  void ReleaseAgent();

  QARPathElementAgent* agent_;
  std::vector<QARHandle<QARPathElement>> selection_;
  QARISpecObject_var part_;
  bool refused_ = false;
};
