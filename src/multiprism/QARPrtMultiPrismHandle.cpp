// The multi-prism's limit handles: where they stand, the click that selects their domain, and the
// drag that writes a length into every selected domain.
#include "multiprism/QARPrtMultiPrismHandle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/UnitDirection.h"
#include "multiprism/DomainSelection.h"
#include "multiprism/MultiPrismDomainProfiles.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

namespace {

constexpr const char* kPrismHandleCatalog = "QARPrtPrismHandle";
constexpr int kMultiSelection = 4;
constexpr int kHandleSelectedColor = 245;
constexpr int kHandleUnselectedColor = 241;

QARPrtModifyMultiPrismCom* Command() { return dynamic_cast<QARPrtModifyMultiPrismCom*>(QARPrtModifyCmd::GetCurrent()); }

QARPrtMultiPrismDomainMgr* DomainMgr() {
  QARPrtModifyMultiPrismCom* command = Command();
  return command ? command->GetDomainMgr() : nullptr;
}

}  // namespace

QARPrtMultiPrismHandle::QARPrtMultiPrismHandle(int limit, const char* name, QARCommand* father)
    : MultiPrismHandle(name, 1.0, father), whichLimit_(limit), sign_(limit == 1 ? 1 : -1) {
  Set3DVisuMode(0, 0);
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
  SetRulersVisibility(1);
  SetRulersDeltaMode(0);
  SetRulerSnapMode(1);
}

QARPrtMultiPrismHandle::~QARPrtMultiPrismHandle() {
  SetVisibility(0, 0);
  ManageCallbacks(0);
}

void QARPrtMultiPrismHandle::Initialize() {
  QARIPrtExtrusionDomain_var domain = feature_ ? feature_->GetDomain(domain_) : nullptr;
  const bool first = whichLimit_ == 1;
  limit_ = domain ? QARIPrtLimit_var(domain->GetLimit(whichLimit_)) : nullptr;
  const char* key = first ? (new_manip_3d ? "Limit1" : "Lim1") : (new_manip_3d ? "Limit2" : "Lim2");
  SetAnchorPoint(first ? 3 : 5);
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(first ? 0 : 1, 0);
  label_ = QARUnicodeString((" " + std::to_string(domain_) + ":").c_str()) +
           QARMsgCatalog::BuildMessage(kPrismHandleCatalog, key, nullptr, 0, "");
  SetLabel(label_);
  ShowFollowing();
}

void QARPrtMultiPrismHandle::ComputePosition() {
  if (!feature_ || !limit_) return;
  QARIPrtAxis1_var axis(feature_->GetDirection());
  const QARMathPoint point = DomainPoint(profile_);
  QARMathVector d(1.0, 0.0, 0.0);
  QARError* unreadable = axis ? QARXHContext::Catch([&] { d = axis->GetDirection(); }) : nullptr;
  if (unreadable) unreadable->Flush();
  const double length = limit_->GetLengthValue();
  // Where an up-to limit stands when nothing better places it.
  const QARMathPoint along = point + (sign_ * length) * d;
  QARError* error = QARXHContext::Catch([&] {
    SetTranslationDirection(UnitDirection(sign_ * d));
    switch (limit_->GetLimitType()) {
      case PrtLimitDimension:
        SetOrigin(point);
        SetAbsDistance(length);
        break;
      case PrtLimitUpToNext:
      case PrtLimitUpToLast:
      case PrtLimitUpToNextPocket:
        SetOrigin(along);
        break;
      case PrtLimitUpToPlane:
      case PrtLimitUpToSurface: {
        QARMathPoint onElement;
        SetOrigin(GetLimitingElementPoint(limit_->GetLimitingElement(), onElement) ? onElement : along);
        break;
      }
      default:
        break;
    }
  });
  if (!error) return;
  error->Flush();
  SetOrigin(along);
}

void QARPrtMultiPrismHandle::DomainSelectionChanged(const std::vector<int>& changes) {
  const int code = domain_ >= 1 && domain_ <= static_cast<int>(changes.size()) ? changes[domain_ - 1] : 0;
  selected_ = code + selected_ >= 1 ? 1 : 0;
  SetColor(selected_ ? kHandleSelectedColor : kHandleUnselectedColor);
  RefreshRep();
}

