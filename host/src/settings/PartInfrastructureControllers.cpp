// The part-infrastructure setting and preference controllers: components made by name whose
// attribute interfaces read and write the session's values.
#include <algorithm>
#include <cstring>

#include "qar/settings.h"

// Two controllers read and write one set of integers shared by the whole session, so two instances
// of the same controller see the same values. Plain setters just store; the two intersect-edge
// switches go through switchSetting, which also runs the callbacks subscribed to their change
// event. The subscriptions form a second shared list, each marked with the controller it was made
// on. Both controllers are entered in the dictionary by name at load, and a session reset restores
// the defaults and drops the subscriptions.
QAR_IMPLEMENT_INTERFACE(QARIMmiPartInfrastructureSettingAtt, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiPartInfrastructurePreferencesAtt, QARBaseUnknown)

namespace {

// The initial values here are also the ones a reset restores, since resetValues assigns a newly
// made Values. The accessors choose a field by pointer to member.
struct Values {
  int rerouteUpdate = 1;
  int updateAll = 0;
  int updateMode = 1;
  int hybridSetCreation = 1;
  int datumCreation = 0;
  int placement = 0;
  int intersectEdges = 0;
  int intersectEdgeSelection = 0;
  int c1IntersectEdgeSelection = 0;
  int datumCreationInUse = 0;
  int placementInUse = 0;
};
// Declared ahead because values() registers it as a hook while its body calls values().
void resetValues();
Values& values() {
  static Values v;
  static const bool hooked = (QARAddSessionResetHook(resetValues), true);
  (void)hooked;
  return v;
}

// A callback subscribed on one controller to the change event of one setting.
struct Subscription {
  // Serves as an identity, compared with this and not followed. The controller's destructor
  // removes its entries, so that no callback outlives it and a later controller at the same
  // address does not take them over.
  const void* controller;
  std::string event;
  int id;
  std::function<void()> callback;
};
struct Subscriptions {
  std::vector<Subscription> all;
  // Starts at 1 because AddCallback returns 0 for a subscription it refuses.
  int nextId = 1;
};
// Has no reset hook of its own: resetValues clears this list too, and that hook is registered by
// the first call of values().
Subscriptions& subscriptions() {
  static Subscriptions s;
  return s;
}

// Assigns the defaults directly, so no change callback runs. The identifiers start from 1 again,
// and one given before the reset can be given a second time.
void resetValues() {
  values() = Values();
  subscriptions() = Subscriptions();
}

constexpr const char* kIntersectEdgeEvent = "QARIntersectEdgeSelectionChanged";
constexpr const char* kC1IntersectEdgeEvent = "QARC1IntersectEdgeSelectionChanged";

// Writes a switch and, when it changed, runs the callbacks of its change event that were
// subscribed before the change and still are when their turn comes (a callback may subscribe or
// unsubscribe).
HRESULT switchSetting(int Values::*field, int value, const char* event) {
  // Switching on what is already on runs no callbacks.
  if (values().*field == value) return S_OK;
  // Stored before the callbacks run, so that they read the new value.
  values().*field = value;
  // The identifiers are collected first because a callback may change the list. If 1, 2 and 3 are
  // subscribed and the callback of 1 causes 2 to be removed and 4 to be added, then 1 and 3 run: 2
  // is not found any more, and 4 was not collected.
  std::vector<int> ids;
  for (const Subscription& subscription : subscriptions().all)
    if (subscription.event == event) ids.push_back(subscription.id);
  for (const int id : ids) {
    const auto& all = subscriptions().all;
    const auto found = std::find_if(all.begin(), all.end(), [id](const Subscription& s) { return s.id == id; });
    if (found == all.end()) continue;
    // Copied out of the list, as a callback that subscribes or unsubscribes may move or destroy
    // the stored function while it is running.
    const std::function<void()> callback = found->callback;
    callback();
  }
  return S_OK;
}

// Compares by content, so a caller may pass its own string instead of the pointer from the event
// name getters. Null is no event.
bool isChangeEvent(const char* event) {
  return event && (std::strcmp(event, kIntersectEdgeEvent) == 0 || std::strcmp(event, kC1IntersectEdgeEvent) == 0);
}

HRESULT read(int Values::*field, int& out) {
  out = values().*field;
  return S_OK;
}
// Stores the value as given and runs no callbacks, unlike switchSetting.
HRESULT write(int Values::*field, int value) {
  values().*field = value;
  return S_OK;
}

// Enters a component in the dictionary when the host is loaded.
struct ComponentRegistration {
  ComponentRegistration(const char* name, QARNamedCreationFunction creator) {
    QARFillDictionary::RegisterFunctionCreation(name, creator);
  }
};

}  // namespace

class QARMmuPartInfrastructureSettingCtrl : public QARIMmiPartInfrastructureSettingAtt {
  QAR_DECLARE_CLASS(QARMmuPartInfrastructureSettingCtrl)
 public:
  HRESULT GetRerouteUpdateMode(int& mode) override { return read(&Values::rerouteUpdate, mode); }
  HRESULT SetRerouteUpdateMode(int mode) override { return write(&Values::rerouteUpdate, mode); }
  HRESULT GetUpdateAllMode(int& mode) override { return read(&Values::updateAll, mode); }
  HRESULT SetUpdateAllMode(int mode) override { return write(&Values::updateAll, mode); }
  HRESULT GetUpdateMode(int& mode) override { return read(&Values::updateMode, mode); }
  HRESULT SetUpdateMode(int mode) override { return write(&Values::updateMode, mode); }
  HRESULT GetHybridSetCreation(int& mode) override { return read(&Values::hybridSetCreation, mode); }
  HRESULT SetHybridSetCreation(int mode) override { return write(&Values::hybridSetCreation, mode); }
};
QAR_IMPLEMENT_CLASS(QARMmuPartInfrastructureSettingCtrl, QARIMmiPartInfrastructureSettingAtt,
                    TypeOfClass_Implementation, "QARNull", "QARHost")

