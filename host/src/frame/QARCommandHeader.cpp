// The session's list of command headers, emptied when the session is reset.
#include <vector>

#include "qar/commandheader.h"
#include "qar/engine.h"

QAR_IMPLEMENT_CLASS(QARCommandHeader, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAfrSelectionModeHeader, QARCommandHeader, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

void resetHeaders();
std::vector<QARHandle<QARCommandHeader>>& headers() {
  static std::vector<QARHandle<QARCommandHeader>> list;
  static const bool hooked = (QARAddSessionResetHook(resetHeaders), true);
  (void)hooked;
  return list;
}
void resetHeaders() { headers().clear(); }

}  // namespace

QARCommandHeader* QARCommandHeader::Declare(const char* name) {
  if (!name) return nullptr;
  if (QARCommandHeader* header = GetHeaderFromList(name)) return header;
  return Enter(new QARCommandHeader(name));
}

QARCommandHeader* QARCommandHeader::Enter(QARCommandHeader* header) {
  headers().push_back(QARHandle<QARCommandHeader>::Adopt(header));
  return header;
}

QARAfrSelectionModeHeader* QARAfrSelectionModeHeader::Declare(const char* name) {
  if (!name) return nullptr;
  if (QARCommandHeader* header = GetHeaderFromList(name))
    return header->IsAKindOf("QARAfrSelectionModeHeader") ? static_cast<QARAfrSelectionModeHeader*>(header) : nullptr;
  return static_cast<QARAfrSelectionModeHeader*>(Enter(new QARAfrSelectionModeHeader(name)));
}

QARCommandHeader* QARCommandHeader::GetHeaderFromList(const QARString& name, int) {
  for (const auto& header : headers())
    if (header->name_ == name) return header.get();
  return nullptr;
}

QARCommand* QARCommandHeader::StartCommand() {
  if (!available_) return nullptr;
  ++starts_;
  if (commandClass_.GetLengthInChar() == 0) return nullptr;
  return QARCommandSelector::Get().StartCommand(commandClass_.CastToCharPtr());
}
