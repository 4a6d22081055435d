/*
 * Passes the argument to the feature's on-demand display, held only for the call; feature must not
 * be null.
 */
#include "threading/OnDemandTooltip.h"

HRESULT DisplayOnDemandTooltip(QARBaseUnknown* feature, void* argument) {
  QARITTRSOnDemandDisplay* display = nullptr;
  const HRESULT found = feature->QueryInterface(QARITTRSOnDemandDisplay::ClassId(), reinterpret_cast<void**>(&display));
  if (FAILED(found) || !display) return found;
  const HRESULT shown = display->Display(argument);
  // Gives back the reference that QueryInterface handed out.
  display->Release();
  return shown;
}
