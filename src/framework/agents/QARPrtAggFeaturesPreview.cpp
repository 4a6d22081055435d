// The preview aggregate: wrappers of a feature's visualisation children in the ISO while the
// feature lies after the part's current feature, rebuilt or updated from the model's events.
#include "framework/agents/QARPrtAggFeaturesPreview.h"

#include <memory>

#include "framework/agents/ModelEventsDispatcher.h"
#include "framework/agents/QARPrtVisuWrapper.h"
#include "framework/commands/SameObject.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/editor.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/visualization.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAggFeaturesPreview, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

namespace {

// The body that holds feature (the feature itself when it is one), climbing the mechanical
// parents; the feature's father alone when it has no mechanical parent. Null when none is a body.
QARISpecObject_var FindBody(const QARISpecObject_var& feature) {
  if (!feature) return nullptr;
  if (QARIMechanicalTool_var(feature.get())) return feature;
  QARIMechanicalFeature_var mechanical(feature.get());
  QARISpecObject_var candidate = mechanical ? mechanical->GetMechanicalFather() : nullptr;
  if (!candidate) {
    candidate = feature->GetFather();
  } else {
    while (!QARIMechanicalTool_var(candidate.get())) {
      QARIMechanicalFeature_var step(candidate.get());
      QARISpecObject_var parent = step ? step->GetMechanicalFather() : nullptr;
      if (!parent) break;
      candidate = parent;
    }
  }
  return QARIMechanicalTool_var(candidate.get()) ? candidate : nullptr;
}

// Completes path with object and the objects that hold its representation, up to the first that
// has none above it; the path is built from the leaf up.
HRESULT ClimbRepresentations(QARBaseUnknown* object, QARPathElement* path) {
  if (!path || !object || object->IsNull()) return E_INVALIDARG;
  path->AddFatherElement(object);
  QARI3DGeoVisu_var visu(object);
  QARRep* rep = visu ? visu->GiveRep() : nullptr;
  if (!rep) return S_OK;
  for (QARRep* parent : rep->GetRepParents()) {
    QARBaseUnknown* holder = parent->GetIdentificator().GetId();
    if (!holder) continue;
    return holder->IsNull() ? S_OK : ClimbRepresentations(holder, path);
  }
  return S_OK;
}

// The path of a visualisation child: built in the context path when the child can build one,
// else climbed from its representation. Null when the child refused to build one.
QARPathElement* PathOfChild(QARBaseUnknown* child, QARPathElement* contextPath) {
  if (QARIBuildPath_var builder(child); builder) {
    QARPathElement* path = nullptr;
    if (FAILED(builder->ExtractPathElement(contextPath, &path)) && path) {
      path->Release();
      path = nullptr;
    }
    return path;
  }
  auto* path = new QARPathElement;
  ClimbRepresentations(child, path);
  return path;
}

QARPrtVisuWrapper* WrapperAt(const QARListValQARBaseUnknown_var& wrappers, int position) {
  return static_cast<QARPrtVisuWrapper*>(wrappers[position].get());
}

}  // namespace

QARPrtAggFeaturesPreview::QARPrtAggFeaturesPreview(const QARISpecObject_var& feature) : feature_(feature) {
  if (QARIMmiMechanicalFeature_var mechanical(feature_.get()); mechanical) owner_ = mechanical->GetOwner();
  body_ = FindBody(feature_);
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) {
    iso_ = editor->GetISO();
    contextPath_ = editor->GetUIActiveObject().Clone();
  }
}

QARPrtAggFeaturesPreview::~QARPrtAggFeaturesPreview() {
  Desactivate();
  if (contextPath_) contextPath_->Release();
  contextPath_ = nullptr;
  iso_ = nullptr;
}

void QARPrtAggFeaturesPreview::Activate() {
  if (active_) return;
  Subscribe();
  active_ = 1;
  Refresh();
}

void QARPrtAggFeaturesPreview::Desactivate() {
  if (!active_) return;
  Unsubscribe();
  ClearWrappers();
  active_ = 0;
}

void QARPrtAggFeaturesPreview::Refresh() {
  if (!active_) return;
  if (Rebuild()) {
    AddWrappersToISO();
    return;
  }
  for (int i = 1; i <= wrappers_.Size(); ++i) WrapperAt(wrappers_, i)->UpdateInISO();
}

