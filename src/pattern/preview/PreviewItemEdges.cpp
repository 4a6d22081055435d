// The edges a pattern's preview repeats, gathered from the bodies of what it copies.
#include "pattern/preview/PreviewItemEdges.h"

#include "qar/bodycombine.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/geometryaccess.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"

namespace {

// The shape-design context, where bodies are assembled rather than joined.
constexpr int kShapeContext = 3;
// The contexts whose items are read whole: every cell is asked for, the edges are drawn.
constexpr int kSurfaceContext = 1;
constexpr int kVolumeContext = 4;

// A plane gives no cell to draw.
bool IsAPlane(QARBaseUnknown* item) { return static_cast<bool>(QARIMfPlane_var(item)); }

// An item's body: in the shape-design context its shape-feature body; a user-defined feature
// instance's as the pattern services give it; a body's own result's; otherwise the body it holds.
QARBody_var BodyOf(QARBaseUnknown* item, int context) {
  QARSpecObject* spec = QARSpecObject::From(item);
  if (!spec || IsAPlane(spec)) return QARBody_var();
  if (context == kShapeContext)
    if (const QARIShapeFeatureBody_var shape{spec}) return shape->GetBodyOUT();
  if (QARIUdfFeatureInstancePrivate_var(spec)) return QARPrtPatternServices::GetBodyFromUDF(QARISpecObject_var(spec));
  if (const QARIMechanicalTool_var tool{spec})
    if (QARSpecObject* result = QARSpecObject::From(tool->GetResultFeature().get())) spec = result;
  return QARBody_var(dynamic_cast<QARBody*>(spec->GetObject("Body")));
}

// The single item a pattern copies, null when it copies several or none.
QARSpecObject* SingleItem(const QARIPrtPattern_var& pattern) {
  const QARListValQARISpecObject_var items = pattern->GetItems();
  return items.Size() == 1 ? QARSpecObject::From(items[1].get()) : nullptr;
}

// The copies a mirror keeps (its result object's children), empty for any other pattern.
QARListValQARISpecObject_var KeptCopies(const QARIPrtPattern_var& pattern) {
  QARListValQARISpecObject_var copies;
  const QARIMirror_var mirror{pattern};
  if (!mirror) return copies;
  if (const QARIDescendants_var result{mirror->GetResult().get()}) result->GetDirectChildren(nullptr, copies);
  return copies;
}

// The geometric factory of the part that holds object, null without one.
QARGeoFactory_var FactoryOf(QARSpecObject* object) {
  QARSpecObject* part = object ? object->GetPartObject() : nullptr;
  const QARIPrtContainer_var container{part};
  return container ? container->GetGeoFactory() : QARGeoFactory_var();
}

}  // namespace

PreviewItemEdges::PreviewItemEdges(const QARIPrtPattern_var& pattern) {
  if (!pattern) return;
  const int context = pattern->GetContextCode();
  // A mirror that keeps its copies draws them where they stand.
  if (const QARListValQARISpecObject_var copies = KeptCopies(pattern); copies.Size() > 0) {
    TakeGeometryOf(copies, context);
    return;
  }
  const QARListValQARISpecObject_var items = pattern->GetItems();
  if (QARSpecObject* item = SingleItem(pattern)) {
    nested_ = static_cast<bool>(QARIPrtPattern_var(item));
    Take(nested_ ? NestedBody(item, context) : BodyOf(item, context));
    return;
  }
  // Several items: the list the pattern repeats is the geometry of each of them.
  if (items.Size() > 1) {
    TakeGeometryOf(items, context);
    return;
  }
  // The current solid: the shape the pattern works on.
  Take(BodyOf(QARSpecObject::From(QARSpecObject::From(pattern.get())->GetObject("ResultIN")), context));
}

void PreviewItemEdges::RemoveAssembledBodies() {
  for (const QARBody_var& body : assembled_)
    if (const QARILifeCycleObject_var made{body.get()}) made->remove();
}

// The body of a pattern of patterns: each level's body combined with the body of the level below,
// down to the first item that is no pattern. A level the modeler cannot combine is left out.
QARBody_var PreviewItemEdges::NestedBody(QARSpecObject* pattern, int context) {
  QARBody_var combined = BodyOf(pattern, context);
  const QARGeoFactory_var factory = context == kShapeContext ? FactoryOf(pattern) : QARGeoFactory_var();
  for (QARSpecObject* level = pattern; const QARIPrtPattern_var nested{level};) {
    QARSpecObject* below = SingleItem(nested);
    if (!below) break;
    const QARBody_var body = BodyOf(below, context);
    if (!combined) {
      combined = body;
    } else if (body && (context != kShapeContext || factory)) {
      QARBody* made = nullptr;
      QARXHContext::Guard([&] {
        made = context == kShapeContext ? QARCreateTopAssemble(*factory, *combined, *body)
                                        : QARCreateDynBoolean(1, *combined, *body);
      });
      if (made) {
        combined = QARBody_var::Adopt(made);
        if (context == kShapeContext) assembled_.push_back(combined);
      }
    }
    level = below;
  }
  return combined;
}

void PreviewItemEdges::TakeGeometryOf(const QARListValQARISpecObject_var& objects, int context) {
  const int dimension = context == kSurfaceContext || context == kVolumeContext ? -1 : 1;
  for (int k = 1; k <= objects.Size(); ++k) {
    QARBaseUnknown* object = objects[k].get();
    const QARIMfGeometryAccess_var geometry{object};
    if (!geometry || IsAPlane(object)) continue;
    QARListValQARBaseUnknown_var cells;
    if (FAILED(geometry->GetCells(dimension, cells))) continue;
    for (int c = 1; c <= cells.Size(); ++c) {
      const QARIBRepAccess_var access{cells[c].get()};
      if (auto* edge = access ? dynamic_cast<QAREdge*>(access->GetCell()) : nullptr) {
        cells_.Append(cells[c]);
        edges_.push_back(edge);
      }
    }
  }
}

void PreviewItemEdges::Take(const QARBody_var& body) {
  if (!body) return;
  bodies_.push_back(body);
  for (const QARHandle<QAREdge>& edge : body->GetEdges()) edges_.push_back(edge.get());
}
