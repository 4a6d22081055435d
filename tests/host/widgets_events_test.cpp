// The widget event kit as panels use it: named events made once, synchronous dispatch to the
// handlers added on a widget (in order, bubbling when the event asks for it), weak handlers whose
// subscriber died or is an extension, and the event factory a test makes absent.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qar/sypevents.h"
#include "qar/widgets.h"
#include "testkit/QARSessionTest.h"

namespace {

using Log = std::vector<std::string>;

// A subscriber as a command is one: it logs who called it, from which widget and event.
class Listener : public QARCommand {
 public:
  // The listener has no father, and its name becomes the prefix of each line it logs. The log is
  // borrowed, so it must outlive the listener; the tests declare it first for that reason.
  Listener(const char* name, Log* log) : QARCommand(nullptr, name), log_(log) {}
  void OnEvent(QARBaseUnknown* sender, QARSYPEventArgs* args) {
    // The sender arrives as the root type, so its name needs a cast; a sender that is no command
    // is logged as "?". A listener "L" told of "TestBubbling" from "Button" logs
    // "L<-Button:TestBubbling".
    auto* widget = dynamic_cast<QARCommand*>(sender);
    log_->push_back(std::string(GetName()) + "<-" + (widget ? widget->GetName() : "?") + ":" + args->GetEventName());
  }
  void OnEventConsume(QARBaseUnknown* sender, QARSYPEventArgs* args) {
    // Logging comes before consuming, so the call that stops the event still shows in the log.
    OnEvent(sender, args);
    args->Consume();
  }

 private:
  Log* log_;
};

// The caller receives the reference made by new and must release it or pass the handler to
// Subscribe. The handler itself refers to the listener weakly.
QARSYPEventHandlerBase* HandlerOn(Listener* listener) {
  return new QARSYPWRefMethEventHandler<Listener>(listener, &Listener::OnEvent);
}

void Subscribe(QARVidWidget* widget, const QARSYPEvent* event, QARSYPEventHandlerBase* handler) {
  widget->AddHandler(event, handler, 0);
  // Gives up the caller's reference once the widget holds its own, which lets a handler be created
  // inside the call. The handler must not be null, and a caller that needs it afterwards has to
  // call AddHandler itself.
  handler->Release();
}

// Events are kept by name and outlive the call: asking again for a known name returns the first
// object and ignores the new propagation. A test that needs its own propagation must therefore
// choose a name no other test uses.
QARSYPEvent* MakeEvent(const char* name, int propagation) {
  return QARVidWidget::GetEventFactory()->NewEvent(name, propagation, QARSYPEventArgs::MetaObject(),
                                                   QARVidWidget::MetaObject());
}

void DispatchOn(QARVidWidget* widget, const QARSYPEvent* event) {
  auto* args = new QARSYPEventArgs(event);
  widget->Dispatch(args);
  // Dispatch has run the handlers by the time it returns, so the arguments can be released at
  // once.
  args->Release();
}

class WidgetEventsTest : public QARSessionTest {};

TEST_F(WidgetEventsTest, DispatchRunsTheEventsHandlersInOrderBeforeReturning) {
  Log log;
  auto* first = new Listener("First", &log);
  auto* second = new Listener("Second", &log);
  auto* widget = new QARVidWidget(nullptr, "Widget");
  QARSYPEvent* event = MakeEvent("TestEventOrder", QARSYPPropagationBubble);
  QARSYPEvent* other = MakeEvent("TestEventOther", QARSYPPropagationBubble);
  // Second is subscribed before First, so the expected order can come only from subscription and
  // not from creation or names.
  Subscribe(widget, event, HandlerOn(second));
  // Kept in a local because the static AddHandler is called directly here, without Subscribe to
  // release the reference.
  auto* otherHandler = HandlerOn(first);
  QARVidWidget::AddHandler(widget, other, otherHandler, 0);  // the (widget, event, handler) form
  otherHandler->Release();
  Subscribe(widget, event, HandlerOn(first));

  DispatchOn(widget, event);
  EXPECT_EQ(log, (Log{"Second<-Widget:TestEventOrder", "First<-Widget:TestEventOrder"}));
  DispatchOn(widget, other);
  EXPECT_EQ(log.back(), "First<-Widget:TestEventOther");
  // Two handlers, Second and First; the one added for the other event is not counted.
  EXPECT_EQ(widget->GetHandlerCount(event), 2);

  widget->Release();
  first->Release();
  second->Release();
}

TEST_F(WidgetEventsTest, AnEventIsMadeOnceAndArgumentsNameIt) {
  QARSYPEvent* event = MakeEvent("TestEventOnce", QARSYPPropagationBubble);
  // The second request asks for direct propagation and still gets the bubbling event made first.
  EXPECT_EQ(MakeEvent("TestEventOnce", QARSYPPropagationDirect), event);
  EXPECT_EQ(event->GetPropagation(), QARSYPPropagationBubble);
  EXPECT_STREQ(event->GetName(), "TestEventOnce");
  EXPECT_EQ(event->GetOwnerMetaClass(), QARVidWidget::MetaObject());

  auto* args = new QARSYPEventArgs(event);
  struct Case {
    const QARSYPEventArgs* args;
    const char* name;
    bool expected;
  };
  // A null name or null arguments must answer false, not crash; the message substitutes "null"
  // because streaming a null char pointer is not allowed.
  for (const Case& c : {Case{args, "TestEventOnce", true}, Case{args, "TestEventOther", false},
                        Case{args, nullptr, false}, Case{nullptr, "TestEventOnce", false}})
    EXPECT_EQ(IsEventSentTypeOf(c.args, c.name), c.expected) << (c.name ? c.name : "null");
  args->Release();
}

TEST_F(WidgetEventsTest, ThreadsAskingForTheSameEventAtOnceGetOneObject) {
  constexpr int kThreads = 8;
  std::vector<QARSYPEvent*> made(kThreads, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes its own slot of a vector that is already at full size, so no lock is
  // needed. The index is captured by value because the loop goes on changing it.
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&made, i] { made[i] = MakeEvent("TestEventRaced", QARSYPPropagationBubble); });
  // Joining first makes the threads' writes visible to the comparisons below.
  for (std::thread& t : threads) t.join();
  for (QARSYPEvent* event : made) EXPECT_EQ(event, made[0]);
  // The event was made with QARVidWidget as owner class, so finding it from QARVidCtl shows that
  // the lookup climbs the base classes.
  EXPECT_EQ(QARSYPEventFactory::Get().FindEvent("TestEventRaced", QARVidCtl::MetaObject()), made[0])
      << "found from a derived widget class too";
}

