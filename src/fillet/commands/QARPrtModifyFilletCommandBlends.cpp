// The constant-radius edge fillet definition command's blends: the blend field, the setback value
// entered, a vertex picked for a blend, and the journal lines that let a replay make the same
// blends.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"

namespace {

constexpr int kMostBlendsWithoutCornerUi = 4;

}  // namespace

bool QARPrtModifyFilletCommand::ActSelectBlend(void*) {
  blendPanelAgent_->InitializeAcquisition();
  if (!prt_create_by_vertex) inBlendSelection_ = 0;
  SetLimitingActivity(0);
  return true;
}

bool QARPrtModifyFilletCommand::ActBlend(void*) {
  SetLimitingActivity(0);
  blendEditAgent_->InitializeAcquisition();
  UnsetBlendPanel();
  if (!prt_blend_corner_ui) RemoveBlend(this);
  QARIEdgeFillet_var edge(GetFillet().get());
  QARBaseUnknown_var part = GetFillet() ? GetFillet()->GetFeatContainer() : nullptr;
  if (edge && !RefuseBlendsOnFaces()) {
    double value = filletPanel_ ? filletPanel_->GetSetbackValue() : 0.0;
    try {
      if (SUCCEEDED(edge->SetSetBackValue(value))) JournalSetBackValue(value);
    } catch (QARError* error) {
      ManageError(error);
    }
    if (edge->GetBlendCount() > kMostBlendsWithoutCornerUi && !prt_blend_corner_ui) {
      RemoveBlend(this);
      ManageError(new QARPrtFilletInputError(0x20023, "PrtFilletInp23", "QARPrtErrorMsg"));
    } else {
      if (prt_blend_corner_ui) ActCreateDimensions(part);
      ComputeBlend(1);
      FillBlendPanel();
      if (edge->GetBlendCount() > 0) ManagePREVIEWSensitivity(1);
    }
  }
  if (!prt_blend_corner_ui) ActCreateDimensions(part);
  if (filletPanel_) {
    filletPanel_->ClearBlendSelection();
    if (prt_blend_corner_ui) filletPanel_->UpdateBlendList();
  }
  return true;
}

// A blend sets back along edges: a face among the objects has none to set back along, so the
// fillet takes no blend rather than keep one the user was told failed.
bool QARPrtModifyFilletCommand::RefuseBlendsOnFaces() {
  QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var objects = edge ? edge->GetEdges() : QARListValQARISpecObject_var();
  bool face = false;
  for (int i = 1; i <= objects.Size() && !face; ++i) face = IsFace(objects[i]);
  if (!face) return false;
  RemoveBlend(this);
  ManageError(new QARPrtFilletInputError(0x20024, "PrtFilletInp24", "QARPrtErrorMsg"));
  return true;
}

bool QARPrtModifyFilletCommand::CreateBlend(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  bool done = false;
  try {
    if (!IsInFunctionalContext() || SUCCEEDED(SetSupportForVertexBlend())) {
      // The edges the vertex brought are journaled as picks of them would be.
      Journal("AddObjectToFillet", AddEdgesFromVertex());
      SetLimitingActivity(0);
      if (edge && filletPanel_) {
        const int propagation = filletPanel_->GetCurrentPropagation();
        edge->SetPropagation(propagation);
        SetPropagation(propagation);
        if (prt_create_by_vertex && inBlendSelection_ == 0)
          ActCreateDimensions(GetFillet()->GetFeatContainer());
        else
          ManageBlend();
        PropagateFillet();
      }
      inBlendSelection_ = 0;
      done = true;
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  if (vertexBlendAgent_) vertexBlendAgent_->InitializeAcquisition();
  return done;
}
