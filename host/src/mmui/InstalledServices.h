// The components the session installed for the design services (QARInstallService), which every
// creator of such a service asks before it falls back on the host's own, if it has one.
#pragma once

#include "qar/objectmodeler.h"

namespace qar_services {

// *out receives the component installed for interfaceName, asked for iid (one reference for the
// caller): E_FAIL with a null pointer when none is installed, it makes nothing or it lacks iid.
HRESULT CreateInstalled(const char* interfaceName, const IID& iid, void** out);

template <class Interface>
HRESULT CreateInstalled(Interface** out) {
  if (!out) return E_INVALIDARG;
  return CreateInstalled(Interface::ClassName(), Interface::ClassId(), reinterpret_cast<void**>(out));
}

}  // namespace qar_services