TEST_F(WidgetEventsTest, BubblingEventsClimbToFatherWidgetsUntilConsumed) {
  Log log;
  auto* listener = new Listener("L", &log);
  auto* window = new QARVidWidget(nullptr, "Window");
  auto* panel = new QARVidWidget(window, "Panel");
  auto* button = new QARVidWidget(panel, "Button");
  QARSYPEvent* bubbling = MakeEvent("TestBubbling", QARSYPPropagationBubble);
  QARSYPEvent* direct = MakeEvent("TestDirect", QARSYPPropagationDirect);
  // The button gets no handler, so whatever is logged must have climbed. The direct event,
  // subscribed on the same two widgets, serves as the contrast.
  for (QARVidWidget* w : {window, panel}) {
    Subscribe(w, bubbling, HandlerOn(listener));
    Subscribe(w, direct, HandlerOn(listener));
  }

  // Bubbling goes button, panel, window and logs two lines; the direct event stays on the button
  // and logs none.
  DispatchOn(button, bubbling);
  DispatchOn(button, direct);
  // The sender stays the widget the event started from.
  EXPECT_EQ(log, (Log{"L<-Button:TestBubbling", "L<-Button:TestBubbling"}));

  log.clear();
  // This handler runs after the panel's logging one. The next dispatch logs one line from each of
  // them, both on the panel, and the window's handler would add a third if consuming did not stop
  // the climb.
  Subscribe(panel, bubbling, new QARSYPWRefMethEventHandler<Listener>(listener, &Listener::OnEventConsume));
  DispatchOn(button, bubbling);
  EXPECT_EQ(log, (Log{"L<-Button:TestBubbling", "L<-Button:TestBubbling"})) << "the window is not reached";

  button->Release();
  panel->Release();
  window->Release();
  listener->Release();
}

TEST_F(WidgetEventsTest, AHandlerWhoseSubscriberDiedDoesNothing) {
  Log log;
  auto* listener = new Listener("Gone", &log);
  auto* widget = new QARVidWidget(nullptr, "Widget");
  QARSYPEvent* event = MakeEvent("TestWeak", QARSYPPropagationBubble);
  // Subscribe is not used because the test needs its own reference to the handler to question it
  // after the listener has died.
  auto* handler = new QARSYPWRefMethEventHandler<Listener>(listener, &Listener::OnEvent);
  widget->AddHandler(event, handler, 0);
  EXPECT_EQ(handler->GetObject(), listener);

  listener->Release();  // the widget's handler does not keep it alive
  EXPECT_EQ(handler->GetObject(), nullptr);
  // Dispatching to a handler whose object is gone must neither crash nor log.
  DispatchOn(widget, event);

  EXPECT_TRUE(log.empty());
  handler->Release();
  widget->Release();
}

