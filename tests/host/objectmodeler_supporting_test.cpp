// Classes made by name that support an interface themselves, as the registry lists them, and the
// default callback managers through which objects publish their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qar/callbackmanager.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

// Derives from QARNotification, so a subscription to the base name hears it as well as one to its
// own name.
class QARTestPublishedEvent : public QARNotification {
  QAR_DECLARE_CLASS(QARTestPublishedEvent)
};
QAR_IMPLEMENT_CLASS(QARTestPublishedEvent, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHostTests")

namespace {

class SupportingClassTest : public QARSessionTest {};

TEST_F(SupportingClassTest, AClassEnteredAsSupportingAnInterfaceIsListedOnceAfterTheExtendedLateTypes) {
  QARClassDictionary& dictionary = QARClassDictionary::Get();
  // B is entered first and then again after A. The expected list is B, A: the order of first
  // entry, with the repeated B dropped, and without C, which belongs to the other interface.
  dictionary.AddSupportingClass("QARITestSupported", "QARTestSupportingB");
  dictionary.AddSupportingClass("QARITestSupported", "QARTestSupportingA");
  dictionary.AddSupportingClass("QARITestSupported", "QARTestSupportingB");
  dictionary.AddSupportingClass("QARITestOther", "QARTestSupportingC");
  EXPECT_EQ(QARMetaClass::ListOfSupportingClasses("QARITestSupported"),
            (std::vector<std::string>{"QARTestSupportingB", "QARTestSupportingA"}));
}

TEST_F(SupportingClassTest, AnObjectsDefaultCallbackManagerCallsItsSubscribersUntilTheyLeave) {
  // A plain notification serves as the publisher, as the manager is asked for through the base
  // object type.
  auto publisher = QARHandle<QARBaseUnknown>::Adopt(new QARNotification);
  QARCallbackManager* manager = GetDefaultCallbackManager(publisher.get());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(GetDefaultCallbackManager(publisher.get()), manager) << "one per object";
  // The subscribers capture this vector by reference, so nothing may be dispatched through the
  // manager once the test body has ended.
  std::vector<std::string> heard;
  const QARCallbackId any = manager->AddCallback("QARNotification", [&](QARNotification*) { heard.push_back("any"); });
  manager->AddCallback("QARTestPublishedEvent", [&](QARNotification*) { heard.push_back("published"); });
  auto event = QARHandle<QARTestPublishedEvent>::Adopt(new QARTestPublishedEvent);
  // The derived event reaches both subscribers, in the order in which they subscribed.
  manager->DispatchCallbacks(event.get(), publisher.get());
  auto other = QARHandle<QARNotification>::Adopt(new QARNotification);
  // The plain notification is not a QARTestPublishedEvent, so it adds "any" alone.
  manager->DispatchCallbacks(other.get(), publisher.get());
  // From here the derived event reaches one subscriber, which makes the fourth and last entry
  // "published".
  manager->RemoveCallback(any);
  manager->DispatchCallbacks(event.get(), publisher.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "published", "any", "published"}));
  EXPECT_EQ(GetDefaultCallbackManager(nullptr), nullptr);
}

}  // namespace
