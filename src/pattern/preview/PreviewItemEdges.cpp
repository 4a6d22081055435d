// The edges a pattern's preview repeats, gathered from the bodies of what it copies.
#include "pattern/preview/PreviewItemEdges.h"

#include "qar/bodycombine.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

namespace {

// The shape-design context, where bodies are assembled rather than joined.
constexpr int kShapeContext = 3;

// An item's body: in the shape-design context its shape-feature body; a user-defined feature
// instance's as the pattern services give it; a body's own result's; otherwise the body it holds.
QARBody_var BodyOf(QARBaseUnknown* item, int context) {
  QARSpecObject* spec = QARSpecObject::From(item);
  if (!spec) return QARBody_var();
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

// The body of a pattern of patterns: each level's body combined with the body of the level below,
// down to the first item that is no pattern. A level the modeler cannot combine is left out.
QARBody_var NestedBody(QARSpecObject* pattern, int context) {
  QARBody_var combined = BodyOf(pattern, context);
  for (QARSpecObject* level = pattern; const QARIPrtPattern_var nested{level};) {
    QARSpecObject* below = SingleItem(nested);
    if (!below) break;
    const QARBody_var body = BodyOf(below, context);
    if (!combined) {
      combined = body;
    } else if (body) {
      QARBody* made = nullptr;
      QARXHContext::Guard([&] {
        made = context == kShapeContext ? QARCreateTopAssemble(*combined, *body)
                                        : QARCreateDynBoolean(1, *combined, *body);
      });
      if (made) combined = QARBody_var::Adopt(made);
    }
    level = below;
  }
  return combined;
}

// The copies a mirror keeps (its result object's children), empty for any other pattern.
QARListValQARISpecObject_var KeptCopies(const QARIPrtPattern_var& pattern) {
  QARListValQARISpecObject_var copies;
  const QARIMirror_var mirror{pattern};
  if (!mirror) return copies;
  if (const QARIDescendants_var result{mirror->GetResult().get()}) result->GetDirectChildren(nullptr, copies);
  return copies;
}

}  // namespace

PreviewItemEdges::PreviewItemEdges(const QARIPrtPattern_var& pattern) {
  if (!pattern) return;
  const int context = pattern->GetContextCode();
  // A mirror that keeps its copies draws them where they stand.
  if (const QARListValQARISpecObject_var copies = KeptCopies(pattern); copies.Size() > 0) {
    for (int k = 1; k <= copies.Size(); ++k) Take(BodyOf(copies[k].get(), context));
    return;
  }
  const QARListValQARISpecObject_var items = pattern->GetItems();
  if (QARSpecObject* item = SingleItem(pattern)) {
    nested_ = static_cast<bool>(QARIPrtPattern_var(item));
    Take(nested_ ? NestedBody(item, context) : BodyOf(item, context));
    return;
  }
  if (items.Size() > 1) {
    for (int k = 1; k <= items.Size(); ++k) Take(BodyOf(items[k].get(), context));
    return;
  }
  // The current solid: the shape the pattern works on.
  Take(BodyOf(QARSpecObject::From(QARSpecObject::From(pattern.get())->GetObject("ResultIN")), context));
}

void PreviewItemEdges::Take(const QARBody_var& body) {
  if (!body) return;
  bodies_.push_back(body);
  for (const QARHandle<QAREdge>& edge : body->GetEdges()) edges_.push_back(edge.get());
}
