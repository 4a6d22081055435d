// QARPrtMultiPrismDomainMgr: the domains of a multi-pad or multi-pocket that the user selected, and
// the two free length parameters ("EndValue" for the first limits, "StartValue" for the second)
// whose changes are written into the matching limit of every selected domain at once. Readers
// speak of the first selected domain, which is the first one selected, not the smallest number.
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/multiprism.h"
#include "qar/knowledge.h"

class QARPrtModifyMultiPrismCom;

class QARPrtMultiPrismDomainMgr {
 public:
  // father: the command told of selection changes and written lengths (not owned; may be null).
  explicit QARPrtMultiPrismDomainMgr(QARPrtModifyMultiPrismCom* father) : father_(father) {}
  ~QARPrtMultiPrismDomainMgr();
  QARPrtMultiPrismDomainMgr(const QARPrtMultiPrismDomainMgr&) = delete;
  QARPrtMultiPrismDomainMgr& operator=(const QARPrtMultiPrismDomainMgr&) = delete;

  // Takes the feature (null: none, the callbacks are dropped), makes the two parameters anew and
  // empties the selection.
  void SetMultiPrism(const QARISpecObject_var& feature);
  // Follows the changes of the two parameters.
  void Activate() { ManageCallbacks(1); }
  // 1 subscribes the two change callbacks, 0 drops them; nothing without feature or parameters.
  void ManageCallbacks(int on);

  // The selected domain numbers in the order of selection; null before the first feature.
  const std::vector<int>* GetSelectedDomains() const { return hasSelection_ ? &selection_ : nullptr; }
  // Appends domain unless it is selected already.
  void AddSelectedDomain(int domain);
  void RemoveSelectedDomain(int domain);
  // changes: one code per domain, +1 newly selected, -1 deselected, 0 unchanged; the father
  // recolours what changed and shows the selection.
  void NotifySelectionChange(const std::vector<int>& changes);

  // The kind, length and limiting element of the first (second) limit of the first selected
  // domain: 0, 0.0 and null when there is no feature, selection, domain or limit.
  int GetEndType() { return TypeOf(1); }
  int GetStartType() { return TypeOf(2); }
  double GetEndValue() { return ValueOf(1); }
  double GetStartValue() { return ValueOf(2); }
  void GetEndElement(QARISpecObject_var& element) { element = ElementOf(1); }
  void GetStartElement(QARISpecObject_var& element) { element = ElementOf(2); }
  // Domain 0: the free parameter; domain d: the length of its first (second) limit, or the free
  // parameter when the feature, the domain or the limit is missing.
  void GetEndParm(QARIQvoParm_var& parm, int domain) { parm = ParmOf(1, domain); }
  void GetStartParm(QARIQvoParm_var& parm, int domain) { parm = ParmOf(2, domain); }
  // Stores the length into the free parameter, which then applies it to the selected domains.
  void SetEndParmValue(double length) { StoreInto(endParm_, length); }
  void SetStartParmValue(double length) { StoreInto(startParm_, length); }
  // Writes length into the first (second) limit of every selected domain, each journaled as an
  // edit of that domain's length; the father then shows the new thicknesses.
  void ApplyEndValue(double length) { ApplyValue(1, length); }
  void ApplyStartValue(double length) { ApplyValue(2, length); }
  // Writes the up-to element into the limit (1 first, 2 second) of every selected domain, of every
  // domain when none is selected; answers the domains written.
  std::vector<int> ApplyElement(int limit, const QARISpecObject_var& element);

 private:
  // The limit (1 first, 2 second) of domain, or null.
  QARIPrtLimit_var LimitOf(int domain, int limit);
  QARIPrtLimit_var FirstSelectedLimit(int limit);
  int TypeOf(int limit);
  double ValueOf(int limit);
  QARISpecObject_var ElementOf(int limit);
  QARIQvoParm_var ParmOf(int limit, int domain);
  void ApplyValue(int limit, double length);
  static void StoreInto(const QARIQvoParm_var& parm, double length);

  QARPrtModifyMultiPrismCom* father_;
  QARIMultiPrism_var feature_;
  QARIQvoParm_var endParm_;
  QARIQvoParm_var startParm_;
  std::vector<int> selection_;
  bool hasSelection_ = false;
  ModelCallbackSet callbacks_{2};  // slot 0 "EndValue", slot 1 "StartValue"
};
