// The session's layout of document windows, each with its 3D viewer; closed by the session reset.
// The viewers' spheres: of the part's results, or of what a selection set designates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/layout.h"
#include "qar/path.h"
#include "qar/selection.h"

QAR_IMPLEMENT_CLASS(QAR3DViewer, QARViewer, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVizViewer, QAR3DViewer, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARFrmWindow, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

void closeWindows();
std::vector<QARHandle<QARFrmWindow>>& windows() {
  static std::vector<QARHandle<QARFrmWindow>> open;
  static const bool hooked = (QARAddSessionResetHook(closeWindows), true);
  (void)hooked;
  return open;
}
void closeWindows() { windows().clear(); }

// The box of points, grown one point at a time.
struct Box {
  bool empty = true;
  QARMathPoint low, high;
  void Add(const QARMathPoint& p) {
    if (empty) {
      low = high = p;
      empty = false;
      return;
    }
    low = QARMathPoint(std::min(low.GetX(), p.GetX()), std::min(low.GetY(), p.GetY()), std::min(low.GetZ(), p.GetZ()));
    high =
        QARMathPoint(std::max(high.GetX(), p.GetX()), std::max(high.GetY(), p.GetY()), std::max(high.GetZ(), p.GetZ()));
  }
  void Add(const QARBody& body) {
    QARMathPoint bodyLow, bodyHigh;
    body.GetBoundingBox(bodyLow, bodyHigh);
    Add(bodyLow);
    Add(bodyHigh);
  }
  void Add(const QARCell& cell) {
    Add(cell.GetPoint());
    if (const auto* edge = dynamic_cast<const QAREdge*>(&cell)) {
      for (const QARVertex* end : {edge->GetStartVertex(), edge->GetEndVertex()})
        if (end) Add(end->GetPoint());
    } else if (const auto* face = dynamic_cast<const QARFace*>(&cell)) {
      for (const QAREdge* edge : face->GetEdges()) Add(*edge);
    }
  }
  QAR3DBoundingSphere Sphere() const {
    if (empty) return QAR3DBoundingSphere();
    const QARMathPoint center((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                              (low.GetZ() + high.GetZ()) / 2);
    return QAR3DBoundingSphere(QARMathPointf(center), static_cast<float>((high - center).Norm()), 0.0f);
  }
};

void addResults(QARSpecObject* object, Box& box) {
  if (!object) return;
  if (QARBody* body = QARResultBodyOf(object)) box.Add(*body);
  for (const auto& child : object->GetChildren()) addResults(child.get(), box);
}

}  // namespace

QAR3DBoundingSphere QAR3DViewer::GetGlobalBoundingSphere() const {
  Box box;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor())
    addResults(QARSpecObject::From(editor->GetActiveObjectPath().FindElement(QARISpecObject::ClassName())), box);
  return box.Sphere();
}

void QAR3DViewer::ReframeOn(const QAR3DBoundingSphere& sphere) {
  float width = 0.0f, height = 0.0f;
  GetGraphicSize(width, height);
  main_.Reframe(width, height, 0.0f, 0.0f, sphere);
}

void QAR3DViewer::AnimateViewpoint(const QAR3DViewpoint& to, int) {
  main_ = to;
  ++animations_;
}

QAR3DBoundingSphere Get3DBoundingSphereOn(const QARSO& set) {
  Box box;
  for (int i = 1; i <= set.GetSize(); ++i) {
    QARBaseUnknown* element = set.GetElement(i);
    auto* path = dynamic_cast<QARPathElement*>(element);
    QARBaseUnknown* leaf = path ? path->GetLeafElement() : element;
    if (QARIBRepAccess_var access = QARIBRepAccess_var(leaf); access && access->GetCell())
      box.Add(*access->GetCell());
    else
      addResults(QARSpecObject::From(leaf), box);
  }
  return box.Sphere();
}

// A viewer of a window belongs to no other window.
QARVizViewer::QARVizViewer(const char* name) : QAR3DViewer(nullptr, name, 0, 800, 600) {}

QARFrmWindow::QARFrmWindow() : viewer_(new QARVizViewer("Viewer")) {}

QARFrmWindow::~QARFrmWindow() {
  if (viewer_) viewer_->RequestDelayedDestruction();
}

QARFrmLayout* QARFrmLayout::GetCurrentLayout() {
  static QARFrmLayout layout;
  return &layout;
}

QARFrmWindow* QARFrmLayout::GetCurrentWindow() const { return windows().empty() ? nullptr : windows().back().get(); }

QARFrmWindow* QARFrmLayout::OpenWindow() {
  windows().push_back(QARHandle<QARFrmWindow>::Adopt(new QARFrmWindow));
  return windows().back().get();
}
