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

QARMfAlgoConfig* QARMfAlgoConfigServices::GetConfiguration(QARISpecObject* feature) {
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature->GetImpl()) : nullptr;
  if (!spec) return nullptr;
  const int level = spec->GetInteger("CreationLevel", QARMfCurrentModificationLevel);
  if (level <= 0) return nullptr;
  std::map<std::string, int> levels;
  const std::string chamfer = std::string("CreationLevel.") + QARModifChamfer;
  const int chamferDefault = level == QARMfCurrentModificationLevel ? QARModifChamferCurrentLevel : level;
  levels[QARModifChamfer] = spec->GetInteger(chamfer, chamferDefault);
  // The fillets' modification has a numbering of its own, as the chamfer's has.
  const std::string fillet = std::string("CreationLevel.") + QARModifFillet;
  const int filletDefault = level == QARMfCurrentModificationLevel ? QARModifFilletCurrentLevel : level;
  levels[QARModifFillet] = spec->GetInteger(fillet, filletDefault);
  const std::string polarity = std::string("CreationLevel.") + QARModifNewPolarity1;
  const int polarityDefault = level == QARMfCurrentModificationLevel ? QARModifNewPolarity1CurrentLevel : level;
  levels[QARModifNewPolarity1] = spec->GetInteger(polarity, polarityDefault);
  const std::string removeFace = std::string("CreationLevel.") + QARModifRemoveFaceId;
  const int removeFaceDefault = level == QARMfCurrentModificationLevel ? QARModifRemoveFaceIdCurrentLevel : level;
  levels[QARModifRemoveFaceId] = spec->GetInteger(removeFace, removeFaceDefault);
  // The split's two modifications, the defeaturing's and the thick surface's are numbered on their own too.
  for (const auto& [own, current] : {std::pair<const char*, int>{ModifSplit1, QARModifSplit1CurrentLevel},
                                     {ModifPartitioning, QARModifPartitioningCurrentLevel},
                                     {ModifDefeaturing, QARModifDefeaturingCurrentLevel},
                                     {ModifThickSurface1, QARModifThickSurface1CurrentLevel}})
    levels[own] =
        spec->GetInteger(std::string("CreationLevel.") + own, level == QARMfCurrentModificationLevel ? current : level);
  // The shell's, the thickness's and the sewing's modifications stand at the feature's level unless
  // the feature was made at a level of their own.
  for (const char* own : {ModifShellId, ModifThicknessID, ModifSewing1})
    if (const int ownLevel = spec->GetInteger(std::string("CreationLevel.") + own, -1); ownLevel >= 0)
      levels[own] = ownLevel;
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
