// The hole's bottom handle: its placement, its drag and the events it follows.
#include "hole/QARPrtHoleBottomAgent.h"

#include <cmath>

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtHoleBottomAgent, QARAuiTranslator, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

QARPrtHoleBottomAgent::QARPrtHoleBottomAgent(QARCommand* father) : QARAuiTranslator("BottomAgent", 1.0, father) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(0, 0);
  SetRulersVisibility(1);
  SetRulersDeltaMode(0);
  SetRulerSnapMode(1);
}

QARPrtHoleBottomAgent::~QARPrtHoleBottomAgent() { callbacks_.RemoveAll(); }

void QARPrtHoleBottomAgent::SetHole(QARINewHole* hole) {
  callbacks_.RemoveAll();
  hole_ = QARINewHole_var(hole);
  limit_ = QARIHoleLimit_var(hole ? hole->GetLimit() : QARISpecObject_var());
  if (hole_) RefreshFromHole();
}

void QARPrtHoleBottomAgent::SetVisibility(int visible, int refresh) {
  if (visible == 1 && hole_) {
    callbacks_.Add(0, hole_.get(), QARPrtModifyAfterNotification::ClassName(), [this] { RefreshFromHole(); });
    callbacks_.Add(1, limit_.get(), QARPrtModifyAfterNotification::ClassName(), [this] { RefreshFromHole(); });
  } else {
    callbacks_.RemoveAll();
  }
  QARAuiTranslator::SetVisibility(visible, refresh);
}

double QARPrtHoleBottomAgent::CounterOffset() const {
  if (!hole_ || hole_->GetAnchorMode() != 1) return 0.0;
  QARIQvoParm_var depth;
  if (QARICounterBoredHole_var bored{hole_.get()}) depth = bored->GetDepth();
  if (QARICounterDrilledHole_var drilled{hole_.get()}) depth = drilled->GetDepth();
  return depth ? depth->GetRealValue() : 0.0;
}

void QARPrtHoleBottomAgent::PlaceOnHole() {
  if (!hole_) {
    QARAuiTranslator::SetVisibility(0, 0);
    return;
  }
  QARMathPoint origin;
  QARMathVector direction;
  hole_->GetOrigin(origin, direction);
  SetOrigin(origin);
  SetTranslationDirection(QARMathDirection(direction));
  SetAbsDistance(limit_ ? limit_->GetLengthValue() - CounterOffset() : 0.0);
}

void QARPrtHoleBottomAgent::RefreshFromHole() {
  PlaceOnHole();
  if (limit_ && limit_->GetLimitType() != 0)
    Freeze(0);
  else
    UnFreeze(0);
  RefreshRep();
}

void QARPrtHoleBottomAgent::StartDrag() {
  if (!limit_) return;
  depthChanged_ = limit_->GetLimitType() == 0 ? 1 : 0;
  lastDepth_ = limit_->GetLengthValue();
}

// The handle stands at the depth less the counter offset: the depth written adds it back, so that a
// drag continues from where the hole is instead of jumping by the counter's depth.
void QARPrtHoleBottomAgent::DragStep() {
  QARIQvoParm_var length = limit_ ? limit_->GetLength() : QARIQvoParm_var();
  if (!length || length->IsReadOnly() == QARQvo::True) return;
  if (depthChanged_) {
    const double depth = GetDistance() + CounterOffset();
    if (std::abs(lastDepth_ - depth) > 0) {
      lastDepth_ = depth;
      // The depth's own change event asks the command for the preview: one update per step.
      length->Valuate(depth);
    }
  }
  PlaceOnHole();
}

void QARPrtHoleBottomAgent::EndMove() {
  Prehighlight(0, 0);
  if (depthChanged_ && hole_) {
    QARHandle<QARPrtModifyManipNotification> event =
        QARHandle<QARPrtModifyManipNotification>::Adopt(new QARPrtModifyManipNotification(hole_.get()));
    if (QARIModelEvents_var events{hole_.get()}) events->Dispatch(event.get());
  }
  depthChanged_ = 0;
}

void QARPrtHoleBottomAgent::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::ManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndManipulateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginDragCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtHoleBottomAgent::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndDragCB(cmd, notification, data);
}
