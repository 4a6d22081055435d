// What the platform's journal tests write as a command would: one item of the active journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "qar/journal.h"

namespace journaltest {

// One journal item as a command writes it: its method, its receiver, then what fill adds.
inline void Journal(const char* interfaceName, QARBaseUnknown* receiver, const char* method,
                    const std::function<void(QARICallTrac2*)>& fill = nullptr) {
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  ASSERT_TRUE(item);
  item->SetMethod(method, 0);
  item->SetReceiver(interfaceName, receiver);
  if (fill) fill(item.get());
  ASSERT_EQ(QARIExecLogEnv::InsertLogItem(item.get()), S_OK);
}

}  // namespace journaltest
