// The library's load-time entries against the tables. This test is linked with the library, so its
// static registrations have run as a host's load would run them: every entry of a built area must
// be in the dictionary exactly as its row says, no entry of a pending area may be, and the counts
// per library must be those of the built areas (the full counts once no area is pending).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "PendingAreas.h"
#include "RegistrationTables.h"
#include "qar/editextensions.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace registrations {
namespace {

template <class Row>
size_t BuiltRows(const std::vector<Row>& rows) {
  return std::count_if(rows.begin(), rows.end(), [](const Row& row) { return !IsPending(row.area); });
}

const ExtensionRow* ExtensionRowOf(const char* className) {
  for (const auto& row : Extensions())
    if (std::string_view(row.className) == className) return &row;
  return nullptr;
}

const ClassIdentifierRow* ClassIdentifierRowOf(const char* interfaceName) {
  for (const auto& row : ClassIdentifiers())
    if (std::string_view(row.interfaceName) == interfaceName) return &row;
  return nullptr;
}

std::vector<QARClassDictionary::ExtensionEntry> EntriesOfClass(const char* className) {
  std::vector<QARClassDictionary::ExtensionEntry> found;
  for (const auto& entry : QARClassDictionary::Get().Extensions())
    if (std::string_view(entry.extensionMeta->GetName()) == className) found.push_back(entry);
  return found;
}

std::vector<const QARMetaClass*> ClassIdentifierEntriesOf(const char* interfaceName) {
  std::vector<const QARMetaClass*> found;
  for (const QARMetaClass* meta : QARClassDictionary::Get().ClassIdentifiers())
    if (std::string_view(meta->GetName()) == interfaceName) found.push_back(meta);
  return found;
}

// The documented form "5EF3C1E9-D671-45CB-85BA-BE14091328E9" of an identifier.
std::string Documented(const IID& iid) {
  std::string text = QARIIDToString(iid);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The late types an extension class answers for: those of its row, a class of its own none.
std::vector<std::string> ServedLateTypes(const ExtensionRow& row) {
  std::vector<std::string> served;
  for (const char* lateType : row.lateTypes)
    if (std::string_view(lateType) != "QARNull") served.emplace_back(lateType);
  return served;
}

// A class of its own: its instances are objects of their own, not extensions of other objects.
bool IsOwnObject(const ExtensionRow& row) {
  return ServedLateTypes(row).empty() || std::string_view(row.lateTypes.front()) == "DraftReflectLine";
}

// Two late types are classes of the library itself, whose objects a probe feature cannot stand for.
bool IsLibraryClass(const char* lateType) {
  const QARMetaClass* meta = fct_FindMetaObject(lateType);
  return meta && std::string_view(meta->GetFWname()) == "VelmorUI";
}

void* Exported(const std::string& name) { return dlsym(RTLD_DEFAULT, name.c_str()); }

class RegistrationsTest : public QARSessionTest {};

TEST_F(RegistrationsTest, TablesHoldEveryEntryOnce) {
  size_t commands = 0, builders = 0;
  std::set<std::string> entryNames;
  for (const auto& row : NamedCreations()) {
    (row.widgetBuilder ? builders : commands)++;
    EXPECT_TRUE(entryNames.insert(EntryName(row)).second) << EntryName(row);
  }
  EXPECT_EQ(commands, 71u);
  EXPECT_EQ(builders, 44u);

  size_t boa = 0;
  std::map<int, size_t> byKind;
  std::set<std::string> classes;
  std::set<std::pair<std::string, std::string>> servedPairs;
  for (const auto& row : Extensions()) {
    SCOPED_TRACE(row.className);
    boa += row.binding == Binding::BOA;
    ++byKind[row.kind];
    EXPECT_TRUE(classes.insert(row.className).second);
    ASSERT_FALSE(row.lateTypes.empty());
    EXPECT_EQ(row.kind == 1, IsOwnObject(row));
    for (const auto& lateType : ServedLateTypes(row))
      EXPECT_TRUE(servedPairs.emplace(lateType, row.interfaceName).second) << lateType << " twice";
  }
  EXPECT_EQ(Extensions().size(), 127u);
  EXPECT_EQ(boa, 86u);
  EXPECT_EQ(byKind, (std::map<int, size_t>{{1, 39}, {2, 53}, {3, 1}, {4, 34}}));

  // Every class made by name also answers its interface through an extension entry of its own.
  std::set<std::string> byName;
  for (const auto& row : CreationsByName()) {
    SCOPED_TRACE(row.className);
    EXPECT_TRUE(byName.insert(row.className).second);
    const ExtensionRow* extension = ExtensionRowOf(row.className);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->kind, 1);
    EXPECT_STREQ(extension->area, row.area);
  }
  EXPECT_EQ(CreationsByName().size(), 30u);
  EXPECT_EQ(ClassIdentifiers().size(), 15u);

  // A pending area that no row names is a misspelling.
  std::set<std::string_view> areas;
  for (const auto& row : NamedCreations()) areas.insert(row.area);
  for (const auto& row : Extensions()) areas.insert(row.area);
  for (const auto& row : CreationsByName()) areas.insert(row.area);
  for (std::string_view pending : kPendingAreas) EXPECT_TRUE(areas.count(pending)) << pending;
}

// Each item's notification is a class of the library's vocabulary, or the host's command-stack
// notification; the items that pass a constructor argument use the classes that take one.
TEST_F(RegistrationsTest, ItemNotificationsAreClassesOfTheVocabulary) {
  std::map<std::string, bool> takesMode;
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  takesMode[#Class] = std::string_view(#Construction) == "HostModeArg";
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION
  for (const auto& row : CreationsByName()) {
    if (!row.notification || std::string_view(row.notification) == "QARGuiCommandStackNotification") continue;
    SCOPED_TRACE(row.className);
    auto it = takesMode.find(row.notification);
    ASSERT_NE(it, takesMode.end()) << row.notification;
    EXPECT_EQ(it->second, row.notificationArgument >= 0);
  }
}

TEST_F(RegistrationsTest, ClassIdentifiersFindTheInterfaceMetaClasses) {
  for (const auto& row : ClassIdentifiers()) {
    SCOPED_TRACE(row.interfaceName);
    EXPECT_EQ(Documented(*row.constant), row.identifier);
    const auto entries = ClassIdentifierEntriesOf(row.interfaceName);
    ASSERT_EQ(entries.size(), 1u);
    const QARMetaClass* meta = entries.front();
    // Made once: the interface's own request, the identifier and the name all give this one.
    EXPECT_EQ(meta, row.metaObject());
    EXPECT_EQ(QARFindInterfaceMetaObject(*row.constant), meta);
    EXPECT_EQ(QARFindInterfaceMetaObject(row.interfaceName), meta);
    EXPECT_EQ(meta->ClassId(), *row.constant);
    EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Interface);
    EXPECT_EQ(meta->GetBaseMetaClass(), QARBaseUnknown::MetaObject());
    EXPECT_STREQ(meta->GetFWname(), row.framework);
  }
  EXPECT_EQ(QARClassDictionary::Get().GetCounts("VelmorUI").classIdentifiers, 13u);
  EXPECT_EQ(QARClassDictionary::Get().GetCounts("QARTechResultInterfaces").classIdentifiers, 2u);
}

void ExpectNamedCreation(const NamedCreationRow& row) {
  const std::string name = EntryName(row);
  SCOPED_TRACE(name);
  auto& dictionary = QARClassDictionary::Get();
  ASSERT_TRUE(dictionary.IsRegistered(name.c_str()));
  EXPECT_NE(Exported("fctCreate" + name), nullptr);
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(dictionary.CreateByName(name.c_str()));
  ASSERT_TRUE(made);
  if (row.widgetBuilder)
    EXPECT_TRUE(made->IsAKindOf("QARSYPMetaClassBuilder"));
  else
    EXPECT_STREQ(made->IsA(), row.className);
}

// The object that the entry's creator gives for an object of the late type answers the interface.
void ExpectExtensionOfLateType(const ExtensionRow& row, const char* lateType) {
  SCOPED_TRACE(lateType);
  QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(QARSpecObject::Create(lateType, "Probe"));
  void* answered = nullptr;
  ASSERT_EQ(feature->QueryInterface(row.interfaceName, &answered), S_OK);
  QARBaseUnknown_var extension = QARBaseUnknown_var::Adopt(static_cast<QARBaseUnknown*>(answered));
  const std::string expectedClass =
      row.binding == Binding::BOA ? row.className : std::string("TIE") + row.interfaceName + row.className;
  EXPECT_EQ(extension->IsA(), expectedClass);
  EXPECT_EQ(extension->GetImpl(), feature.get());
}

void ExpectExtension(const ExtensionRow& row) {
  SCOPED_TRACE(row.className);
  const auto entries = EntriesOfClass(row.className);
  ASSERT_EQ(entries.size(), 1u);
  const auto& entry = entries.front();

  const QARMetaClass* meta = entry.extensionMeta;
  EXPECT_EQ(meta, fct_FindMetaObject(row.className));  // made once
  EXPECT_EQ(meta->GetTypeOfClass(), row.kind);
  ASSERT_NE(meta->GetBaseMetaClass(), nullptr);
  EXPECT_STREQ(meta->GetBaseMetaClass()->GetName(), row.base);
  EXPECT_STREQ(meta->GetLateType(), row.lateTypes.front());
  EXPECT_EQ(meta->GetExtendedLateTypes(), ServedLateTypes(row));
  EXPECT_STREQ(meta->GetFWname(), "VelmorUI");

  EXPECT_STREQ(entry.interfaceMeta->GetName(), row.interfaceName);
  if (const ClassIdentifierRow* declared = ClassIdentifierRowOf(row.interfaceName)) {
    EXPECT_EQ(entry.interfaceMeta, declared->metaObject());
  }
  EXPECT_EQ(reinterpret_cast<void*>(entry.creator), Exported(CreatorName(row)));

  const IID& iid = entry.interfaceMeta->ClassId();
  if (row.kind == 1) {
    const auto* found = QARClassDictionary::Get().FindExtension(meta, iid);
    ASSERT_NE(found, nullptr) << "found from the class itself";
    EXPECT_EQ(found->extensionMeta, meta);
    return;
  }
  for (const char* lateType : row.lateTypes) {
    const auto* found = QARClassDictionary::Get().FindExtension(lateType, iid);
    ASSERT_NE(found, nullptr) << lateType;
    EXPECT_EQ(found->extensionMeta, meta) << lateType;
    if (!IsLibraryClass(lateType)) ExpectExtensionOfLateType(row, lateType);
  }
}

void ExpectCreationByName(const CreationByNameRow& row) {
  SCOPED_TRACE(row.className);
  ASSERT_TRUE(QARClassDictionary::Get().IsRegistered(row.className));
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(row.className));
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), row.className);
  const ExtensionRow* extension = ExtensionRowOf(row.className);
  ASSERT_NE(extension, nullptr);
  void* answered = nullptr;
  ASSERT_EQ(made->QueryInterface(extension->interfaceName, &answered), S_OK);
  static_cast<QARBaseUnknown*>(answered)->Release();
}

