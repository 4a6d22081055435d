// Object modeler: the four dictionary forms, extension look-up along a late-type chain, BOA and TIE
// binding, handles converting through QueryInterface, meta-classes and delayed destruction.
#include "qar/objectmodeler.h"

#include <gtest/gtest.h>

#include <string>

#include "qar/errors.h"
#include "testkit/QARSessionTest.h"

namespace omtest {

// Answered in two ways below: by separate extension objects chosen by late type, and by
// OmTestOffsetItem, which derives from it directly.
class QARIOmTestEdit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIOmTestEdit)
 public:
  virtual std::string Activate() = 0;
};
QAR_IMPLEMENT_INTERFACE(QARIOmTestEdit, QARBaseUnknown)

// A library-declared interface carries an identifier of its own.
constexpr IID IID_QARIOmTestItem = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
// No object here derives from this interface except the tie, which answers it on behalf of
// OmTestCtxItem.
class QARIOmTestItem : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIOmTestItem)
 public:
  virtual std::string GetTitle() = 0;
};
QAR_IMPLEMENT_INTERFACE_WITH_IID(QARIOmTestItem, QARBaseUnknown, IID_QARIOmTestItem)

// A feature-like object whose extensions are looked up by its late type.
class OmTestFeature : public QARBaseUnknown {
  QAR_DECLARE_CLASS(OmTestFeature)
 public:
  explicit OmTestFeature(const char* lateType) : lateType_(QARDeclareLateType(lateType)) {}
  // Extension look-up starts from the late type and not from the C++ class, so this one class can
  // play an OmPad, an OmPocket or a type without extensions. IsA() still answers "OmTestFeature"
  // for all of them.
  const QARMetaClass* GetExtensionLookupMeta() const override { return lateType_; }

