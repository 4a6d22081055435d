// What the facades of the sketch-based features (prisms and revolutions) share: the profile, the
// two limits as sub-objects, the thin options and the outer side, read from and written to the
// feature's attributes, and the model notifications those changes dispatch.
#pragma once

#include "HostFacadeAnswers.h"
#include "ModelEventDispatch.h"
#include "qar/features/facades.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"

namespace qar_sketch_based {

// Dispatches a new Event about object through its model events: the host's own without a facade
// made for the one dispatch, when the interface would answer them.
template <class Event>
void DispatchOn(QARSpecObject* object) {
  if (!object) return;
  QARHandle<Event> event = QARHandle<Event>::Adopt(new Event(object));
  if (QARModelEventsAreTheHosts(*object))
    QARDispatchModelEvent(*object, event.get());
  else if (QARIModelEvents_var events{object})
    events->Dispatch(event.get());
}

inline QARSpecObject* SpecOf(const QARISpecObject_var& object) { return QARSpecObject::From(object.get()); }

// The late type the host's limit facade is registered for (the profile's is QARProfileType).
inline constexpr const char* kLimitLateType = "Limit";

// What the host's limit facade reads of a limit: its kind and its length's value.
inline int LimitTypeOf(const QARSpecObject& limit) { return limit.GetInteger("LimitType"); }
inline double LengthValueOf(const QARSpecObject& limit) {
  QARIQvoParm_var length(limit.GetObject("Length"));
  return length ? length->GetRealValue() : 0.0;
}

// The first element of the feature's profile ("Profile"), or null. Read where the profile holds
// its elements when the host's profile facade would answer for it and the element answers as a
// spec object, without facades made for the one read; through them otherwise.
inline QARSpecObject* FirstProfileElement(QARSpecObject* feature) {
  QARBaseUnknown* held = feature ? feature->GetObject("Profile") : nullptr;
  if (QARHostFacadeAnswers(held, QARProfileType)) {
    const QARSpecObjectList& elements = static_cast<QARSpecObject*>(held)->ViewObjectList("Elements");
    if (elements.empty()) return nullptr;
    if (QARBaseUnknown* first = elements.front().get(); QARHostFacadeAnswers(first, nullptr))
      return static_cast<QARSpecObject*>(first);
  }
  QARIPrtProfile_var profile(held);
  return profile && profile->GetElementCount() > 0 ? SpecOf(profile->GetElement(1)) : nullptr;
}

// The direction of an extruded feature (a prism, a multi-prism): its "Direction" object is an axis,
// which holds the element the feature is extruded along and is reversed in place.
template <class Base>
class WithDirectionAxis : public Base {
 public:
  QARISpecObject_var GetDirection() override { return QARISpecObject_var(this->Spec().GetObject("Direction")); }
  QARISpecObject_var GetDirectionElement() override {
    QARIPrtAxis1_var axis(GetDirection());
    return axis ? axis->GetElement() : QARISpecObject_var();
  }
  HRESULT SetDirectionElement(const QARISpecObject_var& element) override {
    QARIPrtAxis1_var axis(GetDirection());
    return axis ? axis->SetElement(element) : E_FAIL;
  }
  HRESULT ReverseDirection() override {
    QARIPrtAxis1_var axis(GetDirection());
    return axis ? axis->Reverse() : E_FAIL;
  }
};

// Interface is QARIPrism or QARIRevol: the members of QARISketchBasedFeature.
template <class Interface>
class Facade : public QARSpecFacade<Interface> {
 public:
  QARISpecObject_var GetProfile() override { return QARISpecObject_var(Spec().GetObject("Profile")); }
  QARISpecObject_var GetSketch() override {
    QARSpecObject* first = FirstProfileElement(&Spec());
    return QARISketch_var(first) ? QARISpecObject_var(first) : QARISpecObject_var();
  }
  // Makes element the profile's only element (null empties it). The profile's elements are written
  // once, so that the profile and its fathers hear of one change rather than of each element taken
  // out and of the new one put in.
  HRESULT SetProfileElement(const QARISpecObject_var& element) override {
    QARSpecObject* profileObject = SpecOf(GetProfile());
    QARIPrtProfile_var profile(profileObject);
    if (!profile) return E_FAIL;
    if (element)
      profileObject->SetAttribute("Elements", QARSpecObjectList{QARBaseUnknown_var(element->GetImpl())});
    else if (profile->GetElementCount() > 0)
      profileObject->SetAttribute("Elements", QARSpecObjectList{});
    RecordInputs(element);
    DispatchOn<QARPrtModifyProfileNotification>(profileObject);
    return S_OK;
  }

