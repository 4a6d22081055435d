// The edge preview of the profile definition command: the representation of the profile's
// sub-elements, its subscription to the profile's changes and its visibility.
#include "profile/QARPrtProfilePreviewAgent.h"

#include "profile/QARPrtModifyProfileCom.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/pointrep.h"
#include "qar/profileservices.h"

namespace {

// Appends the edges a member of a sub-element designates: a featurized edge, or an edge access.
void appendMemberCells(const QARBaseUnknown_var& member, QARListPtrQARCell& cells) {
  // A member that answers as a featurized edge returns here, so one that also answers as an edge
  // access is not appended twice. A member that is neither adds nothing.
  if (QARIMfWireRedge_var wire = QARIMfWireRedge_var(member)) {
    wire->GetCells(cells);
    return;
  }
  if (QARIWireREdge_var access = QARIWireREdge_var(member)) {
    QARListValQARBaseUnknown_var objects;
    access->GetCells(objects);
    // The access hands back untyped objects, so whatever is not a cell is dropped.
    for (int i = 1; i <= objects.Size(); ++i)
      if (auto* cell = dynamic_cast<QARCell*>(objects[i].get())) cells.Append(cell);
  }
}

// Adds the representation of each edge among cells to bag, drawn with lineType and color.
void addEdges(QAR3DBagRep* bag, const QARListPtrQARCell& cells, int lineType, int color) {
  for (int i = 1; i <= cells.Size(); ++i) {
    auto* edge = dynamic_cast<QAREdge*>(cells[i]);
    QARI3DGeoVisu_var visu(edge);
    // A cell with no visualization interface or no representation is skipped, and the loop goes on
    // to the remaining edges.
    if (!visu) continue;
    QARRep* rep = visu->BuildRep();
    if (!rep) continue;
    rep->SetInheritanceMode(QARPrtProfilePreviewAgent::kInheritance);
    bag->AddChild(rep);
    rep->SetThickness(QARPrtProfilePreviewAgent::kThickness);
    rep->SetLineType(lineType);
    rep->SetColor(color);
    // Comes after the last setter: from here on this function holds no reference to rep, and only
    // the bag still leads to it.
    rep->Release();
  }
}

// Adds a point for each vertex the propagation reaches from the element's edges on the body of
// the feature that holds the element.
void addVertices(QAR3DBagRep* bag, const QARISpecObject_var& element, const QARListPtrQARCell& cells) {
  QARISpecObject_var support = QARIMfBRep_var(element)->GetSupport();
  QARIShapeInOutAccess_var results(support);
  QARBody_var body = results ? results->GetResultBody() : QARBody_var();
  // Without a result body there is nothing to propagate on. The element's edges stay visible,
  // because drawElement adds them before it calls this function.
  if (!body) return;
  QARListPtrQAREdge edges;
  for (int i = 1; i <= cells.Size(); ++i)
    if (auto* edge = dynamic_cast<QAREdge*>(cells[i])) edges.Append(edge);
  QARHandle<QARPrtPropagationManager> propagation =
      QARHandle<QARPrtPropagationManager>::Adopt(new QARPrtPropagationManager(body.get(), edges));
  // GetResult fills both lists, but only the vertices are drawn. If the run or the reading fails,
  // no point is added.
  QARListPtrQAREdge reached;
  QARListPtr<QARVertex> vertices;
  if (FAILED(propagation->Run()) || FAILED(propagation->GetResult(reached, vertices))) return;
  for (int i = 1; i <= vertices.Size(); ++i) {
    QAR3DPointRep* point = QAR3DPointRep::CreateRep(vertices[i]->GetPoint(), QARPrtProfilePreviewAgent::kVertexSymbol);
    point->SetInheritanceMode(QARPrtProfilePreviewAgent::kInheritance);
    bag->AddChild(point);
    point->SetThickness(QARPrtProfilePreviewAgent::kThickness);
    point->SetLineType(QARPrtProfilePreviewAgent::kMainLineType);
    point->SetColor(QARPrtProfilePreviewAgent::kVertexColor);
    point->Release();
  }
}

// Draws one sub-element: its own and member edges, its second edges dashed, its vertices.
void drawElement(QAR3DBagRep* bag, const QARISpecObject_var& element, int color) {
  QARIMfSuperBRep_var super(element);
  if (!super) return;
  QARListPtrQARCell mainCells;
  // The element's own cells and those of its members go into one list, so a single addEdges call
  // draws them and addVertices starts from the same set. The second edges are kept out of it and
  // start no propagation.
  super->GetCells(1, nullptr, mainCells);
  for (int j = 1; j <= super->GetCount(); ++j) appendMemberCells(super->GetItem(j), mainCells);
  addEdges(bag, mainCells, QARPrtProfilePreviewAgent::kMainLineType, color);

  QARListPtrQARCell secondCells;
  for (int k = 1; k <= super->GetSecondCount(); ++k) appendMemberCells(super->GetSecondItem(k), secondCells);
  addEdges(bag, secondCells, QARPrtProfilePreviewAgent::kSecondLineType, color);

  addVertices(bag, element, mainCells);
}

}  // namespace

