// The multi-pad and multi-pocket definition command's 3D objects: the direction arrow, made with
// the command, and the two limit handles and the extent agent of each domain, which follow the
// feature's domains.
#include "multiprism/MultiPrismDomainProfiles.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismAxis.h"
#include "multiprism/QARPrtMultiPrismExtentAgent.h"
#include "multiprism/QARPrtMultiPrismHandle.h"

// Keeps one entry of limitHandles_ per domain, so a lookup is a range check and an index: with
// three domains, GetLimitHandle(3, 2) returns the second handle of entry 2, while domain 0 or 4
// gives null. AlignDomainHandles adds and drops entries to match the feature, and the later passes
// walk the list it left. InitializeHandles raises handlesStarted_, after which new entries are
// started as they are made. EndLimitHandles empties the list and lowers the flag again.
QARPrtMultiPrismHandle* QARPrtModifyMultiPrismCom::GetLimitHandle(int domain, int limit) const {
  if (domain < 1 || domain > static_cast<int>(limitHandles_.size())) return nullptr;
  const DomainObjects& pair = limitHandles_[static_cast<size_t>(domain - 1)];
  return limit == 1 ? pair.first : (limit == 2 ? pair.second : nullptr);
}

QARPrtMultiPrismExtentAgent* QARPrtModifyMultiPrismCom::GetExtentAgent(int domain) const {
  if (domain < 1 || domain > static_cast<int>(limitHandles_.size())) return nullptr;
  return limitHandles_[static_cast<size_t>(domain - 1)].extent;
}

void QARPrtModifyMultiPrismCom::AlignDomainHandles() {
  QARIMultiPrism_var multiPrism(feature_);
  // No feature counts as zero domains, so every entry goes. A negative number is raised to 0
  // before the cast, as it would otherwise become a huge unsigned count and the filling loop would
  // run on.
  const size_t count = multiPrism ? static_cast<size_t>(std::max(0, multiPrism->GetNumberOfDomains())) : 0;
  // Dropping from the end keeps the numbers of the remaining entries valid: with five entries and
  // three domains, 5 then 4 go. Each object loses its feature before its delayed destruction is
  // requested.
  while (limitHandles_.size() > count) {
    for (QARPrtMultiPrismHandle* handle : {limitHandles_.back().first, limitHandles_.back().second}) {
      handle->SetMultiPrism(QARIMultiPrism_var());
      handle->RequestDelayedDestruction();
    }
    limitHandles_.back().extent->SetMultiPrism(QARIMultiPrism_var());
    limitHandles_.back().extent->RequestDelayedDestruction();
    limitHandles_.pop_back();
  }
  // One reading of the sketch for every domain: each of them reading it would cost the square.
  const std::vector<QARBody_var> profiles = ReadDomainProfiles(multiPrism);
  // The list of profiles can be shorter than the count of domains; a domain beyond it gets a null
  // body.
  auto profileOf = [&profiles](size_t index) { return index < profiles.size() ? profiles[index] : QARBody_var(); };
  // Kept entries are given their profile again, since the sketch may have changed under the same
  // domain number.
  for (size_t i = 0; i < limitHandles_.size(); ++i) {
    limitHandles_[i].first->SetProfile(profileOf(i));
    limitHandles_[i].second->SetProfile(profileOf(i));
    limitHandles_[i].extent->SetProfile(profileOf(i));
  }
  // The size read before the push gives the number: two entries and four domains make domains 3
  // and 4.
  while (limitHandles_.size() < count) {
    const size_t index = limitHandles_.size();
    const int domain = static_cast<int>(index) + 1;
    DomainObjects pair{new QARPrtMultiPrismHandle(1, "EndLimitAgent", nullptr),
                       new QARPrtMultiPrismHandle(2, "StartLimitAgent", nullptr), new QARPrtMultiPrismExtentAgent};
    for (QARPrtMultiPrismHandle* handle : {pair.first, pair.second}) {
      handle->SetMultiPrism(multiPrism);
      handle->SetDomain(domain);
      handle->SetProfile(profileOf(index));
      // Before the start, the handles stay without a father and InitializeHandles completes them
      // later.
      if (handlesStarted_) {
        handle->SetFather(this);
        handle->Initialize();
      }
    }
    pair.extent->SetMultiPrism(multiPrism);
    pair.extent->SetDomain(domain);
    pair.extent->SetProfile(profileOf(index));
    if (handlesStarted_) pair.extent->Initialize();
    limitHandles_.push_back(pair);
  }
}

void QARPrtModifyMultiPrismCom::InitializeHandles() {
  handlesStarted_ = true;
  axis_->SetFather(this);
  axis_->Initialize();
  for (const DomainObjects& pair : limitHandles_) {
    for (QARPrtMultiPrismHandle* handle : {pair.first, pair.second}) {
      handle->SetFather(this);
      handle->Initialize();
    }
    pair.extent->Initialize();
  }
}

void QARPrtModifyMultiPrismCom::RefreshHandles() {
  axis_->Refresh();
  for (const DomainObjects& pair : limitHandles_) {
    for (QARPrtMultiPrismHandle* handle : {pair.first, pair.second}) handle->Refresh();
    pair.extent->ExtentChangedCB();
  }
}

void QARPrtModifyMultiPrismCom::HideHandles() {
  axis_->SetVisibility(0, 1);
  for (const DomainObjects& pair : limitHandles_) {
    for (QARPrtMultiPrismHandle* handle : {pair.first, pair.second}) handle->SetVisibility(0, 1);
    pair.extent->SetVisibility(0);
  }
}

void QARPrtModifyMultiPrismCom::EndLimitHandles() {
  for (const DomainObjects& pair : limitHandles_) {
    for (QARPrtMultiPrismHandle* handle : {pair.first, pair.second}) {
      handle->SetMultiPrism(QARIMultiPrism_var());
      handle->RequestDelayedDestruction();
    }
    pair.extent->SetMultiPrism(QARIMultiPrism_var());
    pair.extent->RequestDelayedDestruction();
  }
  // The arrow is left alone here; only the per-domain objects end.
  limitHandles_.clear();
  handlesStarted_ = false;
}
