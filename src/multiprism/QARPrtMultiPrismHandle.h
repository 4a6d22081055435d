// QARPrtMultiPrismHandle: the 3D handle at the end of one limit of one domain of a multi-pad or
// multi-pocket. A click selects its domain (alone, or added and taken off with the
// multi-selection key); dragging the handle of a selected domain whose limit is a dimension
// changes that limit's length in every selected domain at once, through the domain manager.
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "multiprism/MultiPrismHandle.h"
#include "qar/brep.h"
#include "qar/features/multiprism.h"
#include "qar/features/prism.h"
#include "qar/manipulators.h"

class QARPrtMultiPrismHandle : public MultiPrismHandle<QARAuiTranslator> {
 public:
  // limit: 1 the first limit ("EndLimitAgent"), 2 the second ("StartLimitAgent").
  QARPrtMultiPrismHandle(int limit, const char* name, QARCommand* father);
  ~QARPrtMultiPrismHandle() override;
  QARPrtMultiPrismHandle(const QARPrtMultiPrismHandle&) = delete;
  QARPrtMultiPrismHandle& operator=(const QARPrtMultiPrismHandle&) = delete;

  void SetDomain(int domain) { domain_ = domain; }
  // The domain's closed profile, which places the handle.
  void SetProfile(const QARBody_var& profile) { profile_ = profile; }
  int GetDomain() const { return domain_; }
  int IsSelected() const { return selected_; }
  void Initialize() override;
  // changes: one code per domain (+1 selected, -1 deselected, 0 unchanged).
  void DomainSelectionChanged(const std::vector<int>& changes);

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kDirectionCB, kReverseCB, kLimitTypeCB, kLengthCB, kLimitInitCB, kModelCallbacks };

  void ComputePosition() override;
  void ManageCallbacks(int on) override;
  void SelectDomain(int modifiers);
  void BeginLengthDrag();
  void UpdateValue();
  void EndLengthDrag();

  int domain_ = 0;
  QARBody_var profile_;
  QARIPrtLimit_var limit_;
  int whichLimit_;
  int sign_;
  QARUnicodeString label_;
  int moved_ = 0;
  int selected_ = 0;
  double lastDistance_ = 0.0;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
