// The hole definition command edits the hole's positioning sketch: the handles and the selectors'
// 3D indicators give way while the sketcher runs and come back after it.
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/sketch.h"

bool QARPrtModifyHoleCom::EditSketchPosition(void*) {
  Agent(RunSketch)->InitializeAcquisition();
  return true;
}

bool QARPrtModifyHoleCom::RunInEditSketch(void*) {
  DesactivateAgents();
  if (widget_) widget_->ManageVisibilityIndicator(0);
  QARIPrtHole_var modeler(hole_.get());
  QARISpecObject_var sketch = modeler ? modeler->GetPositioningSketch() : QARISpecObject_var();
  if (sketch) editSketchAgent_->StartEdition(sketch.get());
  return true;
}

bool QARPrtModifyHoleCom::RunOutEditSketch(void*) {
  editSketchAgent_->InitializeAcquisition();
  if (hole_) ActivateAgents();
  if (widget_) widget_->ManageVisibilityIndicator(1);
  return true;
}

// A hole deleted while its sketch was edited has left its part.
bool QARPrtModifyHoleCom::CondCancel(void*) { return !hole_ || !QARSpecObject::From(hole_.get())->GetFatherObject(); }
