// What the stiffener's handles, the depth arrow and the thickness arrows, do alike on their host
// handle: they follow the stiffener the command gives them, on the stiffener's events a kind names
// and on its profile's change, and are placed as they start and, drawn again, on each event.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/stiffener.h"
#include "qar/profileservices.h"

template <class HostHandle>
class StiffenerHandle : public HostHandle {
 public:
  ~StiffenerHandle() override { Subscribe(0); }

  // A null stiffener first stops following the previous one.
  void SetStiffener(QARIStiffener_var stiffener) {
    if (!stiffener) Subscribe(0);
    stiffener_ = stiffener;
  }
  // Places the handle and follows the stiffener; once, by the command.
  void Initialize() override {
    HostHandle::Initialize();
    Place();
    Subscribe(1);
  }
  // Where the handle stands and points.
  virtual void Place() = 0;
  void PlaceAndRedraw() {
    Place();
    this->RefreshRep();
  }
  // 1 follows the stiffener's events and its profile's change, 0 stops.
  void Subscribe(int on) {
    if (!on) {
      modelCallbacks_.RemoveAll();
      return;
    }
    if (!stiffener_) return;
    int slot = 0;
    for (const char* event : stiffenerEvents_)
      modelCallbacks_.Add(slot++, stiffener_->GetImpl(), event, [this] { PlaceAndRedraw(); });
    if (QARISpecObject_var profile = stiffener_->GetProfile())
      modelCallbacks_.Add(slot, profile->GetImpl(), QARPrtModifyProfileNotification::ClassName(),
                          [this] { PlaceAndRedraw(); });
  }

 protected:
  // stiffenerEvents: the classes of the stiffener's events that move the handle; hostArguments
  // make the host handle.
  template <class... HostArguments>
  StiffenerHandle(QARIStiffener_var stiffener, std::initializer_list<const char*> stiffenerEvents,
                  HostArguments&&... hostArguments)
      : HostHandle(std::forward<HostArguments>(hostArguments)...),
        stiffener_(stiffener),
        stiffenerEvents_(stiffenerEvents),
        modelCallbacks_(static_cast<int>(stiffenerEvents.size()) + 1) {}

  QARIStiffener_var stiffener_;

 private:
  std::vector<const char*> stiffenerEvents_;
  ModelCallbackSet modelCallbacks_;
};
