// The chamfer definition command's corners: a picked vertex brings the edges that meet there
// (and, in the corner field, a corner with its setbacks); the setbacks are edited in the panel's
// setback editor or in the corner setback command, and never reach beyond their edge.
#include <algorithm>
#include <cmath>

#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "framework/fillet/BlendCornerServices.h"
#include "framework/fillet/FilletEdgeLength.h"
#include "framework/fillet/FilletElementCells.h"
#include "framework/fillet/QARPrtModifySetBackCom.h"
#include "qar/agents.h"
#include "qar/errors.h"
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

bool Holds(const QARListValQARISpecObject_var& elements, const QARCell* cell) {
  for (int i = 1; i <= elements.Size(); ++i)
    for (const QARCell* held : DesignatedCells(elements[i]))
      if (held == cell) return true;
  return false;
}

}  // namespace

// In the shape context a corner is made only on a vertex of a volume.
bool QARPrtModifyChamferCommand::FilterCornerVertex(QARDialogAgent* agent, void*) {
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* picked = picker ? picker->GetElementValue() : nullptr;
  if (!PickedVertex(picked)) return false;
  if (!IsInShapeContext() || !cornerMode_) return true;
  const QARIMf3DBehavior2_var behaviour(QARIBRepAccess_var(picked)->GetSpecObject().get());
  return behaviour && SUCCEEDED(behaviour->IsAVolume());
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
      // The chamfer takes a vertex whose edges it can take.
      const bool accepted = std::any_of(edges.begin(), edges.end(), [&](QAREdge* edge) {
        QARIBRepAccess_var edgeAccess = QARBRepDecode(access->GetSpecObject().get(), edge, body);
        return edgeAccess && chamfer_->IsAccepted(edgeAccess.get()) != 0;
      });
      if (!accepted) {
        if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
        (new QARPrtFilletInputError(IsInPartContext() ? 0x20034 : 0x20001,
                                    IsInPartContext() ? "PrtFilletInp34" : "PrtChamferInp1", "QARPrtErrorMsg"))
            ->Throw(__FILE__, __LINE__);
      }
      const QARListValQARISpecObject_var held = chamfer_->GetElementsToChamfer();
      QARListValQARISpecObject_var added;
      bool notSharp = false;
      for (QAREdge* edge : edges) {
        if (Holds(held, edge)) continue;
        if (!QARIsBrepSharp(edge)) {
          notSharp = true;
          continue;
        }
        QARIFeaturize_var featurize(QARBRepDecode(access->GetSpecObject().get(), edge, body).get());
        if (QARISpecObject_var element = featurize ? featurize->Featurize(MfTemporaryBody) : QARISpecObject_var())
          added.Append(element);
      }
      if (notSharp) ManageWarningOK("QARPrtModifyFilletCommand", "NotASharpEdge");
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
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  vertexAgent_->InitializeAcquisition();
  return true;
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
  const double value = panel_ ? panel_->GetSetbackValue() : 0.0;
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
  if (!panel_) return;
  if (prt && prt->GetBlendCount() > 0) {
    panel_->ManagePanelSensitivity(QARDlgDisable);
    panel_->ClearObjectSelection();
    panel_->UnselectCorners();
    return;
  }
  panel_->ManagePanelSensitivity(QARDlgEnable);
  panel_->UpdateModeDisplay(mode);
}

void QARPrtModifyChamferCommand::RemoveCorners(const QARListValQARISpecObject_var& corners) {
  QARIPrtChamfer_var prt(chamfer_);
  for (int i = corners.Size(); prt && i >= 1; --i) prt->RemoveCorner(corners[i]);
  RefreshCornerList();
  ShowChamferDimensions();
  BindSetbackParameter();
  UpdatePanelSensitivity(chamfer_ ? chamfer_->GetMode() : 1);
  if (panel_) {
    panel_->UpdateCornerCtxMenu();
    panel_->SetPREVIEWSensitivity(QARDlgEnable);
  }
}

int QARPrtModifyChamferCommand::EditSetbacks(const QARListValQARISpecObject_var& corners) {
  storedSetbacks_.clear();
  if (QARIPrtChamfer_var prt{chamfer_})
    for (const auto& setback : Setbacks()) storedSetbacks_.push_back(prt->GetSetBackValue(setback.first));
  setbacksEdited_ = 1;
  QARPrtSetBackRequest request{0, corners.Size() > 0 ? corners[1] : QARISpecObject_var(), "ChamferCom",
                               QARIQvoParm_var()};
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
// and no longer than the command lives.
int QARPrtModifyChamferCommand::BindSetbackParameter() {
  RemoveSetbackCallbacks();
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt) return 1;
  double longest = 0.0;
  QARIQvoParm_var longestParameter;
  for (const auto& [setback, parameter] : Setbacks()) {
    const double length = GetEdgeLength(prt->GetSetBackEdge(setback));
    if (parameter && length >= longest) {
      longest = length;
      longestParameter = parameter;
    }
    if (QARIParmEvents_var events{parameter}) {
      const unsigned id =
          events->GetDispatcher()->AddCallback([this](QARNotification*) { OnSetbackParameterChanged(); });
      setbackCallbacks_.emplace_back(parameter, id);
    }
  }
  if (panel_ && longestParameter) panel_->ModifySetbackParm(longestParameter);
  return 1;
}

// While the corner setback command edits them, each setback keeps its own value; otherwise the
// panel's setback value applies to every setback. A setback along an edge is clamped to the
// edge's length; one without an edge keeps the value asked.
void QARPrtModifyChamferCommand::OnSetbackParameterChanged() {
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt || applyingSetbacks_) {
    ManagePREVIEWSensitivity(1);
    return;
  }
  applyingSetbacks_ = true;
  const double panelValue = panel_ ? panel_->GetSetbackValue() : 0.0;
  const double tolerance = chamfer_->GetLengthTolerance();
  for (const auto& [setback, parameter] : Setbacks()) {
    if (!parameter) continue;
    const double wanted = setbacksEdited_ ? parameter->GetRealValue() : panelValue;
    const QARISpecObject_var edge = prt->GetSetBackEdge(setback);
    const double length = edge ? GetEdgeLength(edge) : 0.0;
    const double value = !edge || length - wanted > tolerance ? wanted : length;
    if (std::fabs(prt->GetSetBackValue(setback) - value) > tolerance) prt->SetSetBackValue(setback, value);
  }
  applyingSetbacks_ = false;
  ManagePREVIEWSensitivity(1);
}