TEST_F(WidgetEventsTest, AnExtensionCannotBeReferencedByAHandler) {
  Log log;
  auto* implementation = new Listener("Impl", &log);
  auto* extension = new Listener("Ext", &log);
  // This call turns the second listener into an extension of the first, which is the state the
  // handler's constructor checks for.
  extension->SetImpl(implementation);
  auto* widget = new QARVidWidget(nullptr, "Widget");
  QARSYPEvent* event = MakeEvent("TestExtension", QARSYPPropagationBubble);

  // Reports accumulate, so the test compares against the count taken just before the constructor
  // runs.
  const size_t checksBefore = QARVidCheckReports().size();
  auto* handler = new QARSYPWRefMethEventHandler<Listener>(extension, &Listener::OnEvent);
  // An assertion that stops the test, because back() on an empty list is undefined.
  ASSERT_EQ(QARVidCheckReports().size(), checksBefore + 1);
  EXPECT_EQ(QARVidCheckReports().back().expression,
            "i_pObj may be an extension; referencing an extension with a weak-ref is not possible.");
  // The constructor reports the problem but still yields a handler that can be added; dispatching
  // to it then calls nothing.
  Subscribe(widget, event, handler);
  DispatchOn(widget, event);

  EXPECT_TRUE(log.empty());
  widget->Release();
  extension->Release();
  implementation->Release();
}

// Another command class: a handler on Listener resolves by cast and must not call it.
class Stranger : public QARCommand {
 public:
  Stranger() : QARCommand(nullptr, "Stranger") {}
};

// Arguments of another class than the method takes.
class OtherArgs : public QARSYPEventArgs {
 public:
  using QARSYPEventArgs::QARSYPEventArgs;
};
class OtherArgsListener : public QARCommand {
 public:
  // The counter is borrowed from the test and must outlive the listener.
  explicit OtherArgsListener(int* calls) : QARCommand(nullptr, "OtherArgs"), calls_(calls) {}
  void On(QARBaseUnknown*, OtherArgs*) { ++*calls_; }

 private:
  int* calls_;
};

TEST_F(WidgetEventsTest, AFailedCastOfTheObjectOrTheArgumentsCallsNothing) {
  auto* stranger = new Stranger();
  int calls = 0;
  auto* listener = new OtherArgsListener(&calls);
  auto* widget = new QARVidWidget(nullptr, "Widget");
  QARSYPEvent* event = MakeEvent("TestCasts", QARSYPPropagationBubble);
  // The constructor accepts an object of another class, so the mismatch shows only when the
  // handler resolves its object at dispatch.
  Subscribe(widget, event, new QARSYPWRefMethEventHandler<Listener>(stranger, &Listener::OnEvent));  // not a Listener
  Subscribe(widget, event, new QARSYPEventHandler<OtherArgsListener, OtherArgs>(listener, &OtherArgsListener::On));

  // Neither handler can run: the stranger is no Listener, and plain arguments are no OtherArgs.
  DispatchOn(widget, event);  // plain arguments
  EXPECT_EQ(calls, 0);
  // With arguments of the derived class the second handler's casts both succeed, while the first
  // still fails on its object, so the count goes from 0 to 1.
  auto* args = new OtherArgs(event);
  widget->Dispatch(args);
  args->Release();
  EXPECT_EQ(calls, 1) << "only the handler whose object and arguments cast ran";

  widget->Release();
  listener->Release();
  stranger->Release();
}

TEST_F(WidgetEventsTest, NullSubscriptionPartsAreReportedAndAddNothing) {
  Log log;
  auto* listener = new Listener("L", &log);
  auto* widget = new QARVidWidget(nullptr, "Widget");
  QARSYPEvent* event = MakeEvent("TestNulls", QARSYPPropagationBubble);
  auto* handler = HandlerOn(listener);
  const size_t before = QARVidCheckReports().size();

  // Three calls, each with one null part, add three reports in call order: the missing event is at
  // index before and the missing widget at before + 2.
  widget->AddHandler(nullptr, handler, 0);
  widget->AddHandler(event, nullptr, 0);
  QARVidWidget::AddHandler(nullptr, event, handler, 0);

  ASSERT_EQ(QARVidCheckReports().size(), before + 3);
  EXPECT_EQ(QARVidCheckReports()[before].expression, "i_pEvent");
  EXPECT_EQ(QARVidCheckReports()[before + 2].expression, "i_pSupport");
  EXPECT_EQ(widget->GetHandlerCount(event), 0);
  // The refused calls took over nothing, so the test still has its own reference to release.
  handler->Release();
  widget->Release();
  listener->Release();
}

TEST_F(WidgetEventsTest, ATestCanMakeTheEventFactoryAbsentForItsSession) {
  ASSERT_NE(QARVidWidget::GetEventFactory(), nullptr);
  QARVidSetEventFactoryAbsent(true);
  EXPECT_EQ(QARVidWidget::GetEventFactory(), nullptr);
  // The absence belongs to the session, so a reset brings the factory back and later tests are
  // unaffected.
  QARResetSession();
  EXPECT_NE(QARVidWidget::GetEventFactory(), nullptr);
}

}  // namespace
