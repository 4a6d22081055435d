// The registration helpers, used here as an area's registration file uses them, on classes of the
// test's own: named creations with and without the host's argument, BOA and TIE extensions (of a
// class of its own and of a late type), creation by name, and an interface declared the library's
// way with its class identifier.
#include <gtest/gtest.h>

#include <string>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/registration/QARPrtRegistrations.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace helpertest {

// Kept apart from the library's own framework name, so the count of class identifiers asked for
// under it covers this test's interface alone.
constexpr const char* kTestFramework = "VelmorUIRegistrationTest";

// Late types exist before the classes that extend them are made, as the host's do.
const bool lateTypesDeclared = [] {
  // This runs during static initialization, which follows the order of definition within a source
  // file. The block must therefore stay above the class and registration macros below.
  QARDeclareLateType("RegTestPrism");
  // The second argument is the base type. An extension of RegTestPrism thus also serves
  // RegTestPad, which no list has to mention.
  QARDeclareLateType("RegTestPad", "RegTestPrism");
  QARDeclareLateType("RegTestGroove");
  return true;
}();

// Interfaces as the host declares them.
class QARIRegTestEdit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRegTestEdit)
};
QAR_IMPLEMENT_INTERFACE(QARIRegTestEdit, QARBaseUnknown)

class QARIRegTestItem : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRegTestItem)
 public:
  // Both ties below override this, each for a different implementing class.
  virtual std::string Title() = 0;
};
QAR_IMPLEMENT_INTERFACE(QARIRegTestItem, QARBaseUnknown)

// An interface as the library declares its own.
inline constexpr IID IID_QARIRegTestAuto = {0x0badcafe, 0x1234, 0x4321, {9, 8, 7, 6, 5, 4, 3, 2}};
// The macros are given no identifier, only the interface's name, and ClassId() must still equal
// IID_QARIRegTestAuto. Keep the constant's name in step with the interface's.
class QARIRegTestAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRegTestAuto)
 public:
  virtual int Value() = 0;
};
QAR_PRT_IMPLEMENT_INTERFACE(QARIRegTestAuto, kTestFramework)

