// Model events: dispatch to subscribers in order and at once, constraints shown and hidden by the
// library's events, change and removal events raised up the tree, callbacks removed meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class ModelEventsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }

  // Records "<event class> <object name>" for each event the object's dispatcher gets.
  unsigned Follow(QARSpecObject* object, std::vector<std::string>& seen) {
    return QARIModelEvents_var(object)->GetDispatcher()->AddCallback([&seen](QARNotification* event) {
      auto* entity = dynamic_cast<QARModelEntityNotification*>(event);
      QARSpecObject* about = entity ? QARSpecObject::From(entity->GetObject()) : nullptr;
      seen.push_back(std::string(event->IsA()) + " " + (about ? about->GetName().str() : "?"));
    });
  }

  QARTestBoxPart box_{};
};

TEST_F(ModelEventsTest, ConstraintEventsReachSubscribersAtOnceAndShowOrHideTheConstraints) {
  std::vector<std::string> seen;
  Follow(box_.pad, seen);
  QARIModelEvents_var events(box_.pad);

  QARMuiAppendConstraint* append = new QARMuiAppendConstraint(box_.pad->GetImpl());
  EXPECT_EQ(events->Dispatch(append), S_OK);
  EXPECT_EQ(seen, (std::vector<std::string>{"QARMuiAppendConstraint Pad.1"})) << "delivered during Dispatch";
  EXPECT_TRUE(box_.pad->Host().constraintsShown);
  append->Release();

  QARMuiRemoveConstraint* remove = new QARMuiRemoveConstraint(box_.pad);
  events->Dispatch(remove);
  remove->Release();
  EXPECT_FALSE(box_.pad->Host().constraintsShown);
  EXPECT_EQ(events->Dispatch(nullptr), E_INVALIDARG);

  const auto& log = QARGetDispatchedModelEvents();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].object, "Pad.1");
  EXPECT_EQ(log[0].event, "QARMuiAppendConstraint");
  EXPECT_EQ(log[1].event, "QARMuiRemoveConstraint");

  QARIRedrawEvent_var(box_.pad)->RaiseRedrawEvent();
  EXPECT_EQ(QARGetDispatchedModelEvents().back().event, "QARIRedrawEvent");
}

// Events of more classes than one kind of event, twice over in turn: each is recorded with the
// object it is about (none for an event about no object), and each shows or hides what it shows
// or hides, whatever came before it.
TEST_F(ModelEventsTest, EachEventOfAMixOfClassesDoesWhatItsOwnClassDoes) {
  QARIModelEvents_var events(box_.pad);
  struct Step {
    const char* name;
    QARNotification* (*make)(QARSpecObject* about);
    const char* recordedAbout;
    bool constraintsShown;
    int showAttribute;
  };
  const Step steps[] = {
      {"constraints appended", [](QARSpecObject* o) -> QARNotification* { return new QARMuiAppendConstraint(o); },
       "Sketch.1", true, 0},
      {"hidden", [](QARSpecObject* o) -> QARNotification* { return new QARModifyShowAttribut(o, 1); }, "Sketch.1", true,
       1},
      {"modified", [](QARSpecObject* o) -> QARNotification* { return new QARModify(o); }, "Sketch.1", true, 1},
      {"about nothing", [](QARSpecObject*) { return new QARNotification(); }, "", true, 1},
      {"constraints removed", [](QARSpecObject* o) -> QARNotification* { return new QARMuiRemoveConstraint(o); },
       "Sketch.1", false, 1},
      {"shown", [](QARSpecObject* o) -> QARNotification* { return new QARModifyShowAttribut(o, 0); }, "Sketch.1", false,
       0},
  };
  for (int round = 0; round < 2; ++round)
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      QARNotification* event = step.make(box_.sketch);
      events->Dispatch(event);
      event->Release();
      EXPECT_EQ(QARGetDispatchedModelEvents().back().about, step.recordedAbout);
      EXPECT_EQ(box_.sketch->Host().constraintsShown, step.constraintsShown);
      EXPECT_EQ(box_.sketch->Host().showAttribute, step.showAttribute);
    }
}

