// The default pulling direction of the next draft: restored on a new draft, stored at OK.
#include "draft/commands/QARPrtDraftDefaultPullDirManager.h"

#include "qar/brep.h"
#include "qar/env.h"
#include "qar/errors.h"

namespace {

// Read at each use: a session may set or unset the variable.
bool IsSet(const char* name) { return QARGetEnvValue(name, nullptr) == 0; }

// A face or edge stored for the next draft is given to it as a feature of its own: the drafts do
// not share their pulling-direction element. Null for another element.
QARISpecObject_var DuplicateOfSelection(const QARISpecObject_var& element) {
  const QARIMfBRep_var selection(element);
  if (!selection) return QARISpecObject_var();
  QARListValQARBaseUnknown_var accesses;
  selection->GetBRepElements(accesses);
  const QARIFeaturize_var featurize(accesses.Size() == 1 ? accesses[1].get() : nullptr);
  return featurize ? featurize->Featurize(MfDuplicateFeature) : QARISpecObject_var();
}

}  // namespace

int PartDraftUI_TQZVersion(int level) {
  if (!QARPrtRecordServices::IsInRecordMode()) return 1;
  QARPrtRecordServices::SetRecordLevel("PartDraftUI_TQZVersion", 2);
  return QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", level) ? 1 : 0;
}

QARPrtDraftDefaultPullDirManager::QARPrtDraftDefaultPullDirManager(QARIDraft_var draft, int createdHere)
    : draft_(draft), sides_(draft), createdHere_(createdHere) {}

QARPrtDraftDefaultPullDirManager::~QARPrtDraftDefaultPullDirManager() = default;

void QARPrtDraftDefaultPullDirManager::RestoreDefaultPullDir() {
  if (!draft_ || !sides_) return;
  draft_->SetAngle(sides_->GetDefaultAngle(), 1);
  const QARMathVector direction = sides_->GetDefaultDirection();
  const bool restore = !IsSet("PRT_DRAFT_DEFAULTPULLDIR_NO_RESTORE") &&
                       (IsSet("TQZ_DRAFT_DEFAULTPULLDIR_NOVERSIONING") || PartDraftUI_TQZVersion(2));
  int orientation = 0;
  if (restore) {
    QARISpecObject_var element = sides_->GetDefaultPullDirElement(orientation);
    const QARISpecObject_var duplicate = DuplicateOfSelection(element);
    if (duplicate) element = duplicate;
    if (element && !sides_->IsValidPullingDirectionElement(element, 1)) {
      // A refused duplicate is not left behind.
      if (const QARILifeCycleObject_var life{duplicate.get()}) life->remove();
    } else if (element) {
      try {
        sides_->SetPullingDirectionElement(element, 1);
        if (QARIMfBRep_var brep{element}; brep && FAILED(brep->IsAvailable()))
          sides_->SetPullingDirectionElement(QARISpecObject_var(), 1);
      } catch (QARError* error) {
        sides_->SetPullingDirectionElement(QARISpecObject_var(), 1);
        error->Flush();
      }
    }
  }
  if (!sides_->GetPullingDirectionElement(1))
    sides_->SetPullingDirection(direction, 1);
  else if (orientation != 0)
    sides_->SetPullingDirectionOrientation(orientation, 1);
}

void QARPrtDraftDefaultPullDirManager::StoreDefaultPullDir(int storeAngle, int storeElement, const double* angle) {
  if (!draft_ || !sides_) return;
  if (IsSet("PRT_DBG_DRAFT_PULLDIR_STORE_DEFAULT_AT_CREATION_ONLY") && !createdHere_) return;
  if (storeAngle) sides_->SetDefaultAngle(angle ? *angle : draft_->GetAngle(1));
  QARISpecObject_var element = sides_->GetPullingDirectionElement(1);
  const int orientation = element ? sides_->GetPullingDirectionOrientation(1) : 0;
  if (element && storeElement)
    sides_->SetDefaultPullDirElement(element, orientation);
  else if (PartDraftUI_TQZVersion(2))
    sides_->SetDefaultPullDirElement(QARISpecObject_var(), 0);
  QARMathVector direction;
  sides_->GetPullingDirection(1, direction);
  sides_->SetDefaultDirection(direction);
}
