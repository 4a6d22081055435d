// The transaction-end cleaner: objects released when the current user event ends.
#include "EngineCore.h"

void QARCleaner::DeleteOnTransactionEnd(QARBaseUnknown* object) { qarengine::EngineCore::Get().Clean(object); }
