// The change watch of the followers that keep what they computed from the model.
#include "framework/agents/ModelChangeWatch.h"

#include <algorithm>

void ModelChangeWatch::Watch(const std::vector<QARBaseUnknown*>& objects) {
  std::vector<QARBaseUnknown*> distinct;
  for (QARBaseUnknown* object : objects)
    if (object && std::find(distinct.begin(), distinct.end(), object) == distinct.end()) distinct.push_back(object);
  callbacks_ = std::make_unique<ModelCallbackSet>(static_cast<int>(distinct.size()));
  for (size_t i = 0; i < distinct.size(); ++i)
    callbacks_->Add(static_cast<int>(i), distinct[i], QARModify::ClassName(), [this] { onChange_(); });
}
