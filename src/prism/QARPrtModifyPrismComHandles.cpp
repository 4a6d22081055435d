// The pad and pocket definition command's 3D objects: the side arrow, the direction arrow, the two
// limit handles and the extent agent, which the command owns from its construction to its end.
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismExtentAgent.h"
#include "prism/QARPrtPrismHandle.h"
#include "prism/QARPrtPrismSideInvertor.h"

// Only creates the objects. They have no prism until SetHandlesPrism and no father until
// InitializeHandles.
void QARPrtModifyPrismCom::MakeHandles() {
  // Made without a father: the command becomes their father when it initializes them.
  sideInvertor_ = new QARPrtPrismSideInvertor(nullptr);
  directionArrow_ = new QARPrtPrismAxis(nullptr);
  // The first argument is the limit number that GetLimitHandle uses: 1 for the end limit, 2 for
  // the start limit.
  endLimitHandle_ = new QARPrtPrismHandle(1, "EndLimitAgent", nullptr);
  startLimitHandle_ = new QARPrtPrismHandle(2, "StartLimitAgent", nullptr);
  extentAgent_ = new QARPrtPrismExtentAgent;
}

// Each pointer is tested because EndLimitHandles and EndHandles leave null members behind. prism_
// is passed on as it stands, even when it is null.
void QARPrtModifyPrismCom::SetHandlesPrism() {
  const QARIPrism_var& prism = prism_;
  if (sideInvertor_) sideInvertor_->SetPrism(prism);
  if (directionArrow_) directionArrow_->SetPrism(prism);
  for (QARPrtPrismHandle* handle : {endLimitHandle_, startLimitHandle_})
    if (handle) handle->SetPrism(prism);
  if (extentAgent_) extentAgent_->SetPrism(prism);
}

void QARPrtModifyPrismCom::InitializeHandles() {
  if (sideInvertor_) {
    // The father is set before Initialize here and for the other handles below. The extent agent
    // is given no father.
    sideInvertor_->SetFather(this);
    sideInvertor_->Initialize();
    if (const QARIPrism_var& prism = prism_; prism && prism->IsThin()) sideInvertor_->SetVisibility(0, 1);
  }
  if (directionArrow_) {
    directionArrow_->SetFather(this);
    directionArrow_->Initialize();
  }
  for (QARPrtPrismHandle* handle : {endLimitHandle_, startLimitHandle_}) {
    if (!handle) continue;
    handle->SetFather(this);
    handle->Initialize();
  }
  if (extentAgent_) extentAgent_->Initialize();
}

void QARPrtModifyPrismCom::RefreshHandles() {
  if (sideInvertor_) sideInvertor_->Refresh();
  if (directionArrow_) directionArrow_->Refresh();
  for (QARPrtPrismHandle* handle : {endLimitHandle_, startLimitHandle_})
    if (handle) handle->Refresh();
  if (extentAgent_) extentAgent_->Refresh();
}

void QARPrtModifyPrismCom::HideHandles(int refresh) {
  // The list type is spelled out because the pointers are of different classes and a plain braced
  // list could not deduce a common one.
  for (QARAuiBasicHandle* handle :
       std::initializer_list<QARAuiBasicHandle*>{sideInvertor_, directionArrow_, endLimitHandle_, startLimitHandle_})
    if (handle) handle->SetVisibility(0, refresh);
  if (extentAgent_) extentAgent_->SetVisibility(0);
}

void QARPrtModifyPrismCom::ShowSideInvertorUnlessThin() {
  if (!sideInvertor_) return;
  const QARIPrism_var& prism = prism_;
  // Without a prism the arrow takes the Refresh branch, since only a prism known to be thin hides
  // it.
  if (prism && prism->IsThin())
    sideInvertor_->SetVisibility(0, 1);
  else
    sideInvertor_->Refresh();
}

void QARPrtModifyPrismCom::EndLimitHandles() {
  // Iterates over the addresses of the members, so that the assignment below clears the members
  // themselves and not copies. A second call finds null and does nothing.
  for (QARPrtPrismHandle** handle : {&endLimitHandle_, &startLimitHandle_}) {
    if (*handle) (*handle)->RequestDelayedDestruction();
    *handle = nullptr;
  }
}

void QARPrtModifyPrismCom::EndHandles() {
  // Does nothing if the limit handles were already ended on their own; the other three objects are
  // ended only here.
  EndLimitHandles();
  if (sideInvertor_) sideInvertor_->RequestDelayedDestruction();
  if (directionArrow_) directionArrow_->RequestDelayedDestruction();
  if (extentAgent_) extentAgent_->RequestDelayedDestruction();
  sideInvertor_ = nullptr;
  directionArrow_ = nullptr;
  extentAgent_ = nullptr;
}
