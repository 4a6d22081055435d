#include "framework/panels/LastingChange.h"

#include "qar/undo.h"

void MakeLastingChange(const void* key, const std::function<void()>& change) {
  if (!change) return;
  change();
  QARUndoLog::Get().RecordLasting(key, change);
}
