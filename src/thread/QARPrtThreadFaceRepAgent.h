// QARPrtThreadFaceRepAgent: the edges of the threaded faces of the thread being defined, drawn
// from a temporary body the thread computes for the preview. The command asks for each build,
// shows and hides it and has it clear its body; a body it holds goes out of the part when it is
// cleared, rebuilt or destroyed, so that no preview body is left behind.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/brep.h"
#include "qar/features/spec.h"

class QARPrtThreadFaceRepAgent : public QARPrtObjectAgent {
 public:
  QARPrtThreadFaceRepAgent();
  ~QARPrtThreadFaceRepAgent() override;

  QAR3DRep* BuildSpec3DRep() override;
  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }
  void RequestRebuild() { rebuild_ = 1; }
  void ClearTemporaryBody();
  QARBody* GetTemporaryBody() const { return body_.get(); }

 private:
  QARISpecObject_var feature_;
  QARBody_var body_;
  int rebuild_ = 0;
};