 private:
  const QARMetaClass* lateType_;
};
QAR_IMPLEMENT_CLASS(OmTestFeature, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

// Late types: OmPad and OmPocket are kinds of OmPrism; OmGroove is unrelated but served by the
// prism's edit extension as well (SetExtensionOf).
const bool lateTypesDeclared = [] {
  // The lambda runs while statics are initialised, in the order of the file, so these types exist
  // before the dictionary entries and the SetExtensionOf call further down. OmPrism comes before
  // the two types that name it as their base.
  QARDeclareLateType("OmPrism");
  QARDeclareLateType("OmPad", "OmPrism");
  QARDeclareLateType("OmPocket", "OmPrism");
  QARDeclareLateType("OmGroove");
  return true;
}();

// BOA extension of "OmPrism": the extension class derives from the interface.
class OmTestPrismEdit : public QARIOmTestEdit {
  QAR_DECLARE_CLASS(OmTestPrismEdit)
 public:
  // GetImpl() is the extended object, not this extension, so the text ends in the feature's C++
  // class: "prism edit of OmTestFeature", whether the late type is OmPrism, OmPad or OmGroove.
  std::string Activate() override { return std::string("prism edit of ") + GetImpl()->IsA(); }
};
QAR_IMPLEMENT_CLASS(OmTestPrismEdit, QARIOmTestEdit, TypeOfClass_CodeExtension, "OmPrism", "QARHost")

// A more specific BOA extension of "OmPocket".
class OmTestPocketEdit : public QARIOmTestEdit {
  QAR_DECLARE_CLASS(OmTestPocketEdit)
 public:
  std::string Activate() override { return "pocket edit"; }
};
QAR_IMPLEMENT_CLASS(OmTestPocketEdit, QARIOmTestEdit, TypeOfClass_CodeExtension, "OmPocket", "QARHost")

QARBaseUnknown* CreateBOAQARIOmTestEditOmTestPrismEdit(QARBaseUnknown* extended) {
  // The maker is passed as a function, so no extension is built until ToCreateBOA asks for one.
  // The maker takes no argument; the extended object goes to ToCreateBOA alone.
  return ToCreateBOA(extended, OmTestPrismEdit::MetaObject(), QARIOmTestEdit::ClassId(),
                     []() -> QARBaseUnknown* { return new OmTestPrismEdit; });
}
QARBaseUnknown* CreateBOAQARIOmTestEditOmTestPocketEdit(QARBaseUnknown* extended) {
  return ToCreateBOA(extended, OmTestPocketEdit::MetaObject(), QARIOmTestEdit::ClassId(),
                     []() -> QARBaseUnknown* { return new OmTestPocketEdit; });
}

// A context item made by name, implementing its interface through a tie.
class OmTestCtxItem : public QARBaseUnknown {
  QAR_DECLARE_CLASS(OmTestCtxItem)
 public:
  // Not virtual, and the class does not derive from QARIOmTestItem: without the tie and its
  // dictionary entry the item would not answer that interface.
  std::string GetTitle() { return "clear all"; }
};
QAR_IMPLEMENT_CLASS(OmTestCtxItem, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

class TIEQARIOmTestItemOmTestCtxItem : public QARTie<QARIOmTestItem> {
  QAR_DECLARE_CLASS(TIEQARIOmTestItemOmTestCtxItem)
 public:
  using QARTie::QARTie;
  // The tie keeps no title of its own and asks the object it was built on. That object is taken to
  // be an OmTestCtxItem, so this tie must not be built on an object of another class.
  std::string GetTitle() override { return Implementation<OmTestCtxItem>()->GetTitle(); }
};
QAR_IMPLEMENT_CLASS(TIEQARIOmTestItemOmTestCtxItem, QARIOmTestItem, TypeOfClass_Tie, "QARNull", "QARHost")

QARBaseUnknown* CreateTIEQARIOmTestItemOmTestCtxItem(QARBaseUnknown* item) {
  // Unlike the maker of a BOA extension, this one receives the implementation, because the tie
  // needs it at construction.
  return Tie_Construct(item, TIEQARIOmTestItemOmTestCtxItem::MetaObject(), [](QARBaseUnknown* impl) -> QARBaseUnknown* {
    return new TIEQARIOmTestItemOmTestCtxItem(impl);
  });
}

// The argument is read as a C string, so a caller who passes one must pass the name of a late
// type. Null gives an "OmPad".
QARBaseUnknown* fctCreateOmTestFeature(void* lateType) {
  return new OmTestFeature(lateType ? static_cast<const char*>(lateType) : "OmPad");
}

// The four forms, as a library's static initialisers make them.
QARFillDictionary namedEntry("OmTestFeature", fctCreateOmTestFeature);
// The entry does not name the late type it serves. That comes with the extension's meta-class,
// "OmPrism" here and "OmPocket" in the next entry.
QARFillDictionary prismEditEntry(OmTestPrismEdit::MetaObject(), QARIOmTestEdit::MetaObject(),
                                 CreateBOAQARIOmTestEditOmTestPrismEdit, nullptr, 1);
QARFillDictionary pocketEditEntry(OmTestPocketEdit::MetaObject(), QARIOmTestEdit::MetaObject(),
                                  CreateBOAQARIOmTestEditOmTestPocketEdit, nullptr, 1);
// The first argument is the class that is implemented, not the tie; the tie is reached through the
// creation function.
QARFillDictionary itemTieEntry(OmTestCtxItem::MetaObject(), QARIOmTestItem::MetaObject(),
                               CreateTIEQARIOmTestItemOmTestCtxItem, nullptr, 1);
// Links the identifier to the interface's meta-class, which is what a search by IID_QARIOmTestItem
// answers.
QARFillDictionary itemIdEntry(IID_QARIOmTestItem, CLSID_QARMetaClass, QARIOmTestItem::MetaObject(), nullptr);
const bool byNameRegistered = [] {
  // The tie entry tells how to serve the interface but not how to make an item, so CreateByName
  // needs this maker.
  QARFillDictionary::RegisterFunctionCreation("OmTestCtxItem", []() -> QARBaseUnknown* { return new OmTestCtxItem; });
  // OmGroove has to be declared by now, since fct_FindMetaObject answers null for a name never
  // made.
  OmTestPrismEdit::MetaObject()->SetExtensionOf(fct_FindMetaObject("OmGroove"));
  return true;
}();

// An extension entered while the session runs, after requests that found none (a library loaded
// late): late types "OmLate" by its entry, "OmLater" by SetExtensionOf.
class OmTestLateEdit : public QARIOmTestEdit {
  QAR_DECLARE_CLASS(OmTestLateEdit)
 public:
  std::string Activate() override { return "late edit"; }
};
QAR_IMPLEMENT_CLASS(OmTestLateEdit, QARIOmTestEdit, TypeOfClass_CodeExtension, "OmLate", "QARHost")

QARBaseUnknown* CreateBOAQARIOmTestEditOmTestLateEdit(QARBaseUnknown* extended) {
  // No static entry refers to this function. The test hands it to AddExtension itself, so that
  // requests made earlier find nothing.
  return ToCreateBOA(extended, OmTestLateEdit::MetaObject(), QARIOmTestEdit::ClassId(),
                     []() -> QARBaseUnknown* { return new OmTestLateEdit; });
}

// An interface whose meta-class is made the way the library makes its own: the interface form of
// the constructor, entered with AddDictionary.
constexpr IID IID_QARIOmTestAuto = {0x87654321, 0x4321, 0x8765, {8, 7, 6, 5, 4, 3, 2, 1}};
class QARIOmTestAuto : public QARBaseUnknown {
 public:
  static QARMetaClass* MetaObject() {
    // The static is initialised by one run of the lambda, so the meta-class is made and entered
    // once and each later call answers the same pointer.
    static QARMetaClass* meta = [] {
      auto* m = new QARMetaClass(IID_QARIOmTestAuto, "QARIOmTestAuto", QARBaseUnknown::MetaObject(), nullptr,
                                 TypeOfClass_Interface);
      AddDictionary(IID_QARIOmTestAuto, CLSID_QARMetaClass, "QARIOmTestAuto", "MetaObject", nullptr, m, nullptr,
                    nullptr, 1, 0, 2, nullptr);
      m->SetFWname("VelmorUI");
      return m;
    }();
    return meta;
  }
  static const char* ClassName() { return "QARIOmTestAuto"; }
  static const IID& ClassId() {
    // Asking for the identifier alone also makes and enters the meta-class, so the dictionary
    // knows the interface before anyone searches with the identifier.
    MetaObject();
    return IID_QARIOmTestAuto;
  }
  virtual int Value() = 0;
};

// Derives from the interface itself, so a cast is enough to answer it and neither a tie nor an
// extension is entered for it.
class OmTestAutoImpl : public QARIOmTestAuto {
  QAR_DECLARE_CLASS(OmTestAutoImpl)
 public:
  int Value() override { return 42; }
};
QAR_IMPLEMENT_CLASS(OmTestAutoImpl, QARIOmTestAuto, TypeOfClass_Implementation, "QARNull", "VelmorUI")

// An item whose interfaces lie away from the start of the object: a cast must land on each.
struct OmTestLeadingPart {
  // The virtual destructor and the double give this first base a size of its own, which pushes the
  // QARIOmTestEdit part away from the object's start. A pointer to the start used as the interface
  // would call through the wrong table.
  virtual ~OmTestLeadingPart() = default;
  double unused = 0.0;
};
class OmTestOffsetItem : public OmTestLeadingPart, public QARIOmTestEdit {
  QAR_DECLARE_CLASS(OmTestOffsetItem)
 public:
  std::string Activate() override { return "offset edit"; }
};
QAR_IMPLEMENT_CLASS(OmTestOffsetItem, QARIOmTestEdit, TypeOfClass_Implementation, "QARNull", "QARHost")

}  // namespace omtest

namespace {
using namespace omtest;

using QARIOmTestEdit_var = QARHandle<QARIOmTestEdit>;
using QARIOmTestItem_var = QARHandle<QARIOmTestItem>;

class ObjectModelerTest : public QARSessionTest {};

TEST_F(ObjectModelerTest, NamedCreationAndCreationByNameMakeObjectsOfTheRegisteredClass) {
  auto& dictionary = QARClassDictionary::Get();
  // The object arrives with one reference that belongs to the caller. Adopt takes that one over,
  // whereas building a handle from the pointer would add a second and leave the object alive for
  // good.
  QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(dictionary.CreateByName("OmTestFeature"));
  ASSERT_TRUE(feature);
  EXPECT_STREQ(feature->IsA(), "OmTestFeature");

  QARBaseUnknown_var item = QARBaseUnknown_var::Adopt(dictionary.CreateByName("OmTestCtxItem"));
  ASSERT_TRUE(item);
  EXPECT_STREQ(item->IsA(), "OmTestCtxItem");

  EXPECT_EQ(dictionary.CreateByName("NoSuchClass"), nullptr);
}

TEST_F(ObjectModelerTest, ExtensionLookupWalksTheLateTypeChainMostDerivedFirst) {
  struct Case {
    const char* lateType;
    const char* expected;  // null: no extension
  } cases[] = {
      {"OmPrism", "prism edit of OmTestFeature"},
      {"OmPad", "prism edit of OmTestFeature"},     // inherited from the chain
      {"OmPocket", "pocket edit"},                  // its own entry wins over the chain's
      {"OmGroove", "prism edit of OmTestFeature"},  // served through SetExtensionOf
      {"OmUnrelated", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(new OmTestFeature(c.lateType));
    // The assignment converts through QueryInterface, and an interface that is not answered leaves
    // the handle empty instead of raising an error.
    QARIOmTestEdit_var edit = feature;
    if (!c.expected) {
      EXPECT_FALSE(edit);
      continue;
    }
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Activate(), c.expected);
    // The extension is a separate object that leads back to the very feature it was asked from.
    EXPECT_EQ(edit->GetImpl(), feature.get());
  }
}

// Look-ups are remembered between requests, but never past a change of the dictionary.
TEST_F(ObjectModelerTest, AnExtensionEnteredAfterARefusedRequestAnswersTheNextOne) {
  // Each call makes a new feature, so a changed answer must come from the look-up and not from an
  // extension still attached to an earlier object.
  auto editOf = [](const char* lateType) {
    QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(new OmTestFeature(lateType));
    QARIOmTestEdit_var edit = feature;
    return edit ? edit->Activate() : std::string("none");
  };
  // These two refusals are part of the test: they give the look-up a "nothing found" to remember,
  // which the later changes must make it forget.
  ASSERT_EQ(editOf("OmLate"), "none");
  ASSERT_EQ(editOf("OmLater"), "none");

  QARClassDictionary::Get().AddExtension(OmTestLateEdit::MetaObject(), QARIOmTestEdit::MetaObject(),
                                         CreateBOAQARIOmTestEditOmTestLateEdit);
  EXPECT_EQ(editOf("OmLate"), "late edit");
  // The new entry serves OmLate alone; OmLater has to wait for its own SetExtensionOf.
  EXPECT_EQ(editOf("OmLater"), "none");

  OmTestLateEdit::MetaObject()->SetExtensionOf(QARDeclareLateType("OmLater"));
  EXPECT_EQ(editOf("OmLater"), "late edit");
  // A look-up unrelated to the changes still gives its old answer.
  EXPECT_EQ(editOf("OmPad"), "prism edit of OmTestFeature");
}

TEST_F(ObjectModelerTest, BoaExtensionIsReusedWhileItLivesAndFreedWithItsLastHandle) {
  QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(new OmTestFeature("OmPad"));
  // Counted after the feature is made, so the only object that can be added below is the
  // extension. Two handles with a count of before + 1 mean one shared extension.
  const long before = QARLiveObjectCount();
  {
    QARIOmTestEdit_var first = feature;
    QARIOmTestEdit_var second = feature;
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(QARLiveObjectCount(), before + 1);
    // The extension answers the extended object's interfaces and identity.
    QARBaseUnknown_var back = first;
    // The way back from the extension leads to the same identity, although the handle started from
    // another C++ object.
    EXPECT_TRUE(back->IsEqual(feature));
  }
  EXPECT_EQ(QARLiveObjectCount(), before);
  // The freed extension leaves no reference on the feature, only the one held by this handle.
  EXPECT_EQ(feature->GetRefCount(), 1u);
}

TEST_F(ObjectModelerTest, TieForwardsToItsImplementationAndIsReused) {
  QARBaseUnknown_var item = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("OmTestCtxItem"));
  QARIOmTestItem_var first = item;
  QARIOmTestItem_var second = item;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTitle(), "clear all");
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetImpl(), item.get());
  // IsA() on the interface names the tie, not the item. Code that needs the item's class has to go
  // through GetImpl().
  EXPECT_STREQ(first->IsA(), "TIEQARIOmTestItemOmTestCtxItem");
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), TypeOfClass_Tie);
}