QARPrtProfilePreviewAgent::QARPrtProfilePreviewAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable,
                        QARString("QARPrtObjectAgent")) {}

// The callback captures this, so it must be removed before the agent goes.
QARPrtProfilePreviewAgent::~QARPrtProfilePreviewAgent() { ManageProfileCallback(0); }

void QARPrtProfilePreviewAgent::SetProfile(const QARIPrtProfile_var& profile) {
  // Must precede the assignment: RemoveCallback needs the implementation of the profile still held
  // in profile_.
  if (!profile) ManageProfileCallback(0);
  profile_ = profile;
}

void QARPrtProfilePreviewAgent::Initialize() {
  UpdateVisibility();
  ManageProfileCallback(1);
}

void QARPrtProfilePreviewAgent::ManageProfileCallback(int on) {
  if (on == 1) {
    // A profileCallback_ of 0 means no subscription, so a second call with 1 does not subscribe
    // twice. Without a profile the call does nothing, hence SetProfile has to come before
    // Initialize.
    if (profile_ && profileCallback_ == 0)
      profileCallback_ = QARInterfaceEvents::AddCallback(
          profile_->GetImpl(), QARPrtModifyProfileNotification::ClassName(), [this] { OnProfileModified(); });
  } else if (profileCallback_ != 0) {
    if (profile_) QARInterfaceEvents::RemoveCallback(profile_->GetImpl(), profileCallback_);
    profileCallback_ = 0;
  }
}

void QARPrtProfilePreviewAgent::OnProfileModified() {
  // Visibility is settled before OnModify, so a profile that has just lost its last element is
  // already hidden by then.
  UpdateVisibility();
  OnModify();
}

void QARPrtProfilePreviewAgent::UpdateVisibility() {
  SetVisibility(profile_ && profile_->GetElementCount() >= 1 ? 1 : 0);
}

QAR3DRep* QARPrtProfilePreviewAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  if (!profile_) return bag;
  try {
    QARPrtModifyInternalFeatureCmd* owner = QARPrtModifyInternalFeatureCmd::GetCurrent();
    auto* command = dynamic_cast<QARPrtModifyProfileCom*>(owner);
    // Elements count from 1, so 0 matches none and all take kOtherColor. With three elements and
    // current 2, element 2 gets 245 and elements 1 and 3 get 246.
    const int current = command ? command->GetCurrentIndex() : 0;
    const int count = profile_->GetElementCount();
    for (int i = 1; i <= count; ++i)
      drawElement(bag, profile_->GetElement(i), i == current ? kCurrentColor : kOtherColor);
  } catch (QARError* error) {
    // What could be drawn stays drawn.
    error->PrintHistory();
    error->Flush();
  }
  return bag;
}
