// QARPrtMultiPrismExtentAgent: draws, while a multi-pad or multi-pocket is defined, the extent of
// one of its domains: the domain's profile copied to the end of each limit given by a length and,
// when both are, a segment through every profile vertex from one end to the other; in the
// selection's colour while its domain is selected.
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/brep.h"
#include "qar/features/multiprism.h"

class QARPrtMultiPrismExtentAgent : public QARPrtObjectAgent {
 public:
  QARPrtMultiPrismExtentAgent();
  ~QARPrtMultiPrismExtentAgent() override;
  QARPrtMultiPrismExtentAgent(const QARPrtMultiPrismExtentAgent&) = delete;
  QARPrtMultiPrismExtentAgent& operator=(const QARPrtMultiPrismExtentAgent&) = delete;

  void SetDomain(int domain) { domain_ = domain; }
  // The domain's closed profile, which the extent copies to the limits.
  void SetProfile(const QARBody_var& profile) { profile_ = profile; }
  // A null feature first stops following the previous one and forgets the segments.
  void SetMultiPrism(const QARIMultiPrism_var& feature);
  void Initialize() override;
  // The segments computed again and the agent drawn again.
  void ExtentChangedCB();
  // changes: one code per domain (+1 selected, -1 deselected, 0 unchanged).
  void DomainSelectionChanged(const std::vector<int>& changes);
  int IsSelected() const { return selected_; }
  QAR3DRep* BuildSpec3DRep() override;

  // Six numbers per segment: its start at the second limit, then its end at the first.
  const std::vector<double>& GetSegments() const { return segments_; }

 private:
  enum ModelCallback { kDirectionCB, kReverseCB, kFirstLengthCB, kSecondLengthCB, kModelCallbacks };

  void ComputeExtent();
  void ManageCallbacks(int on);
  QARIPrtLimit_var Limit(int limit) const;

  QARIMultiPrism_var feature_;
  int domain_ = 0;
  QARBody_var profile_;
  int selected_ = 0;
  std::vector<double> segments_;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