TEST_F(RegistrationsTest, EntriesOfBuiltAreasAreInTheDictionaryAsTheTablesSay) {
  for (const auto& row : NamedCreations())
    if (!IsPending(row.area)) ExpectNamedCreation(row);
  for (const auto& row : Extensions())
    if (!IsPending(row.area)) ExpectExtension(row);
  for (const auto& row : CreationsByName())
    if (!IsPending(row.area)) ExpectCreationByName(row);
}

// No feature the library edits has an editor of its own inside a panel: every edit extension
// answers none, and the feature is edited through the command it activates.
TEST_F(RegistrationsTest, EveryEditExtensionAnswersNoInPanelEditor) {
  int asked = 0;
  for (const auto& row : Extensions()) {
    if (IsPending(row.area) || std::string_view(row.interfaceName) != "QARIEdit") continue;
    for (const char* lateType : row.lateTypes) {
      if (IsLibraryClass(lateType)) continue;
      SCOPED_TRACE(std::string(row.className) + " on " + lateType);
      QARBaseUnknown_var feature = QARBaseUnknown_var::Adopt(QARSpecObject::Create(lateType, "Probe"));
      const QARIEdit_var edit(feature.get());
      ASSERT_TRUE(edit);
      EXPECT_EQ(edit->GetInPanelEditor(), nullptr);
      ++asked;
    }
  }
  EXPECT_GT(asked, 0);
}