  QARISpecObject_var GetFirstLimit() override { return QARISpecObject_var(Spec().GetObject("FirstLimit")); }
  QARISpecObject_var GetSecondLimit() override { return QARISpecObject_var(Spec().GetObject("SecondLimit")); }
  int GetLimitType(int limit) override {
    if (QARSpecObject* own = HostLimit(limit)) return LimitTypeOf(*own);
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->GetLimitType() : 0;
  }
  HRESULT SetLimitType(int limit, int kind) override {
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->SetLimitType(kind) : E_INVALIDARG;
  }
  QARISpecObject_var GetLimitingElement(int limit) override {
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->GetLimitingElement() : QARISpecObject_var();
  }
  HRESULT SetLimitingElement(int limit, const QARISpecObject_var& element) override {
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->SetLimitingElement(element) : E_INVALIDARG;
  }

  int IsOuterSide() override { return Spec().GetInteger("OuterSide"); }
  HRESULT SetOuterSide(int outer) override {
    Spec().SetAttribute("OuterSide", outer ? 1 : 0);
    DispatchOn<QARPrtModifyOuterNotification>(&Spec());
    return S_OK;
  }
  int IsThin() override { return Spec().GetInteger("Thin"); }
  HRESULT SetThin(int thin) override { return SetFlag("Thin", thin); }
  int IsNeutralFiber() override { return Spec().GetInteger("NeutralFiber"); }
  HRESULT SetNeutralFiber(int neutral) override { return SetFlag("NeutralFiber", neutral); }
  int IsMergeEnd() override { return Spec().GetInteger("MergeEnd"); }
  HRESULT SetMergeEnd(int merge) override { return SetFlag("MergeEnd", merge); }
  // The thin thickness parameters: 1 the first, 2 the second.
  QARIQvoParm_var GetThinThickness(int index) override {
    if (index != 1 && index != 2) return QARIQvoParm_var();
    return QARIQvoParm_var(Spec().GetObject(index == 1 ? "ThinThickness1" : "ThinThickness2"));
  }

 protected:
  using QARSpecFacade<Interface>::Spec;
  // What the feature builds on once profileElement is its profile's: that element.
  virtual void RecordInputs(const QARISpecObject_var& profileElement) {
    if (profileElement)
      Spec().SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(profileElement.get())});
    else
      Spec().EraseAttribute("Inputs");
  }
  QARBaseUnknown* LimitObject(int limit) {
    // Straight from the attribute: read on every event, it need not pass through a spec object handle.
    return limit == 1 ? Spec().GetObject("FirstLimit") : limit == 2 ? Spec().GetObject("SecondLimit") : nullptr;
  }
  QARIPrtLimit_var Limit(int limit) { return QARIPrtLimit_var(LimitObject(limit)); }
  // The limit when the host's limit facade would answer for it, to be read without a facade made
  // for the one read; null otherwise.
  QARSpecObject* HostLimit(int limit) {
    QARBaseUnknown* object = LimitObject(limit);
    return QARHostFacadeAnswers(object, kLimitLateType) ? static_cast<QARSpecObject*>(object) : nullptr;
  }

 private:
  HRESULT SetFlag(const char* key, int value) {
    Spec().SetAttribute(key, value ? 1 : 0);
    return S_OK;
  }
};

}  // namespace qar_sketch_based
