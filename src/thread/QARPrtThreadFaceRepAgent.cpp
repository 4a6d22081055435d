// The edges of the thread's threaded faces.
#include "thread/QARPrtThreadFaceRepAgent.h"

#include "qar/features/thread.h"
#include "qar/visualization.h"
#include "threading/ThreadEdgeReps.h"

// Builds the threaded faces' edges in three steps, from preview body to preview result to faces
// body, once for each RequestRebuild.
QARPrtThreadFaceRepAgent::QARPrtThreadFaceRepAgent()
    : QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle(0), QAR3DManipulator::ManipulationStyle(0),
                        "QARPrtObjectAgent") {}

QARPrtThreadFaceRepAgent::~QARPrtThreadFaceRepAgent() {
  ClearTemporaryBody();
  feature_ = nullptr;
  rebuild_ = 0;
}

void QARPrtThreadFaceRepAgent::ClearTemporaryBody() {
  if (!body_) return;
  if (QARILifeCycleObject_var life{body_.get()}) life->remove();
  body_ = nullptr;
}

QAR3DRep* QARPrtThreadFaceRepAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  if (rebuild_ == 0) return bag;
  // Cleared before the work, so a failed build is not tried again until the next request.
  rebuild_ = 0;
  QARIPrtThread_var thread(feature_);
  if (!thread) return bag;
  QARBody_var preview, result, faces;
  if (FAILED(thread->GetPreviewBody(preview)) || !preview) return bag;
  if (FAILED(thread->GetPreviewResultBody(preview.get(), result)) || !result) return bag;
  if (FAILED(thread->GetThreadedFacesBody(result.get(), faces)) || !faces) return bag;
  // The body built before this one leaves the part with it.
  ClearTemporaryBody();
  body_ = faces;
  AddThreadEdgeReps(bag, *body_, {2, 247, 4});
  return bag;
}