// A prism's own changes (its symmetry) go through its model events: recorded and delivered while
// the prism answers the interface, neither once a test switched it off, both again once it is on.
TEST_F(ModelEventsTest, APrismsChangesReachItsSubscribersOnlyWhileItAnswersItsModelEvents) {
  std::vector<std::string> seen;
  Follow(box_.pad, seen);
  QARIPrism_var prism(box_.pad);
  ASSERT_TRUE(prism);
  struct Step {
    const char* name;
    bool on;
    int symmetric;
    std::vector<std::string> seen;
  };
  const Step steps[] = {{"answered", true, 1, {"QARPrtModifySymNotification Pad.1"}},
                        {"switched off", false, 0, {}},
                        {"switched on again", true, 1, {"QARPrtModifySymNotification Pad.1"}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.on)
      QARSwitchInterfaceOn(box_.pad, "QARIModelEvents");
    else
      QARSwitchInterfaceOff(box_.pad, "QARIModelEvents");
    seen.clear();
    const size_t recorded = QARGetDispatchedModelEvents().size();
    prism->SetSymmetric(step.symmetric);
    std::vector<std::string> ownEvents;
    for (const std::string& event : seen)
      if (event.rfind("QARModify ", 0) != 0) ownEvents.push_back(event);
    EXPECT_EQ(ownEvents, step.seen);
    EXPECT_EQ(QARGetDispatchedModelEvents().size(), recorded + step.seen.size());
  }
}

TEST_F(ModelEventsTest, ChangesRaiseEventsAboutTheChangedObjectOnItAndEachOfItsFathers) {
  std::vector<std::string> onPad, onBody, onPart;
  Follow(box_.pad, onPad);
  Follow(box_.body, onBody);
  Follow(box_.part, onPart);

  box_.pad->SetAttribute("Direction", std::vector<double>{0, 0, 1});
  const std::vector<std::string> modified{"QARModify Pad.1"};
  EXPECT_EQ(onPad, modified);
  EXPECT_EQ(onBody, modified);
  EXPECT_EQ(onPart, modified);

  box_.body->RemoveChild(box_.sketch);
  EXPECT_EQ(onBody, (std::vector<std::string>{"QARModify Pad.1", "QARDelete Sketch.1", "QARModify PartBody"}));
  EXPECT_EQ(onPad.size(), 1u) << "a sibling hears nothing";

  // Bookkeeping changes of the part raise nothing.
  QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.body));
  EXPECT_EQ(onPart.size(), 3u);
}

TEST_F(ModelEventsTest, ACallbackRemovedDuringADispatchIsNotCalledAnyMore) {
  QARNotificationDispatcher* dispatcher = QARIModelEvents_var(box_.pad)->GetDispatcher();
  std::vector<int> calls;
  unsigned second = 0;
  dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back(1);
    dispatcher->RemoveCallback(second);
  });
  second = dispatcher->AddCallback([&](QARNotification*) { calls.push_back(2); });
  dispatcher->AddCallback([&](QARNotification*) { calls.push_back(3); });

  box_.pad->RaiseChangeEvent();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_EQ(dispatcher->GetCallbackCount(), 2);
  EXPECT_STREQ(dispatcher->GetConnexion(), "QARModelEvents");
}

