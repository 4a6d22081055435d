// Sectioning plug-ins of another library, as the scenarios offer them: three classes that support
// the plug-in interface, registered by name. "QARTestSectionPlugin" is always listed;
// "QARTestGatedSectionPlugin" names in its resources ("EnvVar") a variable the scenes define, so it
// is listed; "QARTestHiddenSectionPlugin" names one they leave undefined, so it is not. Each start,
// with the plane and the path it is given, and each release are recorded, in order.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "SectioningScenario.h"
#include "qar/catalogs.h"
#include "qar/features/sectioning.h"

namespace sectioningplugins {

inline constexpr const char* kListed = "QARTestSectionPlugin";
inline constexpr const char* kGated = "QARTestGatedSectionPlugin";
inline constexpr const char* kHidden = "QARTestHiddenSectionPlugin";
inline constexpr const char* kGateVariable = "QAR_TEST_SECTION_PLUGIN_GATE";
inline constexpr const char* kHiddenVariable = "QAR_TEST_SECTION_PLUGIN_HIDDEN";

// "start <class> <plane origin z> <path leaf or ->", "release <class>".
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class RecordingPlugin : public QARIPrtDynamicSectioningPlugin {
 public:
  explicit RecordingPlugin(std::string name) : name_(std::move(name)) {}
  HRESULT Start(const QARMathPlane& plane, QARPathElement* path) override {
    // The feature nearest the path's leaf: the one whose result the user clicked.
    QARSpecObject* placing = nullptr;
    for (int i = 0; path && i < path->GetSize(); ++i)
      if (QARSpecObject* object = QARSpecObject::From((*path)[i])) placing = object;
    Events().push_back("start " + name_ + " " +
                       std::to_string(static_cast<int>(std::lround(plane.GetOrigin().GetZ()))) + " " +
                       (path ? (placing ? placing->GetName().str() : std::string("path")) : std::string("-")));
    return S_OK;
  }
  unsigned char IsReleasable() override {
    Events().push_back("release " + name_);
    return 0;
  }
  unsigned char KeepsSectionOnDeactivate(QARCommand*, QARNotification*) override { return 1; }
  unsigned char NotifiesItsEnd() override { return 0; }

 private:
  std::string name_;
};

// The three classes entered in the host's registry, once for the process (the command lists the
// plug-ins once per process too), and the resources and variable of each session.
inline void Register() {
  static const bool registered = [] {
    QARClassDictionary& dictionary = QARClassDictionary::Get();
    dictionary.AddNamedCreation(kListed, [](void*) -> QARBaseUnknown* { return new RecordingPlugin(kListed); });
    dictionary.AddNamedCreation(kGated, [](void*) -> QARBaseUnknown* { return new RecordingPlugin(kGated); });
    dictionary.AddNamedCreation(kHidden, [](void*) -> QARBaseUnknown* { return new RecordingPlugin(kHidden); });
    for (const char* name : {kListed, kGated, kHidden})
      dictionary.AddSupportingClass("QARIPrtDynamicSectioningPlugin", name);
    return true;
  }();
  (void)registered;
  QARSetSessionResource(kGated, "EnvVar", kGateVariable);
  QARSetSessionResource(kHidden, "EnvVar", kHiddenVariable);
  QARSetSessionEnv(kGateVariable, "1");
  QARUnsetSessionEnv(kHiddenVariable);
  Events().clear();
}

}  // namespace sectioningplugins
