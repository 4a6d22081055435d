// The setbacks of the blends of edge fillets and chamfers.
#include "fillet/services/BlendCornerServices.h"

#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/layout.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"

namespace {

// The current window's 3D viewer, or null.
QAR3DViewer* Current3DViewer() {
  // A missing layout, window or viewer is carried down as null to the last line, which tests it
  // once.
  QARFrmLayout* layout = QARFrmLayout::GetCurrentLayout();
  QARFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  QARViewer* viewer = window ? window->GetViewer() : nullptr;
  // The kind is checked before the static_cast, which checks nothing itself; a viewer of another
  // kind gives null.
  return viewer && viewer->IsAKindOf(QAR3DViewer::ClassName()) ? static_cast<QAR3DViewer*>(viewer) : nullptr;
}

// Appends the setbacks of blends 1 to count, as setbacksOf gives those of one blend.
template <class SetBacksOf>
void AppendSetBacks(int count, QARListValQARISpecObject_var& corners, SetBacksOf setbacksOf) {
  for (int i = 1; i <= count; ++i) {
    // A fresh list for each blend keeps one blend's setbacks from being appended again with the
    // next. Blends with 2 and 3 setbacks give 5 corners, those of blend 1 first.
    QARListValQARISpecObject_var setbacks;
    int kind = 0;  // not read
    setbacksOf(i, setbacks, kind);
    corners.Append(setbacks);
  }
}

}  // namespace

void CollectChamferBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners) {
  // Emptied before the feature is tested, so that a feature of another kind leaves no corners from
  // an earlier call.
  corners.RemoveAll();
  QARIPrtChamfer_var chamfer(feature);
  if (!chamfer) return;
  AppendSetBacks(chamfer->GetBlendCount(), corners, [&](int i, QARListValQARISpecObject_var& setbacks, int& kind) {
    chamfer->GetSetBacks(i, setbacks, kind);
  });
}

void CollectEdgeFilletBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners) {
  corners.RemoveAll();
  QARIEdgeFillet_var fillet(feature);
  QARIPrtEdgeFillet_var prt(feature);
  // Both interfaces are needed: one counts the blends, the other gives their setbacks.
  if (!fillet || !prt) return;
  AppendSetBacks(fillet->GetBlendCount(), corners, [&](int i, QARListValQARISpecObject_var& setbacks, int& kind) {
    prt->GetSetBacks(i, setbacks, kind);
  });
}

void CollectBlendCorners(QARISpecObject_var& feature, QARListValQARIQvoParm_var& parameters) {
  parameters.RemoveAll();
  QARListValQARISpecObject_var corners;
  // Anything that is not an edge fillet goes to the chamfer function, which itself leaves the list
  // empty for a feature that is no chamfer.
  if (QARIPrtEdgeFillet_var(feature))
    CollectEdgeFilletBlendCorners(feature, corners);
  else
    CollectChamferBlendCorners(feature, corners);
  for (int i = 1; i <= corners.Size(); ++i) {
    // Declared inside the loop so that an object that is no setback appends an empty handle, not
    // the previous distance. Parameter i thus always belongs to corner i: with the second of three
    // corners unreadable, there are still three entries.
    QARISpecObject_var point;
    QARIQvoParm_var distance;
    if (QARIPrtSetBack_var setback = QARIPrtSetBack_var(corners[i])) setback->GetSetBack(point, distance);
    parameters.Append(distance);
  }
}

QARISpecObject_var MakeIndicatorPoint(const QARISpecObject_var& feature, const QARMathPoint& at) {
  QARIZVNFactory_var factory(feature ? feature->GetFeatContainer().get() : nullptr);
  QARISpecObject_var point = factory ? factory->CreatePointDatum() : nullptr;
  QARIGeometricalElement_var geometry(point);
  // This one test covers a missing feature, a container without the factory and a point that could
  // not be made.
  if (!geometry) return nullptr;
  auto body = QARHandle<QARBody>::Adopt(new QARBody());
  body->AddVertex(at, "Corner");
  QARListValQARBaseUnknown_var bodies;
  bodies.Append(QARBaseUnknown_var(body.get()));
  geometry->SetResult(bodies);
  return point;
}

void ReframeViewerOnBlendCorner(QARISpecObject_var& fillet, QARISpecObject_var& blend) {
  if (!blend || !Current3DViewer()) return;
  // The origin is what the view is centred on if the feature is not an edge fillet or leaves the
  // position unset.
  QARMathPoint at(0, 0, 0);
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(fillet)) prt->GetBlendPosition(blend, at);
  ReframeViewerOnPoint(at);
}

void ReframeViewerOnPoint(const QARMathPoint& centre) {
  QAR3DViewer* viewer = Current3DViewer();
  if (!viewer) return;
  // Only the centre comes from the caller; the radius is that of the whole scene's sphere, which
  // keeps the scale whatever point is shown.
  viewer->ReframeOn(QAR3DBoundingSphere(QARMathPointf(centre), viewer->GetGlobalBoundingSphere().GetRadius(), 0.0f));
}

void ReframeViewerOnGeometry() {
  QAR3DViewer* viewer = Current3DViewer();
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // An empty highlight set is refused because it would give no sphere to frame.
  if (!viewer || !editor || !editor->GetHSO() || editor->GetHSO()->GetSize() == 0) return;
  // The reframing is done on a local viewpoint; the viewer itself moves only when the animation is
  // started with it.
  QAR3DViewpoint framed = viewer->GetMain3DViewpoint();
  float width = 0.0f, height = 0.0f;
  viewer->GetGraphicSize(width, height);
  framed.Reframe(width, height, 0.0f, 0.0f, Get3DBoundingSphereOn(*editor->GetHSO()));
  viewer->AnimateViewpoint(framed, 800);
}