TEST_F(RegistrationsTest, NoEntryOfAPendingAreaIsRegistered) {
  const auto& dictionary = QARClassDictionary::Get();
  for (const auto& row : NamedCreations()) {
    if (!IsPending(row.area)) continue;
    EXPECT_FALSE(dictionary.IsRegistered(EntryName(row).c_str())) << EntryName(row);
  }
  for (const auto& row : Extensions()) {
    if (!IsPending(row.area)) continue;
    EXPECT_TRUE(EntriesOfClass(row.className).empty()) << row.className;
  }
  for (const auto& row : CreationsByName()) {
    if (!IsPending(row.area)) continue;
    EXPECT_FALSE(dictionary.IsRegistered(row.className)) << row.className;
  }
}

// The library makes no entry that the tables do not list.
TEST_F(RegistrationsTest, LibraryCountsAreThoseOfTheBuiltAreas) {
  const auto counts = QARClassDictionary::Get().GetCounts("VelmorUI");
  EXPECT_EQ(counts.namedCreations, BuiltRows(NamedCreations()));
  EXPECT_EQ(counts.extensions, BuiltRows(Extensions()));
  EXPECT_EQ(counts.creationsByName, BuiltRows(CreationsByName()));
  if (!kPendingAreas.empty()) return;
  // The loader's own table, and the three fillet definition commands the fillet launchers make by
  // class name.
  EXPECT_EQ(counts.namedCreations, 115u);
  EXPECT_EQ(counts.extensions, 127u);
  EXPECT_EQ(counts.creationsByName, 30u);
  EXPECT_EQ(counts.classIdentifiers + QARClassDictionary::Get().GetCounts("QARTechResultInterfaces").classIdentifiers,
            15u);
}

}  // namespace
}  // namespace registrations