TEST_F(ObjectModelerTest, ClassIdentifierEntryMakesTheInterfaceKnownByItsOwnIdentifierAndName) {
  EXPECT_EQ(QARIOmTestItem::ClassId(), IID_QARIOmTestItem);
  EXPECT_EQ(QARFindInterfaceMetaObject(IID_QARIOmTestItem), QARIOmTestItem::MetaObject());

  QARBaseUnknown_var item = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("OmTestCtxItem"));
  void* byName = nullptr;
  ASSERT_EQ(item->QueryInterface("QARIOmTestItem", &byName), S_OK);
  // QueryInterface returned a reference of the caller's, hence Adopt. The void pointer carries no
  // type, so it must be cast to exactly the interface that was asked for.
  QARIOmTestItem_var held = QARIOmTestItem_var::Adopt(static_cast<QARIOmTestItem*>(byName));
  EXPECT_EQ(held->GetTitle(), "clear all");

  // Starts as a non-null value so that the check below shows the failed request writing null.
  void* missing = reinterpret_cast<void*>(1);
  EXPECT_EQ(item->QueryInterface("QARIOmTestEdit", &missing), E_NOINTERFACE);
  EXPECT_EQ(missing, nullptr);
}

TEST_F(ObjectModelerTest, ObjectAnswersAnInterfaceWhoseMetaClassTheLibraryMadeItself) {
  QARBaseUnknown_var object = QARBaseUnknown_var::Adopt(new OmTestAutoImpl);
  QARHandle<QARIOmTestAuto> automation = object;
  ASSERT_TRUE(automation);
  EXPECT_EQ(automation->Value(), 42);
  EXPECT_EQ(QARFindInterfaceMetaObject("QARIOmTestAuto"), QARIOmTestAuto::MetaObject());
  EXPECT_STREQ(QARIOmTestAuto::MetaObject()->GetFWname(), "VelmorUI");
}

