// The software configuration of features, read from the level each was made at.
#include <utility>

#include "qar/features/algoconfig.h"
#include "qar/features/chamfer.h"
#include "qar/features/defeaturing.h"
#include "qar/features/fillet.h"
#include "qar/features/removeface.h"
#include "qar/features/sewing.h"
#include "qar/features/shell.h"
#include "qar/features/spec.h"
#include "qar/features/split.h"
#include "qar/features/thicksurface.h"

QAR_IMPLEMENT_CLASS(QARMfAlgoConfig, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

int QARMfAlgoConfig::GetModificationLevel(const char* modification) const {
  const auto own = modification ? levels_.find(modification) : levels_.end();
  return own != levels_.end() ? own->second : level_;
}

std::string QARMfAlgoConfigServices::CreationLevelAttribute(const char* modification) {
  return std::string("CreationLevel.") + modification;
}

QARMfAlgoConfig* QARMfAlgoConfigServices::GetConfiguration(QARISpecObject* feature) {
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature->GetImpl()) : nullptr;
  if (!spec) return nullptr;
  const int level = spec->GetInteger("CreationLevel", QARMfCurrentModificationLevel);
  if (level <= 0) return nullptr;
  std::map<std::string, int> levels;
  // The chamfer's, the fillets', the polarity's, the face removal's, the split's two, the
  // defeaturing's and the thick surface's modifications each have a numbering of their own.
  for (const auto& [own, current] : {std::pair<const char*, int>{QARModifChamfer, QARModifChamferCurrentLevel},
                                     {QARModifFillet, QARModifFilletCurrentLevel},
                                     {QARModifNewPolarity1, QARModifNewPolarity1CurrentLevel},
                                     {QARModifRemoveFaceId, QARModifRemoveFaceIdCurrentLevel},
                                     {ModifSplit1, QARModifSplit1CurrentLevel},
                                     {ModifPartitioning, QARModifPartitioningCurrentLevel},
                                     {ModifDefeaturing, QARModifDefeaturingCurrentLevel},
                                     {ModifThickSurface1, QARModifThickSurface1CurrentLevel}})
    levels[own] =
        spec->GetInteger(CreationLevelAttribute(own), level == QARMfCurrentModificationLevel ? current : level);
  // The shell's, the thickness's and the sewing's modifications stand at the feature's level unless
  // the feature was made at a level of their own.
  for (const char* own : {ModifShellId, ModifThicknessID, ModifSewing1})
    if (const int ownLevel = spec->GetInteger(CreationLevelAttribute(own), -1); ownLevel >= 0) levels[own] = ownLevel;
  return new QARMfAlgoConfig(level, std::move(levels));
}

namespace {

bool& keepsOlderCompatibility() {
  static bool keeps = true;
  static const bool hooked = (QARAddSessionResetHook([] { keeps = true; }), true);
  (void)hooked;
  return keeps;
}

}  // namespace

const char* QARZwZqLevelServices::TestedOlderRelease() { return "LegacyRelease7"; }

bool QARZwZqLevelServices::KeepsCompatibilityWith(const char*) { return keepsOlderCompatibility(); }

void QARZwZqLevelServices::SetKeepsOlderCompatibility(bool keeps) { keepsOlderCompatibility() = keeps; }

HRESULT QARZwZqFeatureCompatibility::MakeIncompatibleWith(const char* release) {
  QARSpecObject* spec = QARSpecObject::From(feature_);
  if (!spec || !release) return E_FAIL;
  spec->SetAttribute("IncompatibleRelease", QARUnicodeString(release));
  return S_OK;
}

namespace qarcapture {

QARRecord* QARRecord::GetMain() {
  static QARRecord main;
  static const bool hooked = (QARAddSessionResetHook([] { main = QARRecord{}; }), true);
  (void)hooked;
  return &main;
}

void QARRecord::SetSoftwareRecordLevel(const char* name, int level) {
  if (IsCapturing() && name) levels_[name] = level;
}

bool QARRecord::GetSoftwareRecordLevel(const char* name, int& level) const {
  if (!IsReplaying() || !name) return false;
  const auto found = levels_.find(name);
  if (found == levels_.end()) return false;
  level = found->second;
  return true;
}

void QARRecord::StartCapture() {
  mode_ = Mode::Capturing;
  levels_.clear();
}

void QARRecord::StartReplay(std::map<std::string, int> levels) {
  mode_ = Mode::Replaying;
  levels_ = std::move(levels);
}

}  // namespace qarcapture
