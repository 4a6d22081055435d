// What the editor's sources share inside the host: the hook through which the current selection
// values its clients when their state is entered.
#pragma once

namespace qareditor {

// Installs the state-entry hook of the selection clients (once; it stays for the process).
void InstallSelectionClientsHook();

}  // namespace qareditor