// ---------------------------------------------------------------------------------------------
// The click
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismHandle::SelectDomain(int modifiers) {
  QARPrtMultiPrismDomainMgr* manager = DomainMgr();
  if (!manager || !feature_) return;
  const std::vector<int> previous = manager->GetSelectedDomains() ? *manager->GetSelectedDomains() : std::vector<int>();
  const bool held = std::find(previous.begin(), previous.end(), domain_) != previous.end();
  std::vector<int> next{domain_};
  if ((modifiers & kMultiSelection) != 0) {
    next = previous;
    if (held)
      std::erase(next, domain_);
    else
      next.push_back(domain_);
  }
  ChangeDomainSelection(*manager, feature_->GetNumberOfDomains(),
                        [&](int domain) { return std::find(next.begin(), next.end(), domain) != next.end(); });
  RefreshRep();
}

void QARPrtMultiPrismHandle::ActivateCB(QARCommand*, QARNotification*, void*) { SelectDomain(GetClickModifiers()); }

void QARPrtMultiPrismHandle::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SelectDomain(GetClickModifiers());
  QARAuiTranslator::PressCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// Drags: the command holds its updates back while the handle moves.
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismHandle::BeginLengthDrag() {
  if (QARPrtModifyMultiPrismCom* command = Command()) command->SetUpdateAllowed(0);
  moved_ = 0;
}

void QARPrtMultiPrismHandle::UpdateValue() {
  if (!selected_ || !limit_ || limit_->GetLimitType() != PrtLimitDimension) return;
  QARIQvoParm_var length = limit_->GetLength();
  if (!length || length->IsReadOnly() == QARQvo::True) return;
  QARIParmManipulator_var range = length->GetManipulator();
  const double step = range ? range->GetStep() : 0.0;
  SetStep(step);
  UpdatePosition();
  lastDistance_ = GetDistance();
  const double delta = std::abs(lastDistance_ - limit_->GetLengthValue());
  if (delta <= 0.0 || (GetRulerStep() <= 0.0 && delta < step)) return;
  if (QARPrtMultiPrismDomainMgr* manager = DomainMgr()) {
    if (whichLimit_ == 1)
      manager->SetEndParmValue(lastDistance_);
    else
      manager->SetStartParmValue(lastDistance_);
  }
  moved_ = 1;
}

void QARPrtMultiPrismHandle::EndLengthDrag() {
  Prehighlight(0, 0);
  ComputePosition();
  RefreshRep();
  if (QARPrtModifyMultiPrismCom* command = Command()) command->SetUpdateAllowed(1);
}

void QARPrtMultiPrismHandle::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BeginLengthDrag();
  QARAuiTranslator::BeginDragCB(cmd, notification, data);
}

void QARPrtMultiPrismHandle::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BeginLengthDrag();
  QARAuiTranslator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtMultiPrismHandle::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  UpdateValue();
  QARAuiTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtMultiPrismHandle::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  UpdateValue();
  QARAuiTranslator::ManipulateCB(cmd, notification, data);
}

void QARPrtMultiPrismHandle::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndLengthDrag();
  QARAuiTranslator::EndDragCB(cmd, notification, data);
}

void QARPrtMultiPrismHandle::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndLengthDrag();
  QARAuiTranslator::EndManipulateCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// Model callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismHandle::ManageCallbacks(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!feature_ || !limit_) return;
  auto refresh = [this] { Refresh(); };
  QARISpecObject_var axis = feature_->GetDirection();
  modelCallbacks_.Add(kDirectionCB, axis.get(), "QARPrtModifyDirectionNotification", refresh);
  modelCallbacks_.Add(kReverseCB, axis.get(), "QARPrtModifyRevNotification", refresh);
  modelCallbacks_.Add(kLimitTypeCB, limit_.get(), "QARPrtModifyTypeNotification", [this] {
    const int kind = limit_->GetLimitType();
    if (kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface || kind > PrtLimitUpToNextPocket)
      RefreshRep();
    else
      Refresh();
  });
  modelCallbacks_.Add(kLengthCB, limit_->GetLength().get(), nullptr, refresh);
  modelCallbacks_.Add(kLimitInitCB, limit_.get(), "QARPrtModifyInitNotification", [this] {
    if (limit_->GetLimitingElement()) Refresh();
  });
}
