// The hole definition command and the hole's positioning sketch: its edition from the panel (the
// handles and the selectors' 3D indicators give way while the sketcher runs), its update after an
// edition, its grid, the sketch and its plane shown for the time of the sketcher, and the
// command-time graphic properties of the hole's inputs.
#include "framework/commands/ElementHiding.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/sketch.h"

namespace {

// Older holes do not lie on a plane of their own.
constexpr int kHolePlaneLevel = 4;

bool HasHolePlane(QARINewHole* hole) {
  QARISpecObject_var spec(hole);
  const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(spec.get()));
  return configuration && configuration->GetModificationLevel("ModifHoleRelimit") >= kHolePlaneLevel;
}

}  // namespace

bool QARPrtModifyHoleCom::EditSketchPosition(void*) {
  sketchEdit_ = 1;
  Agent(RunSketch)->InitializeAcquisition();
  return true;
}

bool QARPrtModifyHoleCom::RunInEditSketch(void*) {
  DesactivateAgents();
  if (widget_) widget_->ManageVisibilityIndicator(0);
  editSketchAgent_->StartEditionFromProvider();
  return true;
}

bool QARPrtModifyHoleCom::RunOutEditSketch(void*) {
  if (QARPathElement* edited = editSketchAgent_->GetValue())
    if (QARCSO* selection = GetCSO()) selection->RemoveElement(edited, 1);
  editSketchAgent_->InitializeAcquisition();
  ActivateAgents();
  if (widget_) widget_->ManageVisibilityIndicator(1);
  return true;
}

// A hole deleted while its sketch was edited has left its part.
bool QARPrtModifyHoleCom::CondCancel(void*) { return !hole_ || !QARSpecObject::From(hole_.get())->GetFatherObject(); }

QARPathElement* QARPrtModifyHoleCom::EditSketchMethod(const char*) {
  QARIPrtHole_var modeler(hole_.get());
  QARISpecObject_var sketch = modeler ? modeler->GetPositioningSketch() : QARISpecObject_var();
  return sketch ? QARSktEditorToolbox::BuildPath(sketch) : nullptr;
}

void QARPrtModifyHoleCom::InitializeSketchCommand() {
  if (panel_) editSketchAgent_->SetPanel(panel_);
  editSketchAgent_->SetElementProvider(this,
                                       static_cast<QAREditElementProvider>(&QARPrtModifyHoleCom::EditSketchMethod));
  InitializeSketchListCommand(editSketchAgent_);
}

void QARPrtModifyHoleCom::UpdatePositionSketch() {
  QARIPrtHole_var modeler(hole_.get());
  QARISpecObject_var sketch = modeler ? modeler->GetPositioningSketch() : QARISpecObject_var();
  if (sketch && !sketch->IsUpToDate()) sketch->Update();
}

void QARPrtModifyHoleCom::ManageHolePlaneAndSketchVisibility(int show) {
  if (show != 0 && show != 1) return;
  QARIPrtHole_var modeler(hole_.get());
  if (!modeler) return;
  const QARISpecObject_var elements[] = {modeler->GetPositioningSketch(),
                                         HasHolePlane(hole_.get()) ? modeler->GetHolePlane() : QARISpecObject_var()};
  for (int i = 0; i < 2; ++i) {
    const QARISpecObject_var& element = elements[i];
    QARIGraphicProperties_var properties(element);
    QARShowAttr state = QARShow;
    if (!properties || !QARIMMNotifier_var(element) || FAILED(properties->GetShowAttr(state))) continue;
    const unsigned char mine = 1U << i;
    // Only what the command showed is hidden again: what the user showed, the user keeps.
    if (show == 1 && state != QARShow) {
      SetHidden(element.get(), false, HidingAnnouncement::ShowAttribute);
      holePlaneShown_ |= mine;
    } else if (show == 0 && state == QARShow && (holePlaneShown_ & mine)) {
      SetHidden(element.get(), true, HidingAnnouncement::ShowAttribute);
      holePlaneShown_ &= static_cast<unsigned char>(~mine);
    }
  }
}

void QARPrtModifyHoleCom::_SetDisplayGrid(bool show) {
  if (!graphBuilt_ || !hole_) return;
  QARIPrtHole_var modeler(hole_.get());
  QARISketchUI3DVisu_var grid(modeler ? modeler->GetPositioningSketch() : QARISpecObject_var());
  if (!grid) return;
  const auto path = QARHandle<QARPathElement>::Adopt(GetWorkingPath());
  QARBaseUnknown* product = path ? path->FindElement(QARIProduct::ClassId()) : nullptr;
  if (!product) {
    grid->SetGridDisplay(show ? 1 : 0, 0, nullptr);
    return;
  }
  // A part placed in an assembly shows its grid where the product puts it.
  QARIMovable_var movable(product);
  QARMathTransformation position;
  if (movable && SUCCEEDED(movable->GetPosition(position))) grid->SetGridDisplay(show ? 1 : 0, 0, &position);
}

void QARPrtModifyHoleCom::SetVisibilityOfInputs(const int& mode) {
  if (!hole_) return;
  QARISpecObject_var direction = hole_->GetDirectionElement();
  SetGraphicProperties(direction, mode);
  QARIHoleLimit_var limit(hole_->GetLimit());
  QARISpecObject_var limiting = limit ? limit->GetLimitingElement() : QARISpecObject_var();
  SetGraphicProperties(limiting, mode);
  QARISpecObject_var bottom = hole_->GetThreadBottomElement();
  SetGraphicProperties(bottom, mode);
}
