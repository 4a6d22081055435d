// The model callbacks of the handles and agents: a callback kept for one class of notification
// hears the notifications of that class and of the classes derived from it, and no other, however
// the classes a dispatcher delivers follow one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/events.h"
#include "testkit/QARSessionTest.h"

namespace {

class ModelCallbacksTest : public QARSessionTest {};

TEST_F(ModelCallbacksTest, ACallbackHearsItsClassAndItsKindsInWhateverOrderTheyCome) {
  QARHandle<QARNotificationDispatcher> dispatcher =
      QARHandle<QARNotificationDispatcher>::Adopt(new QARNotificationDispatcher("Model"));
  std::string heard;
  ModelCallbackSet callbacks(3);
  callbacks.AddOnDispatcher(0, dispatcher, "QARModify", [&] { heard += " modify"; });
  callbacks.AddOnDispatcher(1, dispatcher, "QARDelete", [&] { heard += " delete"; });
  callbacks.AddOnDispatcher(2, dispatcher, nullptr, [&] { heard += " every"; });

  // More classes than a callback meets at once, one after the other, in turn and twice in a row.
  const std::vector<std::pair<QARNotification*, std::string>> cases = {
      {new QARModify, " modify every"},           {new QARDelete, " delete every"},
      {new QARRestored, " modify every"},         {new QARDelete, " delete every"},
      {new QARModify, " modify every"},           {new QARModifyUpdate, " modify every"},
      {new QARRestored, " modify every"},         {new QARRestored, " modify every"},
      {new QARMuiAppendConstraint, " every"},     {new QARDelete, " delete every"},
      {new QARModelEntityNotification, " every"}, {new QARModify, " modify every"},
  };
  for (const auto& [event, expected] : cases) {
    heard.clear();
    dispatcher->Dispatch(event);
    EXPECT_EQ(heard, expected) << event->IsA();
    event->Release();
  }
}

}  // namespace
