// The chamfer definition command's corners: a picked vertex brings the edges that meet there
// (and, in the corner field, a corner with its setbacks); the setbacks are edited in the panel's
// setback editor or in the corner setback command, and never reach beyond their edge.
#include <algorithm>
#include <cmath>

#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/services/FilletEdgeLength.h"
#include "fillet/services/FilletElementCells.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"

namespace {

constexpr int kCornerEdges = 3;

QARVertex* PickedVertex(QARBaseUnknown* picked) {
  QARIBRepAccess_var access(picked);
  return access ? dynamic_cast<QARVertex*>(access->GetCell()) : nullptr;
}

// The edges of body that start or end at vertex.
std::vector<QAREdge*> EdgesAt(QARBody* body, const QARVertex* vertex) {
  std::vector<QAREdge*> edges;
  QARListPtrQARCell cells;
  if (body) body->GetCells(1, cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (auto* edge = dynamic_cast<QAREdge*>(cells[i]);
        edge && (edge->GetStartVertex() == vertex || edge->GetEndVertex() == vertex))
      edges.push_back(edge);
  return edges;
}

}  // namespace

// In the shape context a corner is made only on a vertex of a volume.
bool QARPrtModifyChamferCommand::FilterCornerVertex(QARDialogAgent* agent, void*) {
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* picked = picker ? picker->GetElementValue() : nullptr;
  if (!PickedVertex(picked)) return false;
  if (!IsInShapeContext() || !cornerMode_) return true;
  return FeatureIsVolume(QARIBRepAccess_var(picked)->GetSpecObject().get());
}

// The edges of the picked vertex that the chamfer does not hold yet are added, with their
// journal entries so that a replay adds them too.
bool QARPrtModifyChamferCommand::ActSelectVertex(void*) {
  if (!prt_create_by_vertex || !vertexAgent_) return false;
  try {
    QARPathElement* path = vertexAgent_->GetValue();
    QARBaseUnknown* picked = vertexAgent_->GetElementValue();
    QARIBRepAccess_var access(picked);
    QARVertex* vertex = PickedVertex(picked);
    if (chamfer_ && vertex) {
      QARBody* body = access->GetBody();
      std::vector<QAREdge*> edges = EdgesAt(body, vertex);
      if (cornerMode_ && edges.size() != kCornerEdges)
        (new QARPrtFilletInputError(0x20002, "PrtChamferInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
      if (IsInFunctionalContext()) ResolveVertexFunctionalSupport();
      if ((IsInShapeContext() || IsInVolumeContext()) && !chamfer_->GetSupport() && !edges.empty())
        TakeSupportFrom(QARBRepDecode(access->GetSpecObject().get(), edges.front(), body));
      const bool accepted = IsInFunctionalContext() || AcceptsVertex(access.get(), body, edges);
      if (!accepted) {
        if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
        (new QARPrtFilletInputError(IsInPartContext() ? 0x20034 : 0x20001,
                                    IsInPartContext() ? "PrtFilletInp34" : "PrtChamferInp1", "QARPrtErrorMsg"))
            ->Throw(__FILE__, __LINE__);
      }
      const QARListValQARISpecObject_var added = FeaturizeVertexEdges(access.get(), body, edges);
      QARIFeaturize_var featurizeVertex(access);
      cornerVertex_ = featurizeVertex ? featurizeVertex->Featurize(MfTemporaryBody) : QARISpecObject_var();
      if (added.Size() > 0 && SUCCEEDED(chamfer_->AddElementsToChamfer(added)))
        for (int i = 1; i <= added.Size(); ++i) LogElementEntry("AddElementToChamfer", added[i]);
      QARListValQARISpecObject_var ribbons;
      CreateSingleAxisArrows(ribbons);
      ShowChamferDimensions();
      RefreshArrows();
      UpdateChamferHighlight();
      if (panel_) panel_->UpdateObjectsToChamfer();
      RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  vertexAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyChamferCommand::AcceptsVertex(QARIBRepAccess* access, QARBody* body,
                                               const std::vector<QAREdge*>& edges) {
  if (InGeometricalSet()) return SUCCEEDED(chamfer_->IsOnSupport(access));
  return std::any_of(edges.begin(), edges.end(), [&](QAREdge* edge) {
    QARIBRepAccess_var edgeAccess = QARBRepDecode(access->GetSpecObject().get(), edge, body);
    return edgeAccess && chamfer_->IsAccepted(edgeAccess.get()) != 0;
  });
}

QARListValQARISpecObject_var QARPrtModifyChamferCommand::FeaturizeVertexEdges(QARIBRepAccess* access, QARBody* body,
                                                                              const std::vector<QAREdge*>& edges) {
  const QARListValQARISpecObject_var held = chamfer_->GetElementsToChamfer();
  // The edges are designated where the chamfer reads them: on its support in the shape and
  // volume contexts, on its input body (when that body holds them) otherwise.
  const QARISpecObject_var support =
      IsInShapeContext() || IsInVolumeContext() ? chamfer_->GetSupport() : QARISpecObject_var();
  QARBody_var inputBody;
  if (const QARIShapeInOutAccess_var inOut{chamfer_}; inOut && !support) inputBody = inOut->GetInputBody();
  QARListValQARISpecObject_var added;
  bool notSharp = false;
  for (QAREdge* edge : edges) {
    if (DesignatesCell(held, edge, GoneCell::DesignatesNone)) continue;
    if (!QARIsBrepSharp(edge)) {
      notSharp = true;
      continue;
    }
    QARIBRepAccess_var edgeAccess =
        inputBody ? QARBRepDecode(access->GetSpecObject().get(), edge, inputBody.get()) : QARIBRepAccess_var();
    if (!edgeAccess) edgeAccess = QARBRepDecode(access->GetSpecObject().get(), edge, body);
    QARIFeaturize_var featurize(edgeAccess.get());
    if (QARISpecObject_var element = featurize ? featurize->FeaturizeR(support, MfTemporaryBody) : QARISpecObject_var())
      added.Append(element);
  }
  if (notSharp) ManageWarningOK("QARPrtModifyFilletCommand", "NotASharpEdge");
  return added;
}

HRESULT QARPrtModifyChamferCommand::ResolveVertexFunctionalSupport() {
  QARPathElement* path = vertexAgent_ ? vertexAgent_->GetValue() : nullptr;
  QARBaseUnknown* access = path ? path->FindElement(QARIBRepAccess::ClassId()) : nullptr;
  if (!access) return E_FAIL;
  HRESULT checked = E_FAIL;
  try {
    checked =
        CheckFunctionalFilletInputs(QARISpecObject_var(chamfer_), QARBaseUnknown_var(path), QARBaseUnknown_var(access));
  } catch (QARError*) {
    RemoveFromHighlight(path);
    throw;
  }
  if (FAILED(checked)) return E_FAIL;
  QARISpecObject_var support;
  const HRESULT resolved =
      ResolveFunctionalSupport(QARISpecObject_var(chamfer_), QARBaseUnknown_var(access), QARBaseUnknown_var(), support);
  ApplySupportKind(support);
  return resolved;
}

bool QARPrtModifyChamferCommand::ProcessPreselectedVertices() {
  if (!prt_create_by_vertex) return false;
  try {
    QARCSO* selection = GetCSO();
    for (int i = 1; vertexAgent_ && selection && i <= selection->GetSize(); ++i) {
      QARBaseUnknown* object = selection->GetElement(i);
      if (!object) return true;
      auto* path = dynamic_cast<QARPathElement*>(object);
      if (path && PickedVertex(path->FindElement(QARIBRepAccess::ClassId())) && vertexAgent_->TakePick(path))
        ActSelectVertex(nullptr);
    }
    if (selection) selection->Empty();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyChamferCommand::ActCreateCorner(void*) {
  const bool asked = cornerAgent_ && cornerAgent_->IsOutputSet();
  if (cornerAgent_) cornerAgent_->InitializeAcquisition();
  const double value = panel_ ? panel_->GetSetbackValue() : widget_ ? widget_->GetSetbackValue() : 0.0;
  try {
    if (QARIPrtChamfer_var prt{chamfer_}; prt && cornerVertex_) prt->CreateCorner(cornerVertex_, value);
  } catch (QARError* error) {
    error->Flush();
    ManageWarningOK("QARPrtErrorMsg", "PrtChamferInp3");
  }
  ShowChamferDimensions();
  BindSetbackParameter();
  RefreshCornerList();
  UpdatePanelSensitivity(chamfer_ ? chamfer_->GetMode() : 1);
  if (panel_) {
    panel_->UpdateCornerCtxMenu();
    panel_->UnselectCorners();
    panel_->ClearObjectSelection();
  }
  if (widget_) {
    widget_->UpdateVidCornerCtxMenu();
    widget_->UpdateVidVisuActiveCornerParm();
  }
  cornerMode_ = 1;
  if (asked) ManagePREVIEWSensitivity(1);
  return true;
}

bool QARPrtModifyChamferCommand::ActSelectVertexInCorner(void*) {
  if (!prt_create_by_vertex || !vertexAgent_) return true;
  ActSelectVertex(nullptr);
  ActCreateCorner(nullptr);
  vertexAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyChamferCommand::RefreshCornerList() {
  QARIPrtChamfer_var prt(chamfer_);
  if (panel_ && prt) {
    panel_->RemoveAllCorners();
    const QARListValQARISpecObject_var corners = prt->GetBlends();
    for (int i = 1; i <= corners.Size(); ++i) panel_->SetCorner(corners[i]);
  }
  if (widget_ && prt) {
    widget_->RemoveAllVidCorner();
    const QARListValQARISpecObject_var corners = prt->GetBlends();
    for (int i = 1; i <= corners.Size(); ++i) widget_->SetVidCorner(corners[i]);
  }
  ShowCornerIndicators();
}

// The indicators of the previous corners go first, so that each corner is shown once. Each
// indicator stands on a point made where its corner lies; the point is no feature of the part and
// goes when its indicator does.
void QARPrtModifyChamferCommand::ShowCornerIndicators() {
  RemoveIndicators();
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt) return;
  const QARListValQARISpecObject_var corners = prt->GetBlends();
  for (int i = 1; i <= corners.Size(); ++i) {
    QARIPrtBlendVertex_var corner(corners[i]);
    double x = 0.0, y = 0.0, z = 0.0;
    if (!corner || FAILED(corner->GetPoint(x, y, z))) continue;
    const QARISpecObject_var point = MakeIndicatorPoint(QARISpecObject_var(chamfer_), QARMathPoint(x, y, z));
    if (!point) continue;
    const QARIAlias_var alias(corners[i]);
    AddIndicator(point.get(), alias ? alias->GetAlias() : QARUnicodeString("Corner Vertex"));
  }
}

void QARPrtModifyChamferCommand::UpdatePanelSensitivity(int mode) {
  QARIPrtChamfer_var prt(chamfer_);
  const bool locked = prt && prt->GetBlendCount() > 0;
  if (widget_) widget_->ManageVidPanelSensitivity(locked ? 0 : 1);
  if (!panel_) return;
  if (locked) {
    panel_->ManagePanelSensitivity(QARDlgDisable);
    panel_->ClearObjectSelection();
    panel_->UnselectCorners();
    return;
  }
  panel_->ManagePanelSensitivity(QARDlgEnable);
  panel_->UpdateModeDisplay(mode);
}

// The dimensions of a removed corner's setbacks go with it; a dimension the user picked stays shown.
void QARPrtModifyChamferCommand::RemoveCorners(const QARListValQARISpecObject_var& corners) {
  QARIPrtChamfer_var prt(chamfer_);
  QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  for (int i = corners.Size(); prt && provider && i >= 1; --i) {
    if (QARIPrtBlendVertex_var corner{corners[i]}) {
      const QARListValQARIQvoParm_var parameters = corner->GetSetBackParameters();
      for (int p = 1; p <= parameters.Size(); ++p)
        provider->RemoveDimension(QARISpecObject_var(chamfer_), parameters[p]);
    }
    prt->RemoveCorner(corners[i]);
  }
  RefreshCornerList();
  ShowChamferDimensions();
  if (dimensionHighlights_ && dimensionHighlights_->Size() >= 2) ForgetDimensionHighlights(true);
  BindSetbackParameter();
  UpdatePanelSensitivity(chamfer_ ? chamfer_->GetMode() : 1);
  if (panel_) {
    panel_->UpdateCornerCtxMenu();
    panel_->SetPREVIEWSensitivity(QARDlgEnable);
  }
  if (widget_) {
    widget_->UpdateVidCornerCtxMenu();
    widget_->UpdateVidVisuActiveCornerParm();
  }
}

int QARPrtModifyChamferCommand::EditSetbacks(const QARListValQARISpecObject_var& corners) {
  storedSetbacks_.clear();
  if (QARIPrtChamfer_var prt{chamfer_})
    for (const auto& setback : Setbacks()) storedSetbacks_.push_back(prt->GetSetBackValue(setback.first));
  setbacksEdited_ = 1;
  // The setback command opens on the setback the widget edits; the classic panel names none.
  QARPrtSetBackRequest request{0, corners.Size() > 0 ? corners[1] : QARISpecObject_var(), "ChamferCom",
                               widget_ ? widget_->GetVidCurrentValueSetBackParm() : QARIQvoParm_var()};
  if (auto* command =
          dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtModifySetBackCom", &request)))
    QARCommandSelector::Get().StartCommand(command);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Setbacks
// ---------------------------------------------------------------------------------------------
std::vector<std::pair<QARISpecObject_var, QARIQvoParm_var>> QARPrtModifyChamferCommand::Setbacks() {
  std::vector<std::pair<QARISpecObject_var, QARIQvoParm_var>> setbacks;
  QARIPrtChamfer_var prt(chamfer_);
  const int count = prt ? prt->GetBlendCount() : 0;
  for (int corner = 1; corner <= count; ++corner) {
    QARListValQARISpecObject_var list;
    int kind = 0;
    prt->GetSetBacks(corner, list, kind);
    for (int i = 1; i <= list.Size(); ++i) setbacks.emplace_back(list[i], prt->GetSetBackParameter(list[i]));
  }
  return setbacks;
}

void QARPrtModifyChamferCommand::RemoveSetbackCallbacks() {
  for (auto& [parameter, id] : setbackCallbacks_)
    if (QARIParmEvents_var events{parameter}) events->GetDispatcher()->RemoveCallback(id);
  setbackCallbacks_.clear();
}

// The subscriptions of the previous binding go first: each setback parameter is followed once,
// and no longer than the command lives. Equal setbacks show every dimension; once they differ, or
// the user picked one, the dimension of the longest edge's setback is shown alone.
int QARPrtModifyChamferCommand::BindSetbackParameter() {
  RemoveSetbackCallbacks();
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt) return 1;
  const bool single = dimensionHighlights_ && dimensionHighlights_->Size() == 1;
  // Every dimension is shown once, however often the setbacks are bound again.
  if (!single) ForgetDimensionHighlights(true);
  double longest = 0.0;
  QARIQvoParm_var longestParameter;
  double first = -1.0;
  bool allEqual = true;
  bool lastHasParameter = false;
  for (const auto& [setback, parameter] : Setbacks()) {
    const double length = GetEdgeLength(prt->GetSetBackEdge(setback));
    if (parameter && length >= longest) {
      longest = length;
      longestParameter = parameter;
    }
    if (allEqual && first < 0.0) first = prt->GetSetBackValue(setback);
    if (allEqual && first >= 0.0) allEqual = prt->GetSetBackValue(setback) == first;
    if (!single) HighlightDimension(SetbackDimension(parameter).get());
    if (QARIParmEvents_var events{parameter}) {
      const unsigned id =
          events->GetDispatcher()->AddCallback([this](QARNotification*) { OnSetbackParameterChanged(); });
      setbackCallbacks_.emplace_back(parameter, id);
    }
    // A setback is never negative and has no upper limit.
    if (QARIParmManipulator_var manipulator = parameter ? parameter->GetManipulator() : QARIParmManipulator_var())
      manipulator->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit);
    lastHasParameter = static_cast<bool>(parameter);
  }
  if (longestParameter) BindSetbackEditors(longestParameter);
  // The dimensions that are not shown any more leave the highlight with the list.
  if (single || (!allEqual && lastHasParameter)) ShowOnlyDimension(SetbackDimension(longestParameter).get());
  return 1;
}

void QARPrtModifyChamferCommand::BindSetbackEditors(const QARIQvoParm_var& parameter) {
  if (panel_) panel_->ModifySetbackParm(parameter);
  if (widget_) widget_->ModifySetbackParm(parameter);
}

// While the corner setback command edits them, or while one dimension is shown, each setback
// keeps its own value; otherwise the panel's setback value applies to every setback. A setback is
// clamped to the length of its edge (none without an edge). While editing, the setback whose value
// moved is the one shown and edited in the panel.
void QARPrtModifyChamferCommand::OnSetbackParameterChanged() {
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt || applyingSetbacks_) {
    ManagePREVIEWSensitivity(1);
    return;
  }
  applyingSetbacks_ = true;
  const double panelValue = panel_ ? panel_->GetSetbackValue() : widget_ ? widget_->GetSetbackValue() : 0.0;
  const double tolerance = chamfer_->GetLengthTolerance();
  const bool ownValues = dimensionHighlights_ && (dimensionHighlights_->Size() <= 1 || setbacksEdited_ != 0);
  size_t k = 0;
  for (const auto& [setback, parameter] : Setbacks()) {
    if (!parameter) continue;
    const double own = parameter->GetRealValue();
    const double wanted = ownValues ? own : panelValue;
    const QARISpecObject_var edge = prt->GetSetBackEdge(setback);
    const double length = edge ? GetEdgeLength(edge) : 0.0;
    prt->SetSetBackValue(setback, length - wanted > tolerance ? wanted : length);
    // A setback the editor did not know when it opened has nothing to be compared with.
    if (setbacksEdited_ && k < storedSetbacks_.size() && std::fabs(own - storedSetbacks_[k]) > tolerance) {
      ShowOnlyDimension(SetbackDimension(parameter).get());
      storedSetbacks_[k] = own;
      BindSetbackEditors(parameter);
    }
    ++k;
  }
  applyingSetbacks_ = false;
  ManagePREVIEWSensitivity(1);
}

// ---------------------------------------------------------------------------------------------
// Setback dimensions
// ---------------------------------------------------------------------------------------------
QARHandle<QARPathElement> QARPrtModifyChamferCommand::SetbackDimension(const QARIQvoParm_var& parameter) {
  QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  QARPathElement* dimension = nullptr;
  if (!provider || !parameter || FAILED(provider->GetDimension(QARISpecObject_var(chamfer_), parameter, &dimension)))
    return QARHandle<QARPathElement>();
  return QARHandle<QARPathElement>::Adopt(dimension);
}

void QARPrtModifyChamferCommand::ForgetDimensionHighlights(bool unhighlight) {
  if (!dimensionHighlights_) return;
  QARHSO* hso = unhighlight ? GetHSO() : nullptr;
  for (int i = 1; hso && i <= dimensionHighlights_->Size(); ++i) hso->RemoveElement((*dimensionHighlights_)[i].get());
  dimensionHighlights_->RemoveAll();
}

void QARPrtModifyChamferCommand::HighlightDimension(QARPathElement* dimension) {
  if (!dimensionHighlights_ || !dimension) return;
  if (QARHSO* hso = GetHSO()) hso->AddElement(dimension);
  dimensionHighlights_->Append(QARBaseUnknown_var(dimension));
}

void QARPrtModifyChamferCommand::ShowOnlyDimension(QARPathElement* dimension) {
  ForgetDimensionHighlights(true);
  HighlightDimension(dimension);
}

bool QARPrtModifyChamferCommand::ActSelectDimension(void*) {
  try {
    QARPathElement* picked = dimensionAgent_ ? dimensionAgent_->GetValue() : nullptr;
    const QARSpecObject* constraint = picked ? QARSpecObject::From(picked->FindElement("QARIDimCst")) : nullptr;
    // The constraint's parameter is read as it is held: a parameter is not a feature of the tree.
    QARBaseUnknown* parameter = constraint ? constraint->GetObject("Parameter") : nullptr;
    bool found = false;
    for (const auto& [setback, setbackParameter] : Setbacks()) {
      if (!parameter || !setbackParameter || !IsSameObject(setbackParameter.get(), parameter)) continue;
      BindSetbackEditors(setbackParameter);
      ShowOnlyDimension(picked);
      found = true;
    }
    if (found) ManagePREVIEWSensitivity(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  if (dimensionAgent_) dimensionAgent_->InitializeAcquisition();
  return true;
}