// Casts are remembered per class: asked again, and for objects of other classes, they answer as
// the first time.
TEST_F(ObjectModelerTest, InterfacesAskedAgainAnswerTheSameWhereverTheyLieInTheObject) {
  // The first round asks with nothing remembered by this test, the second repeats it with new
  // objects of the same classes.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto* offset = new OmTestOffsetItem;
    QARBaseUnknown_var object = QARBaseUnknown_var::Adopt(static_cast<QARIOmTestEdit*>(offset));
    QARIOmTestEdit_var edit = object;
    ASSERT_TRUE(edit);
    // The compiler's own cast gives the expected address, which is not the start of the object.
    EXPECT_EQ(edit.get(), static_cast<QARIOmTestEdit*>(offset));
    EXPECT_EQ(edit->Activate(), "offset edit");
    EXPECT_FALSE(QARIOmTestItem_var(object)) << "an interface it does not have";
    QARBaseUnknown_var plain = QARBaseUnknown_var::Adopt(new OmTestAutoImpl);
    // The same interface was just answered for another class, so a cast remembered without regard
    // to the class would wrongly succeed here.
    EXPECT_FALSE(QARIOmTestEdit_var(plain)) << "another class does not answer it";
    EXPECT_TRUE(QARHandle<QARIOmTestAuto>(plain));
  }
}

