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

// Works out, for a feature, the level of each modification by which it is computed, and keeps that
// in a QARMfAlgoConfig. GetConfiguration starts from the feature's creation level, lays the
// modeler's own numberings and the session's levels over it, then the levels stored on the feature
// itself, so the last of these wins. The static tables behind these services are shared by the
// whole process and hook themselves to the session reset at first use. The release compatibility
// switch and the capture record below follow the same pattern of one shared object put back at
// reset.
QAR_IMPLEMENT_CLASS(QARMfAlgoConfig, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

int QARMfAlgoConfig::GetModificationLevel(const char* modification) const {
  // A null name, or one absent from the table, gets the general level. With a general level of 3
  // and an entry of 5 for one modification, that one answers 5 and the others 3.
  const auto own = modification ? levels_.find(modification) : levels_.end();
  return own != levels_.end() ? own->second : level_;
}

// Fills in only what is absent: a level already in the table, such as one read from the feature,
// is not overwritten by the current one.
void QARMfAlgoConfig::AddModification(const char* modification) {
  if (modification && !levels_.count(modification))
    levels_[modification] = QARMfAlgoConfigServices::GetCurrentLevel(modification);
}

namespace {

constexpr const char* kCreationLevel = "CreationLevel";

// The modifications with a numbering of their own, each with the level it has reached: the
// chamfer's, the fillets', the polarity's, the face removal's, the split's two, the defeaturing's
// and the thick surface's.
const std::map<std::string, int, std::less<>>& OwnNumberings() {
  // The transparent comparator std::less<> lets find take a const char* without building a string
  // for each lookup.
  static const std::map<std::string, int, std::less<>> numberings = {
      {QARModifChamfer, QARModifChamferCurrentLevel},
      {QARModifFillet, QARModifFilletCurrentLevel},
      {QARModifNewPolarity1, QARModifNewPolarity1CurrentLevel},
      {QARModifRemoveFaceId, QARModifRemoveFaceIdCurrentLevel},
      {ModifSplit1, QARModifSplit1CurrentLevel},
      {ModifPartitioning, QARModifPartitioningCurrentLevel},
      {ModifDefeaturing, QARModifDefeaturingCurrentLevel},
      {ModifThickSurface1, QARModifThickSurface1CurrentLevel}};
  return numberings;
}

// The levels a test set for the session, over the modeler's own.
std::map<std::string, int, std::less<>>& sessionLevels() {
  static std::map<std::string, int, std::less<>> levels;
  // The comma expression registers the hook once, when the static is initialised. The lambda needs
  // no capture because levels is static.
  static const bool hooked = (QARAddSessionResetHook([] { levels.clear(); }), true);
  (void)hooked;
  return levels;
}

}  // namespace

// Joins with a dot. An empty name gives the bare prefix "CreationLevel.", which GetConfiguration
// uses for its search; a null name must not be passed, as it would be appended to a string.
std::string QARMfAlgoConfigServices::CreationLevelAttribute(const char* modification) {
  return std::string(kCreationLevel) + "." + modification;
}

// The session's level comes first, then the modification's own numbering, then the modeler's
// general level, which is also the answer for a null name.
int QARMfAlgoConfigServices::GetCurrentLevel(const char* modification) {
  const auto set = modification ? sessionLevels().find(modification) : sessionLevels().end();
  if (set != sessionLevels().end()) return set->second;
  const auto own = modification ? OwnNumberings().find(modification) : OwnNumberings().end();
  return own != OwnNumberings().end() ? own->second : QARMfCurrentModificationLevel;
}

QARMfAlgoConfig* QARMfAlgoConfigServices::GetConfiguration(QARISpecObject* feature) {
  int isNew = 0;
  return GetConfiguration(feature, isNew);
}

// Gives null when the feature is null, is not a spec object or has a level of zero or less; isNew
// is then 0. Each successful call makes a new configuration, which nothing here keeps.
QARMfAlgoConfig* QARMfAlgoConfigServices::GetConfiguration(QARISpecObject* feature, int& isNew) {
  isNew = 0;
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature->GetImpl()) : nullptr;
  if (!spec) return nullptr;
  const int level = spec->GetInteger(kCreationLevel, QARMfCurrentModificationLevel);
  if (level <= 0) return nullptr;
  std::map<std::string, int> levels;
  // A modification numbered on its own stands at its current level in a feature made at the
  // current level, at the feature's level otherwise; the others at the feature's level.
  for (const auto& [own, current] : OwnNumberings())
    levels[own] = level == QARMfCurrentModificationLevel ? GetCurrentLevel(own.c_str()) : level;
  // Session levels reach only features at the current level, and they may add modifications that
  // have no numbering of their own. An older feature keeps its results whatever a session sets.
  if (level == QARMfCurrentModificationLevel)
    for (const auto& [modification, reached] : sessionLevels()) levels[modification] = reached;
  // The level the feature keeps for a modification, whichever it is.
  const std::string prefix = CreationLevelAttribute("");
  const QARSpecAttributes& attributes = spec->GetOwnAttributes();
  // The attributes are sorted by name, so those with the prefix stand together from lower_bound on
  // and the loop stops at the first without it. The plain "CreationLevel" sorts before the prefix
  // and is not taken for a modification.
  for (auto it = attributes.lower_bound(prefix); it != attributes.end() && it->first.rfind(prefix, 0) == 0; ++it)
    levels[it->first.substr(prefix.size())] = spec->GetInteger(it->first, level);
  // Tells whether the feature carries a creation level itself, since the level read above may have
  // come from a default.
  isNew = spec->GetOwnAttributes().count(kCreationLevel) ? 0 : 1;
  return new QARMfAlgoConfig(level, std::move(levels));
}

void QARMfAlgoConfigServices::SetCurrentLevel(const char* modification, int level) {
  if (modification) sessionLevels()[modification] = level;
}

void QARMfAlgoConfigServices::SetCreationLevel(QARISpecObject* feature, int level) {
  if (QARSpecObject* spec = feature ? QARSpecObject::From(feature->GetImpl()) : nullptr)
    spec->SetAttribute(kCreationLevel, level);
}

void QARMfAlgoConfigServices::SetModificationLevel(QARISpecObject* feature, const char* modification, int level) {
  if (QARSpecObject* spec = feature && modification ? QARSpecObject::From(feature->GetImpl()) : nullptr)
    spec->SetAttribute(CreationLevelAttribute(modification), level);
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

// The release named is not looked at: one switch answers for all of them.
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
  // Assigning a fresh record at reset keeps the address that GetMain gave out valid, while its
  // mode and levels start over.
  static const bool hooked = (QARAddSessionResetHook([] { main = QARRecord{}; }), true);
  (void)hooked;
  return &main;
}

// Does nothing unless a capture is running, so callers need not ask for the mode first.
void QARRecord::SetSoftwareRecordLevel(const char* name, int level) {
  if (IsCapturing() && name) levels_[name] = level;
}

// On false, level is left untouched and the caller's own value stands.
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
