// The change watch of the followers that keep what they computed from the model.
#include "framework/agents/ModelChangeWatch.h"

void ModelChangeWatch::Watch(const std::vector<QARBaseUnknown*>& edited, const std::vector<QARBaseUnknown*>& undone) {
  callbacks_ = std::make_unique<ModelCallbackSet>(static_cast<int>(edited.size() + undone.size()));
  int slot = 0;
  for (QARBaseUnknown* object : edited)
    callbacks_->Add(slot++, object, QARModify::ClassName(), [this] { onChange_(); });
  for (QARBaseUnknown* object : undone)
    callbacks_->Add(slot++, object, QARRestored::ClassName(), [this] { onChange_(); });
}