TEST_F(ObjectModelerTest, HandleOfAnUnsupportedInterfaceIsEmptyAndUsingItRaisesAnError) {
  QARBaseUnknown_var item = QARBaseUnknown_var::Adopt(new OmTestCtxItem);
  QARIOmTestEdit_var edit = item;
  EXPECT_FALSE(edit);
  bool raised = false;
  try {
    // The arrow operator of an empty handle raises the error before Activate is reached.
    edit->Activate();
  } catch (QARError* error) {
    raised = true;
    error->Flush();
  }
  EXPECT_TRUE(raised);
}

TEST_F(ObjectModelerTest, HandlesCountReferences) {
  auto* feature = new OmTestFeature("OmPad");
  {
    // The object starts with one reference, and a handle built from a pointer adds its own: 1
    // becomes 2, the copy makes 3, clearing b gives 2 and the end of the block 1, which Release
    // then takes to 0.
    QARBaseUnknown_var a(feature);
    EXPECT_EQ(feature->GetRefCount(), 2u);
    QARBaseUnknown_var b = a;
    EXPECT_EQ(feature->GetRefCount(), 3u);
    b = nullptr;
    EXPECT_EQ(feature->GetRefCount(), 2u);
  }
  EXPECT_EQ(feature->Release(), 0u);
}

