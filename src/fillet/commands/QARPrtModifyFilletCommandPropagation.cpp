// The constant-radius edge fillet definition command's propagation: the choice of the panel
// written and journaled, the objects that the intersection mode takes or leaves, and the
// toolbar's intersect-edge mode that the propagation follows.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"

namespace {

constexpr const char* kMessages = "QARPrtModifyFilletCommand";
// PickedEdgesFor, IntersectionEdgeOfPick and the field's pick action write this same propagation
// as a plain 8, so the values must change together.
constexpr int kIntersection = 8;

}  // namespace

// Runs for a choice in the panel and, through OnIntersectEdgeSettingsChange, for a toolbar change.
// An error ends only the propagation change itself: the clean-up, the objects field and the
// dimensions after the try block are still brought up to date.
bool QARPrtModifyFilletCommand::ActPropagation(void*) {
  propagationModeAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  try {
    if (edge && filletPanel_) {
      // Read before SetPropagation overwrites it, since both cases below depend on the change.
      // With objects held, going from 8 to 0 empties the fillet; going from 0 to 1 takes initial
      // edges if prt_blend_corner is set; 1 to 1 does neither.
      const int old = edge->GetPropagation();
      const int chosen = filletPanel_->GetCurrentPropagation();
      edge->SetPropagation(chosen);
      SetPropagation(chosen);
      // Shape and volume designs pick intersection edges through the toolbar's filter instead.
      // (No line of the part's propagation lists gives the intersection mode itself: it is only
      // left here.)
      if (IsInPartContext() || IsInFunctionalContext()) {
        if (chosen == 1 && old != 1 && prt_blend_corner) {
          TakeInitialEdges(old);
        } else if (chosen == 0 && old == kIntersection && edge->GetEdges().Size() > 0) {
          LeaveIntersection("TangencyPropagation");
        }
      }
    }
  } catch (QARError* error) {
    error->Release();
  }
  RemoveUnusefulBrep();
  RefreshObjectsField();
  ActCreateDimensions(GetFillet() ? GetFillet()->GetFeatContainer() : nullptr);
  return true;
}

// CreateInitEdges sorts the held objects into edges to add and objects they replace. If it names
// some to replace, only those leave; if it names none and the fillet comes from propagation 8, all
// of them leave with a warning.
void QARPrtModifyFilletCommand::TakeInitialEdges(int old) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARListValQARISpecObject_var initialEdges;
  QARListValQARISpecObject_var replaced;
  QARIREdge_var last;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  CreateInitEdges(objects, &initialEdges, &replaced, last);
  if (replaced.Size() > 0)
    RemoveFilletElts(replaced);
  else if (old == kIntersection && objects.Size() > 0)
    LeaveIntersection("InterToMinPropagation");
  // A functional fillet takes its support from the edge its chains start from.
  if (QARISpecObject_var support; last) ActObjectInFunctionalContext(QARIBRepAccess_var(last.get()), support);
  // Added only after the removals, because LeaveIntersection withdraws everything the fillet holds
  // at that moment and would take these edges too.
  if (initialEdges.Size() > 0) {
    edge->AddEdges(initialEdges);
    Journal("AddObjectToFillet", initialEdges);
  }
}

// The warning's answer is not tested, so the objects and then the limiting elements leave in any
// case.
void QARPrtModifyFilletCommand::LeaveIntersection(const char* warning) {
  QARIEdgeFillet_var edge(GetFillet().get());
  ManageWarningOK(kMessages, warning);
  RemoveFilletElts(edge->GetEdges());
  const QARListValQARISpecObject_var limiting = LimitingElements();
  if (limiting.Size() > 0) RemovePartingElements(limiting);
}

// Only journals; the caller writes the value to the fillet with the edge's own SetPropagation.
void QARPrtModifyFilletCommand::SetPropagation(int propagation) { JournalEdgePropagation(propagation); }

bool QARPrtModifyFilletCommand::OnIntersectEdgeSettingsChange(void*) {
  using Listener = QARPrtUserFilterToolbarListener;
  const int mode = TakeToolbarMode();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || !filletPanel_) return true;
  bool sensitive = true;
  filletPanel_->SetPropagComboSensitivity(sensitive);
  filletPanel_->UpdateComboCurrentPropagation(GetPropagModeType());
  const int current = edge->GetPropagation();
  int wanted = ToolbarPropagation(mode, current);
  // The panel must show the wanted propagation before any object is removed, as RemoveFilletElts
  // writes the panel's choice back to the fillet.
  if (wanted != current) {
    edge->SetPropagation(wanted);
    filletPanel_->SetComboCurrentPropagation(wanted);
  }
  if (mode != Listener::NoIntersectionEdges) {
    sensitive = false;
    filletPanel_->SetPropagComboSensitivity(sensitive);
  }
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  if (objects.Size() > 0) {
    ManageWarningOK(kMessages, "FilletPropagation");
    RemoveFilletElts(objects);
  }
  return ActPropagation(nullptr);
}

// Changes the panel alone, not the fillet: intersection edges show 8, another intersection mode
// shows 0, and both lock the list.
void QARPrtModifyFilletCommand::UpdatePanelWithToolbar() {
  using Listener = QARPrtUserFilterToolbarListener;
  if (!filletPanel_) return;
  const Listener::BrepMode mode =
      userFilterListener_ ? userFilterListener_->GetIntersectionMode() : Listener::NoIntersectionEdges;
  bool sensitive = true;
  filletPanel_->SetPropagComboSensitivity(sensitive);
  if (mode == Listener::NoIntersectionEdges) return;
  int propagation = mode == Listener::IntersectionEdges ? kIntersection : 0;
  filletPanel_->SetComboCurrentPropagation(propagation);
  sensitive = false;
  filletPanel_->SetPropagComboSensitivity(sensitive);
}
