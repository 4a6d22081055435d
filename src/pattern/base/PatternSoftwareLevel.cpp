// The software level a pattern was made at.
#include "pattern/base/PatternSoftwareLevel.h"

#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/trace.h"

namespace {

// isNew is filled in by the configuration look-up, which a null pattern skips; the level is then
// 0.
int PolarityLevel(const QARISpecObject_var& pattern, bool added) {
  int isNew = 0;
  const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
      pattern ? QARMfAlgoConfigServices::GetConfiguration(pattern.get(), isNew) : nullptr);
  if (!configuration) return 0;
  // The modification goes in before the level is read, so that a new configuration answers with
  // it. An existing configuration is left as it is, which keeps an older pattern at its own level.
  if (added && isNew != 0) configuration->AddModification(QARModifNewPolarity1);
  return static_cast<short>(configuration->GetModificationLevel(QARModifNewPolarity1));
}

}  // namespace

int PatternPolarityLevel(const QARISpecObject_var& pattern) { return PolarityLevel(pattern, false); }

int PatternPolarityLevelAdded(const QARISpecObject_var& pattern) { return PolarityLevel(pattern, true); }

// The links are tested in order and only the first missing one is logged: without a container the
// part is missing too, but the message names hFeatCont. The pattern itself may be null.
bool CanMakeLengthParameters(const QARISpecObject_var& pattern, const std::string& owner) {
  const QARIPrtContainer_var container(pattern ? pattern->GetFeatContainer().get() : nullptr);
  const QARISpecObject_var part = container ? container->GetPart() : nullptr;
  const char* missing = !container                      ? "NULL_var==hFeatCont"
                        : !part                         ? "NULL_var==hPart"
                        : !QARIQvoParmFactory_var(part) ? "NULL_var==factL"
                        : !QARIDescendants_var(pattern) ? "NULL_var==hRoot"
                                                        : nullptr;
  if (missing) QARSysLogAbend(("error in " + owner + ": " + missing).c_str());
  return missing == nullptr;
}
