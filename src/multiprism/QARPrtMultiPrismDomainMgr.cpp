// The multi-pad domain manager: the selection of domains and the lengths written into them.
#include "multiprism/QARPrtMultiPrismDomainMgr.h"

#include <algorithm>

#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "qar/features/prism.h"
#include "qar/paramframe.h"

QARPrtMultiPrismDomainMgr::~QARPrtMultiPrismDomainMgr() { ManageCallbacks(0); }

void QARPrtMultiPrismDomainMgr::SetMultiPrism(const QARISpecObject_var& feature) {
  if (!feature) ManageCallbacks(0);
  feature_ = QARIMultiPrism_var(feature);
  if (!feature_) return;
  // Parameters made anew would otherwise keep the callbacks of the old ones.
  ManageCallbacks(0);
  // Free lengths of their own, not held by the feature: typing in them changes nothing until the
  // manager writes the value into the selected domains.
  const QARParmMagnitude length = QARParmDictionary::GetLengthType();
  endParm_ = QARExtremeScaleServices::CreateVolatileLiteral(feature_.get(), length, "EndValue");
  startParm_ = QARExtremeScaleServices::CreateVolatileLiteral(feature_.get(), length, "StartValue");
  selection_.clear();
  selection_.reserve(static_cast<size_t>(std::max(0, feature_->GetNumberOfDomains())));
  hasSelection_ = true;
}

void QARPrtMultiPrismDomainMgr::ManageCallbacks(int on) {
  if (!feature_ || !endParm_ || !startParm_) return;
  if (on) {
    callbacks_.Add(0, endParm_.get(), nullptr, [this] { ApplyEndValue(endParm_->GetRealValue()); });
    callbacks_.Add(1, startParm_.get(), nullptr, [this] { ApplyStartValue(startParm_->GetRealValue()); });
  } else {
    callbacks_.RemoveAll();
  }
}

void QARPrtMultiPrismDomainMgr::AddSelectedDomain(int domain) {
  if (std::find(selection_.begin(), selection_.end(), domain) == selection_.end()) selection_.push_back(domain);
}

void QARPrtMultiPrismDomainMgr::RemoveSelectedDomain(int domain) { std::erase(selection_, domain); }

void QARPrtMultiPrismDomainMgr::NotifySelectionChange(const std::vector<int>& changes) {
  if (father_) father_->UpdateDomainSelection(changes);
}

QARIPrtLimit_var QARPrtMultiPrismDomainMgr::LimitOf(int domain, int limit) {
  if (!feature_) return nullptr;
  QARIPrtExtrusionDomain_var extrusion = feature_->GetDomain(domain);
  return extrusion ? QARIPrtLimit_var(extrusion->GetLimit(limit)) : nullptr;
}

QARIPrtLimit_var QARPrtMultiPrismDomainMgr::FirstSelectedLimit(int limit) {
  return selection_.empty() ? nullptr : LimitOf(selection_.front(), limit);
}

int QARPrtMultiPrismDomainMgr::TypeOf(int limit) {
  QARIPrtLimit_var found = FirstSelectedLimit(limit);
  return found ? found->GetLimitType() : 0;
}

double QARPrtMultiPrismDomainMgr::ValueOf(int limit) {
  QARIPrtLimit_var found = FirstSelectedLimit(limit);
  return found ? found->GetLengthValue() : 0.0;
}

QARISpecObject_var QARPrtMultiPrismDomainMgr::ElementOf(int limit) {
  QARIPrtLimit_var found = FirstSelectedLimit(limit);
  return found ? found->GetLimitingElement() : nullptr;
}

QARIQvoParm_var QARPrtMultiPrismDomainMgr::ParmOf(int limit, int domain) {
  const QARIQvoParm_var& free = limit == 1 ? endParm_ : startParm_;
  if (domain <= 0) return free;
  QARIPrtLimit_var found = LimitOf(domain, limit);
  QARIQvoParm_var length = found ? found->GetLength() : nullptr;
  return length ? length : free;
}

void QARPrtMultiPrismDomainMgr::ApplyValue(int limit, double length) {
  if (!feature_ || !hasSelection_) return;
  // A length shown again as it is (the panel showing the one selected domain's) changes nothing.
  for (int domain : selection_)
    if (QARIPrtLimit_var found = LimitOf(domain, limit); found && found->GetLengthValue() != length) {
      found->SetLengthValue(length);
      if (QARIQvoParm_var written = found->GetLength()) QARQvoParamFrame::SaveInMacro(written.get());
    }
  if (father_) father_->UpdateDomainValues();
}

std::vector<int> QARPrtMultiPrismDomainMgr::ApplyElement(int limit, const QARISpecObject_var& element) {
  std::vector<int> written;
  if (!feature_) return written;
  std::vector<int> every;
  if (selection_.empty())
    for (int domain = 1; domain <= feature_->GetNumberOfDomains(); ++domain) every.push_back(domain);
  for (int domain : selection_.empty() ? every : selection_)
    if (QARIPrtLimit_var found = LimitOf(domain, limit)) {
      found->SetLimitingElement(element);
      written.push_back(domain);
    }
  return written;
}

void QARPrtMultiPrismDomainMgr::StoreInto(const QARIQvoParm_var& parm, double length) {
  if (parm) parm->Valuate(length);
}