// Commands made from their name, one of them from the host's argument.
class RegTestCommand : public QARBaseUnknown {
  QAR_DECLARE_CLASS(RegTestCommand)
};
QAR_PRT_IMPLEMENT_CLASS(RegTestCommand, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

class RegTestContextCommand : public QARBaseUnknown {
  QAR_DECLARE_CLASS(RegTestContextCommand)
 public:
  // A std::string cannot be built from a null pointer, so a missing argument becomes an empty
  // context. The text is copied, and the caller's buffer need not outlive the command.
  explicit RegTestContextCommand(const char* context) : context(context ? context : "") {}
  std::string context;
};
QAR_PRT_IMPLEMENT_CLASS(RegTestContextCommand, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

// A BOA extension of a chain and of a further late type; "RegTestNever" is declared by nobody.
class RegTestEdit : public QARIRegTestEdit {
  QAR_DECLARE_CLASS(RegTestEdit)
};
// The order of the late types matters: the first is what GetLateType answers, and the rest follow
// it in GetExtendedLateTypes. The undeclared name sits in the middle to show that skipping it does
// not cut off RegTestGroove.
QAR_PRT_IMPLEMENT_CLASS(RegTestEdit, QARIRegTestEdit, TypeOfClass_DataExtension, "RegTestPrism", "RegTestNever",
                        "RegTestGroove")

// A BOA extension implementing the library-declared interface.
class RegTestAutomation : public QARIRegTestAuto {
  QAR_DECLARE_CLASS(RegTestAutomation)
 public:
  // An arbitrary marker, read back through the interface at the end of the last test.
  int Value() override { return 7; }
};
QAR_PRT_IMPLEMENT_CLASS(RegTestAutomation, QARIRegTestAuto, TypeOfClass_CacheExtension, "RegTestPad")

// A contextual-item-like class of its own, made by name and tied to its interface.
class RegTestItem : public QARBaseUnknown {
  QAR_DECLARE_CLASS(RegTestItem)
 public:
  // Not an override, as this class does not derive from QARIRegTestItem. The interface reaches it
  // only through the tie below.
  std::string Title() { return "item"; }
};
QAR_PRT_IMPLEMENT_CLASS(RegTestItem, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

class TIEQARIRegTestItemRegTestItem : public QARTie<QARIRegTestItem> {
  // The name is "TIE", then the interface, then the class. The registration macro gets only those
  // last two, so a tie named otherwise would not match it.
  QAR_DECLARE_CLASS(TIEQARIRegTestItemRegTestItem)
 public:
  using QARTie::QARTie;
  std::string Title() override { return Implementation<RegTestItem>()->Title(); }
};
QAR_IMPLEMENT_CLASS(TIEQARIRegTestItemRegTestItem, QARIRegTestItem, TypeOfClass_Tie, "QARNull", kTestFramework)

// A tied extension of a late type: the tie forwards to the feature's extension instance.
class RegTestLabel : public QARBaseUnknown {
  QAR_DECLARE_CLASS(RegTestLabel)
 public:
  // GetImpl is the feature being extended, not this object, so the text ends with the feature's
  // type rather than "RegTestLabel".
  std::string Title() { return std::string("label of ") + GetImpl()->IsA(); }
};
QAR_PRT_IMPLEMENT_CLASS(RegTestLabel, QARBaseUnknown, TypeOfClass_DataExtension, "RegTestGroove")

class TIEQARIRegTestItemRegTestLabel : public QARTie<QARIRegTestItem> {
  QAR_DECLARE_CLASS(TIEQARIRegTestItemRegTestLabel)
 public:
  using QARTie::QARTie;
  // Implementation here is the RegTestLabel instance attached to the feature, where the tie above
  // forwards to the very object that was asked.
  std::string Title() override { return Implementation<RegTestLabel>()->Title(); }
};
QAR_IMPLEMENT_CLASS(TIEQARIRegTestItemRegTestLabel, QARIRegTestItem, TypeOfClass_Tie, "QARNull", kTestFramework)

// The registration table of this "area".
QAR_PRT_NAMED_CREATION(RegTestCommand);
// The second parameter is the type in which the host's argument reaches the constructor.
QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(RegTestContextCommand, const char*);
// Also defines the creator function CreateBOAQARIRegTestEditRegTestEdit, whose address a test
// compares with the dictionary entry.
QAR_PRT_BOA_EXTENSION(QARIRegTestEdit, RegTestEdit);
QAR_PRT_BOA_EXTENSION(QARIRegTestAuto, RegTestAutomation);
// Two classes are tied to this one interface. Which tie answers depends on the object asked: a
// RegTestItem itself, or a feature of type RegTestGroove.
QAR_PRT_TIE_EXTENSION(QARIRegTestItem, RegTestItem);
QAR_PRT_TIE_EXTENSION(QARIRegTestItem, RegTestLabel);
// Creation by name only makes the object; the tie entry above is what lets it answer
// QARIRegTestItem.
QAR_PRT_CREATION_BY_NAME(RegTestItem);
QAR_PRT_CLASS_IDENTIFIER(QARIRegTestAuto);

}  // namespace helpertest

namespace {
using namespace helpertest;

// Building the handle from an object of another type asks that object for interface I. The handle
// is empty when nothing answers, so callers test it before use.
template <class I>
QARHandle<I> Ask(QARBaseUnknown* object) {
  return QARHandle<I>(object);
}

class RegistrationHelpersTest : public QARSessionTest {};

TEST_F(RegistrationHelpersTest, NamedCreationMakesTheClassFromItsNameAndTheHostsArgument) {
  auto& dictionary = QARClassDictionary::Get();
  char context[] = "PrismInStackedContext";
  // The argument is passed here too, and a class registered without one is still created.
  QARBaseUnknown_var plain = QARBaseUnknown_var::Adopt(dictionary.CreateByName("RegTestCommand", context));
  ASSERT_TRUE(plain);
  EXPECT_STREQ(plain->IsA(), "RegTestCommand");

  QARBaseUnknown_var withArgument =
      QARBaseUnknown_var::Adopt(dictionary.CreateByName("RegTestContextCommand", context));
  ASSERT_TRUE(withArgument);
  EXPECT_EQ(static_cast<RegTestContextCommand*>(withArgument.get())->context, "PrismInStackedContext");
  // Calls the generated creator directly, so that the null argument reaches the constructor's
  // guard.
  QARBaseUnknown_var noArgument = QARBaseUnknown_var::Adopt(fctCreateRegTestContextCommand(nullptr));
  EXPECT_EQ(static_cast<RegTestContextCommand*>(noArgument.get())->context, "");
}

TEST_F(RegistrationHelpersTest, ClassMetaClassServesItsLateTypesInOrderAndSkipsUndeclaredOnes) {
  const QARMetaClass* meta = RegTestEdit::MetaObject();
  EXPECT_EQ(meta, fct_FindMetaObject("RegTestEdit"));
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_DataExtension);
  EXPECT_EQ(meta->GetBaseMetaClass(), QARIRegTestEdit::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "RegTestPrism");
  // Three names were given and two remain, still in the order written.
  EXPECT_EQ(meta->GetExtendedLateTypes(), (std::vector<std::string>{"RegTestPrism", "RegTestGroove"}));
  // The class macro takes no framework and files the class under the library's own, unlike the
  // interface and tie macros, which are passed kTestFramework.
  EXPECT_STREQ(meta->GetFWname(), "VelmorUI");
  EXPECT_EQ(meta->GetSize(), sizeof(RegTestEdit));
}

TEST_F(RegistrationHelpersTest, BoaEntryIsFoundForEachLateTypeAndItsChain) {
  int entries = 0;
  for (const auto& entry : QARClassDictionary::Get().Extensions()) {
    // The dictionary also holds entries of other classes, so they are picked out by meta-class.
    if (entry.extensionMeta != RegTestEdit::MetaObject()) continue;
    ++entries;
    EXPECT_EQ(entry.interfaceMeta, QARIRegTestEdit::MetaObject());
    EXPECT_EQ(entry.creator, &CreateBOAQARIRegTestEditRegTestEdit);
  }
  // One registration makes one entry, however many late types the class serves.
  EXPECT_EQ(entries, 1);

  // RegTestPad is not in the class's list; it is served through its base, RegTestPrism.
  for (const char* lateType : {"RegTestPrism", "RegTestPad", "RegTestGroove"}) {
    SCOPED_TRACE(lateType);
    QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(QARSpecObject::Create(lateType, "Feature"));
    auto edit = Ask<QARIRegTestEdit>(feature);
    ASSERT_TRUE(edit);
    EXPECT_STREQ(edit->IsA(), "RegTestEdit");
    EXPECT_EQ(edit->GetImpl(), feature.get());
    // The second request comes while edit still holds the extension, so it must give the same
    // object and not a new one.
    EXPECT_EQ(Ask<QARIRegTestEdit>(feature).get(), edit.get()) << "reused while it lives";
  }
  // A feature of this type can be made, but the name was dropped from the class's list, so the
  // interface is not answered.
  QARBaseUnknown_var other = QARBaseUnknown_var::Adopt(QARSpecObject::Create("RegTestNever", "Feature"));
  EXPECT_FALSE(Ask<QARIRegTestEdit>(other));
}

TEST_F(RegistrationHelpersTest, TieOfAClassOfItsOwnForwardsToTheObjectAsked) {
  QARBaseUnknown_var item = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("RegTestItem"));
  ASSERT_TRUE(item);
  EXPECT_STREQ(item->IsA(), "RegTestItem");
  auto tie = Ask<QARIRegTestItem>(item);
  ASSERT_TRUE(tie);
  EXPECT_STREQ(tie->IsA(), "TIEQARIRegTestItemRegTestItem");
  EXPECT_EQ(tie->Title(), "item");
  // A class of its own extends nothing, so the implementation behind the tie is the item itself.
  EXPECT_EQ(tie->GetImpl(), item.get());
  EXPECT_EQ(Ask<QARIRegTestItem>(item).get(), tie.get());
}

TEST_F(RegistrationHelpersTest, TieOfALateTypeForwardsToTheFeaturesExtensionInstance) {
  QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(QARSpecObject::Create("RegTestGroove", "Groove.1"));
  // Counted after the feature is made, so the difference below is only what asking for the
  // interface creates.
  const long before = QARLiveObjectCount();
  {
    auto tie = Ask<QARIRegTestItem>(feature);
    ASSERT_TRUE(tie);
    EXPECT_STREQ(tie->IsA(), "TIEQARIRegTestItemRegTestLabel");
    // Two steps lie behind the tie: the extended object is the RegTestLabel instance, and GetImpl
    // is the feature that instance extends.
    EXPECT_STREQ(tie->GetExtendedObject()->IsA(), "RegTestLabel");
    EXPECT_EQ(tie->GetImpl(), feature.get());
    EXPECT_EQ(tie->Title(), std::string("label of ") + feature->IsA());
    EXPECT_EQ(Ask<QARIRegTestItem>(feature).get(), tie.get());
    // The two are the tie and its RegTestLabel. The repeated request on the line above added
    // neither.
    EXPECT_EQ(QARLiveObjectCount(), before + 2) << "one tie on one extension instance";
  }
  // The tie handle ended with the block, and the tie and the extension instance went with it.
  EXPECT_EQ(QARLiveObjectCount(), before);
  // Only the local handle is left, so neither the tie nor the extension kept a reference to the
  // feature.
  EXPECT_EQ(feature->GetRefCount(), 1u);
}

TEST_F(RegistrationHelpersTest, LibraryInterfaceMetaClassIsMadeOnceAndFoundByItsIdentifier) {
  QARMetaClass* meta = QARIRegTestAuto::MetaObject();
  // A second request must return the same pointer, since lookups and entries compare meta-classes
  // by address.
  EXPECT_EQ(meta, QARIRegTestAuto::MetaObject());
  EXPECT_STREQ(meta->GetName(), "QARIRegTestAuto");
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Interface);
  EXPECT_EQ(meta->GetBaseMetaClass(), QARBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetFWname(), kTestFramework);
  EXPECT_EQ(QARIRegTestAuto::ClassId(), IID_QARIRegTestAuto);
  EXPECT_EQ(QARFindInterfaceMetaObject(IID_QARIRegTestAuto), meta);
  EXPECT_EQ(QARFindInterfaceMetaObject("QARIRegTestAuto"), meta);

  // Its class identifier entry and the extension entry that implements it share that meta-class.
  EXPECT_EQ(QARClassDictionary::Get().GetCounts(kTestFramework).classIdentifiers, 1u);
  // This checks the entry's interface when it is met; that the entry exists at all is shown by the
  // request on the pad below.
  for (const auto& entry : QARClassDictionary::Get().Extensions()) {
    if (entry.extensionMeta != RegTestAutomation::MetaObject()) continue;
    EXPECT_EQ(entry.interfaceMeta, meta);
  }

  QARBaseUnknown_var pad = QARBaseUnknown_var::Adopt(QARSpecObject::Create("RegTestPad", "Pad.1"));
  auto automation = Ask<QARIRegTestAuto>(pad);
  ASSERT_TRUE(automation);
  EXPECT_EQ(automation->Value(), 7);
}

}  // namespace