bool QARPrtAggFeaturesPreview::IsPreviewNeeded() {
  QARIMechanicalFeature_var mechanical(feature_.get());
  QARIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  QARISpecObject_var current = part ? part->GetCurrentFeature() : nullptr;

  // Located by the scanner without making its list: the model may hold thousands of features.
  // A current feature that is the shape before the feature lies before it too, so the shape
  // before it need not be looked for: that walk would cross every feature between the two.
  const QARMfModelScanner scanner(feature_);
  const int featurePosition = scanner.Locate(feature_);
  const int currentPosition = current ? scanner.Locate(current) : 0;
  return currentPosition < featurePosition;
}

bool QARPrtAggFeaturesPreview::Rebuild() {
  if (!feature_ || !IsPreviewNeeded()) {
    ClearWrappers();
    return false;
  }
  QARIVisuChildren_var visuChildren(feature_.get());
  if (!visuChildren) return false;
  QARListValQARBaseUnknown_var* rawChildren = nullptr;
  QARListValQARBaseUnknown_var* rawOthers = nullptr;
  visuChildren->GetVisuChildren(MfDefault3DView, &rawChildren, &rawOthers);
  std::unique_ptr<QARListValQARBaseUnknown_var> newChildren(rawChildren);
  delete rawOthers;
  if (!newChildren) return false;

  children_.RemoveDuplicates();
  QARListValQARBaseUnknown_var remaining = *newChildren;
  remaining.RemoveDuplicates();
  if (remaining.Size() == children_.Size()) {
    for (int i = 1; i <= children_.Size(); ++i) remaining.RemoveValue(children_[i]);
    if (remaining.Size() == 0) return false;
  }

  ClearWrappers();
  for (int i = 1; i <= newChildren->Size(); ++i) {
    QARPathElement* path = PathOfChild((*newChildren)[i], contextPath_);
    if (!path) continue;
    auto* wrapper = new QARPrtVisuWrapper(iso_, path);
    wrappers_.Append(QARBaseUnknown_var(static_cast<QARBaseUnknown*>(wrapper)));
    wrapper->Release();
    path->Release();
  }
  children_.Append(*newChildren);
  return true;
}

void QARPrtAggFeaturesPreview::AddWrappersToISO() {
  for (int i = 1; i <= wrappers_.Size(); ++i) WrapperAt(wrappers_, i)->AddToISO();
}

void QARPrtAggFeaturesPreview::RemoveWrappersFromISO() {
  for (int i = 1; i <= wrappers_.Size(); ++i) WrapperAt(wrappers_, i)->RemoveFromISO();
}

void QARPrtAggFeaturesPreview::ClearWrappers() {
  RemoveWrappersFromISO();
  wrappers_.RemoveAll();
  children_.RemoveAll();
}

void QARPrtAggFeaturesPreview::Subscribe() {
  auto subscribe = [](unsigned& id, QARBaseUnknown* object, QARNotificationDispatcher::Callback callback) {
    if (id != 0 || !object) return;
    if (QARNotificationDispatcher* dispatcher = ModelEventsDispatcherOf(object))
      id = dispatcher->AddCallback(std::move(callback));
  };
  subscribe(featureCallback_, feature_, [this](QARNotification*) { OnFeatureOrBodyEvent(); });
  subscribe(ownerCallback_, owner_, [this](QARNotification* event) { OnOwnerEvent(event); });
  subscribe(bodyCallback_, body_, [this](QARNotification*) { OnFeatureOrBodyEvent(); });
}

void QARPrtAggFeaturesPreview::Unsubscribe() {
  auto unsubscribe = [](unsigned& id, QARBaseUnknown* object) {
    if (id == 0) return;
    if (QARNotificationDispatcher* dispatcher = object ? ModelEventsDispatcherOf(object) : nullptr)
      dispatcher->RemoveCallback(id);
    id = 0;
  };
  unsubscribe(featureCallback_, feature_);
  unsubscribe(ownerCallback_, owner_);
  unsubscribe(bodyCallback_, body_);
}

void QARPrtAggFeaturesPreview::OnFeatureOrBodyEvent() {
  if (wrappers_.Size() > 0) Refresh();
}

void QARPrtAggFeaturesPreview::OnOwnerEvent(QARNotification* event) {
  if (wrappers_.Size() == 0) return;
  auto* entityEvent = dynamic_cast<QARModelEntityNotification*>(event);
  QARBaseUnknown* about = entityEvent ? entityEvent->GetObject() : nullptr;
  if (IsSameObject(about, body_) || IsSameObject(about, feature_)) {
    Refresh();
    return;
  }
  for (int i = 1; i <= wrappers_.Size(); ++i) {
    QARPrtVisuWrapper* wrapper = WrapperAt(wrappers_, i);
    if (IsSameObject(wrapper->GetWrappedObject(), about)) {
      wrapper->UpdateInISO();
      return;
    }
  }
}