// A callback removed within a delivery raised from another callback is called by neither delivery,
// is counted out at once however often it is removed, and stays out once the deliveries ended.
TEST_F(ModelEventsTest, ACallbackRemovedWithinANestedDeliveryIsCalledByNeitherAndCountedOutAtOnce) {
  QARNotificationDispatcher* dispatcher = QARIModelEvents_var(box_.pad)->GetDispatcher();
  std::vector<std::string> calls;
  std::vector<int> counts;
  bool raisedAgain = false;
  unsigned third = 0;
  dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back("A");
    if (!std::exchange(raisedAgain, true)) box_.pad->RaiseChangeEvent();
  });
  dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back("B");
    dispatcher->RemoveCallback(third);
    dispatcher->RemoveCallback(third);
    counts.push_back(dispatcher->GetCallbackCount());
  });
  third = dispatcher->AddCallback([&](QARNotification*) { calls.push_back("C"); });

  box_.pad->RaiseChangeEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B", "B"}));
  EXPECT_EQ(counts, (std::vector<int>{2, 2}));
  EXPECT_EQ(dispatcher->GetCallbackCount(), 2);
  calls.clear();
  box_.pad->RaiseChangeEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

// What a removed callback holds is released once it is taken out, and may remove other callbacks
// then, whether the callback was removed during a delivery (by itself) or outside one.
TEST_F(ModelEventsTest, WhatARemovedCallbackHeldMayRemoveOthersWhenItIsReleased) {
  for (const bool duringADelivery : {true, false}) {
    SCOPED_TRACE(duringADelivery ? "removed by itself during a delivery" : "removed outside a delivery");
    QARNotificationDispatcher* dispatcher = QARIModelEvents_var(box_.pad)->GetDispatcher();
    const int before = dispatcher->GetCallbackCount();
    std::vector<std::string> calls;
    unsigned other = 0;
    unsigned holder = 0;
    // Removes the other callback when the last holder of it lets it go.
    struct Remover {
      QARNotificationDispatcher* dispatcher;
      const unsigned* other;
      ~Remover() { dispatcher->RemoveCallback(*other); }
    };
    auto remover = std::make_shared<Remover>(Remover{dispatcher, &other});
    holder = dispatcher->AddCallback([&, remover](QARNotification*) {
      calls.push_back("holder");
      if (duringADelivery) dispatcher->RemoveCallback(holder);
    });
    remover.reset();
    other = dispatcher->AddCallback([&](QARNotification*) { calls.push_back("other"); });
    const unsigned after = dispatcher->AddCallback([&](QARNotification*) { calls.push_back("after"); });

    if (duringADelivery)
      box_.pad->RaiseChangeEvent();
    else
      dispatcher->RemoveCallback(holder);
    EXPECT_EQ(dispatcher->GetCallbackCount(), before + 1);
    calls.clear();
    box_.pad->RaiseChangeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    dispatcher->RemoveCallback(after);
  }
}

// A delivery calls the callbacks registered when it began that are still registered when their
// turn comes: those added meanwhile hear the next one, and a delivery raised from a callback calls
// every callback registered by then, the outer delivery then going on where it was.
TEST_F(ModelEventsTest, ACallbackAddedDuringADispatchIsCalledFromTheNextOne) {
  QARNotificationDispatcher* dispatcher = QARIModelEvents_var(box_.pad)->GetDispatcher();
  std::vector<std::string> calls;
  unsigned first = 0;
  bool addedLater = false;
  bool raisedAgain = false;
  first = dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back("A");
    dispatcher->RemoveCallback(first);
    dispatcher->AddCallback([&](QARNotification*) { calls.push_back("D"); });
  });
  dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back("B");
    if (std::exchange(addedLater, true)) return;
    dispatcher->AddCallback([&](QARNotification*) { calls.push_back("E"); });
  });
  dispatcher->AddCallback([&](QARNotification*) {
    calls.push_back("C");
    if (!std::exchange(raisedAgain, true)) box_.pad->RaiseChangeEvent();
  });

  box_.pad->RaiseChangeEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "B", "C", "D", "E"}));
  calls.clear();
  box_.pad->RaiseChangeEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "C", "D", "E"}));
  EXPECT_EQ(dispatcher->GetCallbackCount(), 4);
}

}  // namespace
