// The variable fillet definition command's spine filter: a fillet of an older level sweeps its
// circle along a curve of at most two edges only.
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"

namespace {

constexpr int kFirstLevelWithAnySpine = 11;
constexpr size_t kEdgesOfTheLongestOlderSpine = 2;

}  // namespace

bool QARPrtModifyVarFilletCommand::_IsValidSelection(QARDialogAgent*, void*) {
  if (SoftwareLevel() >= kFirstLevelWithAnySpine) return true;
  QARPathElement* picked = spineAgent_ ? spineAgent_->GetValue() : nullptr;
  QARSpecObject* curve = picked ? QARSpecObject::From(picked->FindElement("QARIMfMonoDimResult")) : nullptr;
  const QARBody* body = curve ? QARResultBodyOf(curve) : nullptr;
  return body && body->GetEdges().size() <= kEdgesOfTheLongestOlderSpine;
}
