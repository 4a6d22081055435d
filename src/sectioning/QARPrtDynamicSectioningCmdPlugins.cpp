// The sectioning plug-ins of other libraries: the list of those offered (made once for the
// session, as the registry and the environment stand then), the start of the one the user chose
// with the section plane and the path that placed it, and the plug-in kept until it ends.
#include "qar/callbackmanager.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/trace.h"
#include "sectioning/QARPrtDynamicSectioningCmd.h"

namespace {

constexpr const char* kPluginInterface = "QARIPrtDynamicSectioningPlugin";

// One list for the whole library, shared by the commands. built is separate from names because an
// empty list can also be a finished one.
struct PluginList {
  QARListValQARUnicodeString names;
  bool built = false;
};
// A function-local static is created at first use, so it does not depend on the order in which the
// libraries' globals are set up.
PluginList& plugins() {
  static PluginList list;
  return list;
}
// The host's session stands for the process the library lives in: a new session lists again.
void ForgetPluginList() {
  plugins().names.RemoveAll();
  plugins().built = false;
}

}  // namespace

const QARListValQARUnicodeString& QARPrtDynamicSectioningCmd::GetPluginList() {
  BuildPluginList();
  return plugins().names;
}

// A class is offered when its EnvVar resource is empty, or when the variable named there is found
// with a return of 0.
void QARPrtDynamicSectioningCmd::BuildPluginList() {
  PluginList& list = plugins();
  if (list.built) return;
  QARAddSessionResetHook(&ForgetPluginList);
  list.names.RemoveAll();
  for (const std::string& className : QARMetaClass::ListOfSupportingClasses(kPluginInterface)) {
    if (className.empty()) continue;
    const QARUnicodeString variable = QARRscCatalog::BuildResource(className.c_str(), "EnvVar");
    if (!variable.str().empty() && QARGetEnvValue(variable.str().c_str(), nullptr) != 0) continue;
    list.names.Append(QARUnicodeString(className.c_str()));
  }
  list.built = true;
}

// data points to an element of _PluginIndexes. Indexes start at 1, so a null data, read as 0, is
// rejected by the same range test as an index past the end.
void QARPrtDynamicSectioningCmd::OnClickPlugin(QARCommand*, QARNotification*, void* data) {
  const int index = data ? *static_cast<const int*>(data) : 0;
  if (index < 1 || index > GetPluginList().Size()) {
    QARSysLogAbend("STRANGE, the given identifier matches no plugin found");
    return;
  }
  StartPlugin(GetPluginList()[index]);
}

void QARPrtDynamicSectioningCmd::StartPlugin(const QARUnicodeString& className) {
  if (className.str().empty()) {
    QARSysLogAbend("Plugin id empty");
    return;
  }
  if (!_Sectionor || !_Sectionor->GetVisibility()) {
    QARSysLogAbend("No sectioning visible");
    return;
  }
  QARIPrtDynamicSectioningPlugin* made = nullptr;
  if (FAILED(QARInstantiateComponent(className.str().c_str(), QARIPrtDynamicSectioningPlugin::ClassId(),
                                     reinterpret_cast<void**>(&made))) ||
      !made)
    return;
  const auto plugin = QARIPrtDynamicSectioningPlugin_var::Adopt(made);
  QARMathPlane plane;
  // The plane is read before the plug-in is referenced, so a failure here leaves the running
  // plug-in untouched.
  if (FAILED(_Sectionor->GetAbsPlane(plane))) return;
  // The path is handed over only while the plane still is where that element placed it; once the
  // compass has been moved, the path no longer explains the plane.
  QARPathElement* path = _ValidatedPath && !HasPlaneChangedSinceLastValuation(plane) ? _ValidatedPath : nullptr;
  // Referenced before Start so that an end notified during Start is heard. The local handle keeps
  // the plug-in alive through the call even if that notification clears _RunningPlugin.
  ReferenceRunningPlugin(plugin);
  if (plugin->Start(plane, path) < 0) UnReferenceRunningPlugin();
}

// Sliding the origin within the plane does not count as a change. With the last plane at z = 0, an
// origin of (10,20,0) has distance 0, whereas (0,0,5) has distance 5. Without a last plane the
// answer is true, so no path is passed.
bool QARPrtDynamicSectioningCmd::HasPlaneChangedSinceLastValuation(const QARMathPlane& plane) const {
  if (!_LastPlane) return true;
  const QARGeoTolerance tolerance = _GeoFactory ? _GeoFactory->GetTolerance() : QARGeoTolerance(1.0);
  if (!tolerance.AreSameDirections(_LastPlane->GetNormal(), plane.GetNormal(), 1)) return true;
  return tolerance.CheckDistanceValidity(_LastPlane->SignedDistance(plane.GetOrigin()), 2);
}

// At most one plug-in is held, so the former one is let go first. One that does not notify its end
// stays held until another takes its place or a later release.
void QARPrtDynamicSectioningCmd::ReferenceRunningPlugin(const QARIPrtDynamicSectioningPlugin_var& plugin) {
  UnReferenceRunningPlugin();
  _RunningPlugin = plugin;
  if (!_RunningPlugin || !_RunningPlugin->NotifiesItsEnd()) return;
  if (QARCallbackManager* manager = GetDefaultCallbackManager(_RunningPlugin.get()))
    _PluginEndCallback =
        manager->AddCallback(QARNotification::ClassName(), [this](QARNotification* ended) { OnPluginEnded(ended); });
}

void QARPrtDynamicSectioningCmd::OnPluginEnded(QARNotification*) { UnReferenceRunningPlugin(); }

// The order counts: the release query and the callback removal both need the plug-in, so the
// handle is cleared last. With no plug-in held, this only resets the members.
void QARPrtDynamicSectioningCmd::UnReferenceRunningPlugin() {
  if (_RunningPlugin && !_PluginReleased) _PluginReleased = _RunningPlugin->IsReleasable() == 1 ? 1 : 0;
  if (_PluginEndCallback && _RunningPlugin)
    if (QARCallbackManager* manager = GetDefaultCallbackManager(_RunningPlugin.get()))
      manager->RemoveCallback(_PluginEndCallback);
  _PluginEndCallback = 0;
  _RunningPlugin = nullptr;
}
