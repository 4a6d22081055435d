// The edition of a feature: the surfacic services' command when the switch lets them and they take
// the path, else the library's own; null only when no command could be made.
#include "framework/commands/FeatureEditActivation.h"

#include <new>

#include "qar/editextensions.h"
#include "qar/settings.h"

QARCommand* ActivateFeatureEdition(QARPathElement* path, const std::function<QARCommand*()>& ownEdition,
                                   SurfacicEditionOffer offer) {
  QARCommand* command = nullptr;
  QARISurfacicUEServices* services = nullptr;
  const bool offered =
      offer == SurfacicEditionOffer::kAlways || (offer == SurfacicEditionOffer::kBySwitch && prt_new_velmor != 0);
  if (offered && SUCCEEDED(QARCreateQARISurfacicUEServices(services)) && services) {
    if (services->TakesEdition(path)) command = services->Edit(path);
    services->Release();
  }
  if (command) return command;
  try {
    return ownEdition();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
