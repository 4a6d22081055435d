// QARPrtInsertInNewBodyCom: moves the selected features, in tree order, out of their body into a
// new body that is assembled into the part, with the features that must go along; refusals are
// messages, and a creation stopped short is undone at the end of the command.
#pragma once

#include <vector>

#include "qar/features/part.h"
#include "qar/mmui.h"

class QARPathElementAgent;

class QARPrtInsertInNewBodyCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtInsertInNewBodyCom)
 public:
  QARPrtInsertInNewBodyCom();
  ~QARPrtInsertInNewBodyCom() override;
  QARStatusChangeRC Activate(QARCommand* from, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* from, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

 private:
  // Every selected path holds a feature of a body; a refusal ends the command.
  bool CondInsert(void* data);
  bool CondRefused(void* data);
  bool ActInsert(void* data);

  // The selected features, in tree order (equal positions in selection order); empty when one
  // has no father.
  QARListValQARISpecObject_var OrderedFeatures() const;
  // The message that keeps first from leading a new body, or null.
  const char* FirstFeatureRefusal(const QARISpecObject_var& first) const;
  // The features that go, first included; false when the user refused one of them.
  bool FeaturesToMove(const QARListValQARISpecObject_var& ordered, QARListValQARISpecObject_var& toMove) const;
  // The features the feature library lets go of toMove; false on an update cycle or a host error.
  bool CheckedFeatures(const QARListValQARISpecObject_var& toMove, QARListValQARISpecObject_var& finalList) const;
  bool CreateNewBody(const QARListValQARISpecObject_var& finalList);
  void ReleaseAgent();

  QARPathElementAgent* agent_;
  std::vector<QARHandle<QARPathElement>> selection_;
  QARISpecObject_var part_;
  bool undoAtEnd_ = false;
  bool refused_ = false;
};