class QARMmuPartInfrastructurePreferencesCtrl : public QARIMmiPartInfrastructurePreferencesAtt {
  QAR_DECLARE_CLASS(QARMmuPartInfrastructurePreferencesCtrl)
 public:
  HRESULT GetDatumCreation(int& mode) override { return read(&Values::datumCreation, mode); }
  HRESULT SetDatumCreation(int mode) override { return write(&Values::datumCreation, mode); }
  HRESULT GetPlacement(int& mode) override { return read(&Values::placement, mode); }
  HRESULT SetPlacement(int mode) override { return write(&Values::placement, mode); }
  HRESULT GetIntersectEdgesMode(int& mode) override { return read(&Values::intersectEdges, mode); }
  HRESULT SetIntersectEdgesMode(int mode) override { return write(&Values::intersectEdges, mode); }
  HRESULT SetDatumCreationInUse(bool inUse) override { return write(&Values::datumCreationInUse, inUse ? 1 : 0); }
  int IsDatumCreationInUse() override { return values().datumCreationInUse; }
  HRESULT SetPlacementInUse(bool inUse) override { return write(&Values::placementInUse, inUse ? 1 : 0); }
  int IsPlacementInUse() override { return values().placementInUse; }

  HRESULT GetIntersectEdgeSelection(int& on) override { return read(&Values::intersectEdgeSelection, on); }
  // Both arguments are ignored; the switch and its event are all that count.
  HRESULT SwitchOnIntersectEdgeSelection(int, bool) override {
    return switchSetting(&Values::intersectEdgeSelection, 1, kIntersectEdgeEvent);
  }
  HRESULT SwitchOffIntersectEdgeSelection(bool) override {
    return switchSetting(&Values::intersectEdgeSelection, 0, kIntersectEdgeEvent);
  }
  // The name points at a constant of this program: the caller does not free it and can pass it
  // straight to AddCallback.
  HRESULT GetIntersectEdgeSelectionEventName(const char*& name) override {
    name = kIntersectEdgeEvent;
    return S_OK;
  }
  HRESULT GetC1IntersectEdgeSelection(int& on) override { return read(&Values::c1IntersectEdgeSelection, on); }
  HRESULT SwitchOnC1IntersectEdgeSelection(int, bool) override {
    return switchSetting(&Values::c1IntersectEdgeSelection, 1, kC1IntersectEdgeEvent);
  }
  HRESULT SwitchOffC1IntersectEdgeSelection(bool) override {
    return switchSetting(&Values::c1IntersectEdgeSelection, 0, kC1IntersectEdgeEvent);
  }
  HRESULT GetC1IntersectEdgeSelectionEventName(const char*& name) override {
    name = kC1IntersectEdgeEvent;
    return S_OK;
  }
  int AddCallback(const char* eventName, std::function<void()> callback) override {
    // An unknown event name or an empty function is refused with 0, which is no valid identifier.
    if (!isChangeEvent(eventName) || !callback) return 0;
    values();  // the reset hook is in place before anything is kept for the session
    Subscriptions& s = subscriptions();
    s.all.push_back({this, eventName, s.nextId, std::move(callback)});
    // Returns the identifier just stored, then advances: the first subscription of a session gets
    // 1 and leaves 2 for the next.
    return s.nextId++;
  }
  HRESULT RemoveCallbacksOn(const char* eventName) override {
    if (!eventName) return E_INVALIDARG;
    // Subscriptions that other controllers hold on the same event stay. A name that matches
    // nothing still gives S_OK.
    std::erase_if(subscriptions().all,
                  [&](const Subscription& s) { return s.controller == this && s.event == eventName; });
    return S_OK;
  }

  // A controller that goes takes its subscriptions with it.
  ~QARMmuPartInfrastructurePreferencesCtrl() override {
    std::erase_if(subscriptions().all, [&](const Subscription& s) { return s.controller == this; });
  }
};

// Counts over all controllers, not per instance as RemoveCallbacksOn works.
int QARIMmiPartInfrastructurePreferencesAtt::CountCallbacks(const char* eventName) {
  if (!eventName) return 0;
  return static_cast<int>(std::count_if(subscriptions().all.begin(), subscriptions().all.end(),
                                        [&](const Subscription& s) { return s.event == eventName; }));
}
QAR_IMPLEMENT_CLASS(QARMmuPartInfrastructurePreferencesCtrl, QARIMmiPartInfrastructurePreferencesAtt,
                    TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
// These constants exist for their constructors, which run at load. They stand after the classes
// because the creators need the complete types.
const ComponentRegistration settingCtrl("QARMmuPartInfrastructureSettingCtrl",
                                        []() -> QARBaseUnknown* { return new QARMmuPartInfrastructureSettingCtrl; });
const ComponentRegistration preferencesCtrl("QARMmuPartInfrastructurePreferencesCtrl", []() -> QARBaseUnknown* {
  return new QARMmuPartInfrastructurePreferencesCtrl;
});
}  // namespace