TEST_F(ObjectModelerTest, InstantiateComponentAnswersTheInterfaceOrAFailureCode) {
  void* out = nullptr;
  ASSERT_EQ(QARInstantiateComponent("OmTestCtxItem", QARIOmTestItem::ClassId(), &out), S_OK);
  // The caller owns the reference handed out, so it is given back here.
  static_cast<QARBaseUnknown*>(out)->Release();
  // The variable still holds the pointer of the first call, so finding null afterwards shows that
  // a failure clears it.
  EXPECT_TRUE(FAILED(QARInstantiateComponent("NoSuchComponent", QARIOmTestItem::ClassId(), &out)));
  EXPECT_EQ(out, nullptr);
  // The component exists this time; it fails because it lacks the interface.
  EXPECT_TRUE(FAILED(QARInstantiateComponent("OmTestCtxItem", QARIOmTestEdit::ClassId(), &out)));
}

TEST_F(ObjectModelerTest, MetaClassIsMadeOnceAndKnowsItsChain) {
  QARMetaClass* meta = OmTestPocketEdit::MetaObject();
  EXPECT_EQ(meta, OmTestPocketEdit::MetaObject());
  // The name decides: the existing meta-class is answered although the type and the other
  // arguments differ from those it was made with.
  EXPECT_EQ(meta, fct_RetrieveMetaObject("OmTestPocketEdit", TypeOfClass_Implementation, nullptr, nullptr, "x", 0));
  EXPECT_EQ(meta->GetBaseMetaClass(), QARIOmTestEdit::MetaObject());
  EXPECT_TRUE(meta->IsAKindOf("OmTestPocketEdit"));
  EXPECT_TRUE(meta->IsAKindOf("QARIOmTestEdit"));
  EXPECT_TRUE(meta->IsAKindOf("QARBaseUnknown"));
  // This chain follows the C++ bases. That OmPocket is a kind of OmPrism relates the late types,
  // not the two extension classes.
  EXPECT_FALSE(meta->IsAKindOf("OmTestPrismEdit"));
  EXPECT_STREQ(meta->GetLateType(), "OmPocket");
  EXPECT_STREQ(fct_FindMetaObject("OmPad")->GetBaseMetaClass()->GetName(), "OmPrism");
  EXPECT_EQ(fct_FindMetaObject("NeverMade"), nullptr);
}

TEST_F(ObjectModelerTest, DelayedDestructionReleasesLaterOnce) {
  auto* feature = new OmTestFeature("OmPad");
  const long live = QARLiveObjectCount();
  // Gives away the only reference, but the object lives on until the requests are processed. The
  // pointer must not be used after that.
  feature->RequestDelayedDestruction();
  EXPECT_EQ(QARLiveObjectCount(), live);
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARLiveObjectCount(), live - 1);
  // The request was used up by the first pass, so a second one must not release the object again.
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARLiveObjectCount(), live - 1);
}

}  // namespace
