// The shared fixture of the panel-command and definition-command tests: the test late types and
// their extensions, the components of the test world, the test definition command, the launcher.
#include "testkit/DefinitionCommandFixture.h"

#include <algorithm>

#include "framework/dressup/QARIPrtFunctionalUIServices.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/update.h"
#include "qar/previewvisu.h"
#include "qar/services.h"
#include "qar/shapeutilities.h"

namespace spinetest {

// Keeps in one static World both what the code under test asked for and what it is to be answered.
// The service stubs append their calls to it and read its maps and flags, such as holders or
// upgradeRaises, so a test sets them before acting and reads the records afterwards. SetUp starts
// each test with a fresh World, a box part and a test feature; Start or StartInLauncher then runs
// a TestDefinitionCommand on a feature. InstallWorldComponents registers the stubs, and TearDown
// takes one of them out again and clears the World.
World& TheWorld() {
  static World world;
  return world;
}

// rfind with position 0 can match only at the start of the call, so "Upgrade:" finds
// "Upgrade:Test.1" but not "CheckUpgrade:Test.1". The calls keep the order in which they were
// noted, and an empty prefix gives them all.
Strings CallsStartingWith(const std::string& prefix) {
  Strings found;
  for (const std::string& call : TheWorld().calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

// An object that gives no QARISpecObject reads as "(none)", so the notes built from names always
// have a text to show.
std::string NameOf(QARBaseUnknown* object) {
  QARISpecObject_var spec(object);
  return spec ? spec->GetName().ConvertToChar() : "(none)";
}

namespace {

// The World's maps are keyed by implementation object, because two interface pointers to one
// object can differ. Whoever fills functional, holders or shown has to use the same key, or the
// stubs will not find the entry.
QARBaseUnknown* Impl(QARBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// All stubs share this one list, so a test can check the order of calls across different services.
void Note(const std::string& call) { TheWorld().calls.push_back(call); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The test late types and their extensions
// ---------------------------------------------------------------------------------------------
const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kTestFeatureType, "ShapeFeature", "testFeature");
  // Declared after kTestFeatureType because it names that type as its parent.
  QARDeclareFeatureFamily(kLongFeatureType, kTestFeatureType, "longFeature");
  return true;
}();

// The preview of a test feature is its update: a failed update is a failed preview.
class TestPreviewFacade : public QARSpecFacade<QARIPrtPreviewVisu> {
  QAR_DECLARE_CLASS(TestPreviewFacade)
 public:
  // "Build" is recorded before the update runs, so an update that fails still leaves its trace.
  // The update runs inside Catch, whose result is the answer to the caller.
  QARError* BuildPreview() override {
    TheWorld().preview.push_back("Build");
    return QARXHContext::Catch([this] { Spec().Update(); });
  }
  HRESULT Show(QARFrmEditor*, QARPathElement*) override { return Record("Show"); }
  HRESULT Hide() override { return Record("Hide"); }
  HRESULT ResetPreview() override { return Record("Reset"); }

 private:
  // Shared by the three calls that only leave their name in the preview list; they go to preview
  // and not to calls, so CallsStartingWith does not see them.
  static HRESULT Record(const char* what) {
    TheWorld().preview.push_back(what);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(TestPreviewFacade, QARIPrtPreviewVisu, TypeOfClass_CodeExtension, kTestFeatureType, "VelmorTests")
const QARFacadeRegistration<TestPreviewFacade, QARIPrtPreviewVisu> previewRegistration;

// Adds nothing to QARExtInterrupt. It is attached to kLongFeatureType, which is what sets that
// type apart from its parent kTestFeatureType here.
class TestInterruptExtension : public QARExtInterrupt {
  QAR_DECLARE_CLASS(TestInterruptExtension)
};
QAR_IMPLEMENT_CLASS(TestInterruptExtension, QARExtInterrupt, TypeOfClass_CodeExtension, kLongFeatureType, "VelmorTests")
const QARFacadeRegistration<TestInterruptExtension, QARIInterrupt> interruptRegistration;

namespace {

// ---------------------------------------------------------------------------------------------
// The components of the test world
// ---------------------------------------------------------------------------------------------
class WorldFunctionalServices : public QARIPrtFunctionalServices {
 public:
  // A feature listed in functional is its own functional element. The caller receives a reference
  // it must release; for a feature that is not listed the output is null and the answer E_FAIL.
  HRESULT GetFunctionalElement(QARBaseUnknown* feature, QARBaseUnknown** element) override {
    *element = nullptr;
    if (!TheWorld().functional.count(Impl(feature))) return E_FAIL;
    *element = Impl(feature);
    (*element)->AddRef();
    return S_OK;
  }
  HRESULT CheckFunctionalElement(QARBaseUnknown* element) override {
    return TheWorld().functional.count(Impl(element)) ? S_OK : E_FAIL;
  }
  HRESULT DisplayContext(QARBaseUnknown* feature) override {
    // Noted before the flag is looked at, so the call is on record even when it raises.
    Note("DisplayContext:" + NameOf(feature));
    if (TheWorld().displayContextRaises) (new QARPrtInputError(0x20002, "PrtContextLost", "QARPrtErrorMsg"))->Throw();
    return S_OK;
  }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown* feature) override {
    Note("UpdateFunctional:" + NameOf(feature));
    return S_OK;
  }
};

class WorldRVQServices : public QARIPrtFunctionalRVQServices {
 public:
  HRESULT GetHolder(QARBaseUnknown* object, QARBaseUnknown** holder) override {
    // An object without an entry and one whose entry is null are answered alike: a null holder and
    // E_FAIL. A holder that is found gets a reference for the caller.
    auto it = TheWorld().holders.find(Impl(object));
    *holder = it == TheWorld().holders.end() ? nullptr : it->second;
    if (!*holder) return E_FAIL;
    (*holder)->AddRef();
    return S_OK;
  }
  HRESULT CheckUpgrade(QARBaseUnknown* feature, QARListValQARISpecObject_var& blocking, int& needed) override {
    Note("CheckUpgrade:" + NameOf(feature));
    // The caller's list is emptied first, so that it ends up with exactly the objects of
    // upgradeBlocking, in their order, whatever it held before.
    blocking.RemoveAll();
    for (QARBaseUnknown* object : TheWorld().upgradeBlocking) blocking.Append(QARISpecObject_var(object));
    needed = TheWorld().upgradeNeeded;
    return S_OK;
  }
  HRESULT Upgrade(QARBaseUnknown* feature) override {
    Note("Upgrade:" + NameOf(feature));
    // The note above is already written, so a test can tell an upgrade that was tried and failed
    // from one that was never asked for.
    if (TheWorld().upgradeRaises) (new QARPrtInputError(0x20003, "PrtUpgradeFailed", "QARPrtErrorMsg"))->Throw();
    return S_OK;
  }
};

class WorldAggregationServices : public QARIPrtAggregationServices {
 public:
  HRESULT EditionCancelled(QARBaseUnknown* feature) override {
    Note("EditionCancelled:" + NameOf(feature));
    return S_OK;
  }
};

class WorldParentsManager : public QARIPrtDisplayOnlyParentsManager {
 public:
  HRESULT Reset() override {
    Note("Parents.Reset");
    return S_OK;
  }
  HRESULT DisplayOnlyParents(QARBaseUnknown* feature, int option) override {
    Note("Parents.Display:" + NameOf(feature) + "," + std::to_string(option));
    // The failing answer comes after the note, so the request counts as made in both cases.
    return TheWorld().parentsDisplayFails ? E_FAIL : S_OK;
  }
};

class WorldShowServices : public QARIPrtFunctionalUIServices {
 public:
  HRESULT GetShowNoShow(QARISpecObject* feature, int& show) override {
    auto it = TheWorld().shown.find(Impl(feature));
    // A feature nobody has set reads as 1. find is used rather than operator[], which would add an
    // entry just by asking.
    show = it == TheWorld().shown.end() ? 1 : it->second;
    return S_OK;
  }
  HRESULT SetShowNoShow(QARISpecObject* feature, int& show) override {
    // Creates the entry or overwrites it, so after setting 0 GetShowNoShow answers 0 for that
    // feature until the World is reset.
    TheWorld().shown[Impl(feature)] = show;
    return S_OK;
  }
};

// Used both to register the component and to remove it in TearDown; the two names must stay the
// same.
constexpr const char* kShowServicesComponent = "QAREPrtFunctionalUIServices";

class WorldShapeUtilities : public QARIPrtUIShapeUtilities {
 public:
  HRESULT ManageFeatureInsertion(QARISpecObject* feature, int created, QARISpecObject* reference,
                                 int modified) override {
    Note("Insertion:" + NameOf(feature) + ",created=" + std::to_string(created) + ",reference=" + NameOf(reference) +
         ",modified=" + std::to_string(modified));
    return S_OK;
  }
  HRESULT SetShowNoShowForInputs(QARISpecObject* feature, unsigned char show, QARBaseUnknown* input) override {
    // to_string turns the unsigned char into a number, so the note reads "show=1"; appended
    // directly, it would be a raw character.
    Note("ShowInputs:" + NameOf(feature) + ",show=" + std::to_string(show) + ",input=" + NameOf(input));
    return S_OK;
  }
  // Replaces nothing and leaves no note.
  int ReplaceObject(QARBaseUnknown_var&, QARBaseUnknown_var&, int) override { return 0; }
};

// Gives each component a plain creation function whose address can be registered. The stubs have
// no data of their own, so it does not matter how many of them are made: their state is in the
// World.
template <class Component>
QARBaseUnknown* Make() {
  return new Component;
}

}  // namespace

void InstallWorldComponents() {
  (void)familiesDeclared;
  QARInstallService("QARIPrtFunctionalServices", &Make<WorldFunctionalServices>);
  QARInstallService("QARIPrtFunctionalRVQServices", &Make<WorldRVQServices>);
  QARInstallService("QARIPrtAggregationServices", &Make<WorldAggregationServices>);
  QARInstallService("QARIPrtDisplayOnlyParentsManager", &Make<WorldParentsManager>);
  QARReplaceShapeUtilitiesComponent(&Make<WorldShapeUtilities>);
  // Registered in the class dictionary and not as a service. TearDown removes this entry, so a
  // later test that needs it has to call InstallWorldComponents again.
  QARClassDictionary::Get().AddCreationByName(kShowServicesComponent, &Make<WorldShowServices>);
}

// ---------------------------------------------------------------------------------------------
// The test definition command
// ---------------------------------------------------------------------------------------------
TestDefinitionCommand::TestDefinitionCommand(QARSpecObject* feature, CommandOptions options)
    : QARPrtModifyCmd("TestDefinitionCommand", options.createFlag, QARCommandModeExclusive, options.activeObjectPath,
                      nullptr, options.header),
      feature_(feature),
      options_(std::move(options)) {
  // The base class and the initialisers have read options by now and its content has moved to
  // options_, so the body must use options_. Both kinds of panel may be asked for, or neither.
  if (options_.classicPanel)
    panel_ = new QARDlgDialog(this, "TestDefinitionPanel",
                              QARDlgWndBtnOK | QARDlgWndBtnApply | QARDlgWndBtnCancel | QARDlgWndBtnPreview);
  if (!options_.styleMasks.empty()) styleManager_ = new TestStyleManager(options_.styleMasks);
  if (options_.widgetPanel) {
    vidPanel_ = new QARVidFraDialog("TestDefinitionVidPanel", this);
    SetVidStatus(1);
  }
}

// The panels are not deleted here but asked to go later. Either pointer is null when its option
// was off.
TestDefinitionCommand::~TestDefinitionCommand() {
  if (panel_) panel_->RequestDelayedDestruction();
  if (vidPanel_) vidPanel_->RequestDelayedDestruction();
}

void TestDefinitionCommand::BuildGraph() {
  QARPrtModifyCmd::BuildGraph();
  QARDialogState* edit = GetInitialPanelState("Edit");
  // Without the option the graph ends with the "Edit" state and pickAgent_ stays unset, which is
  // why ActivateCommand tests it.
  if (!options_.pickAgent) return;
  pickAgent_ = new QARPathElementAgent("PickAgent");
  pickAgent_->SetFilter(Filter(&QARPrtModifyCmd::IsDirectionNotFeaturized));
  edit->AddDialogAgent(pickAgent_);
  pickAgent_->Release();  // the state holds it
}

bool TestDefinitionCommand::InitAction(void* data) {
  // Counted before the base class acts, so the count covers calls and not successes.
  ++initActions;
  return QARPrtModifyCmd::InitAction(data);
}

void TestDefinitionCommand::ActivateCommand() {
  // Read before the base activation, so the list holds the behavior the agent had on entry, one
  // value for each activation.
  if (pickAgent_) behaviorsDuringActivation.push_back(pickAgent_->GetBehavior());
  QARPrtModifyCmd::ActivateCommand();
}

// Only counts the request; the base class is not called.
HRESULT TestDefinitionCommand::SaveAsDefaultAction() {
  ++saveAsDefaults;
  return S_OK;
}

bool TestDefinitionCommand::ApplyAction(void* data) {
  // The base answer is stored and then passed on unchanged, so applyAnswers shows what the caller
  // got, one entry for each call.
  applyAnswers.push_back(QARPrtModifyCmd::ApplyAction(data));
  return applyAnswers.back();
}

QARStatusChangeRC TestDefinitionCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  const QARStatusChangeRC rc = QARPrtModifyCmd::Cancel(cmd, notification);
  // The hook runs once the base class has finished cancelling, and can look at the command in that
  // state. The answer is kept in a local beforehand, so the hook cannot change it.
  if (options_.afterCancel) options_.afterCancel(*this);
  return rc;
}

// Does what typing a length in a panel would lead to. The attribute is set first, so that the
// preview reset and the dimension update come after the new value is in place.
void TestDefinitionCommand::TypeLength(double length) {
  QARSpecObject::From(feature_.get())->SetAttribute("Length", length);
  ResetPreviewVisu();
  UpdateDim();
}

// ---------------------------------------------------------------------------------------------
// The style manager
// ---------------------------------------------------------------------------------------------
int TestStyleManager::destroyed = 0;

// The base class is initialised before defaults_, so size() is read while defaults still holds its
// values; after the move it could no longer be relied on.
TestStyleManager::TestStyleManager(std::vector<int> defaults)
    : QARPrtStyleManager(static_cast<int>(defaults.size())), defaults_(std::move(defaults)) {
  ResetStyles();
}

TestStyleManager::~TestStyleManager() { ++destroyed; }

// ---------------------------------------------------------------------------------------------
// The launcher
// ---------------------------------------------------------------------------------------------
TestLauncher::TestLauncher(TestDefinitionCommand* definition)
    : QARStateCommand("TestLauncher"), definition_(definition) {
  AddAnalyseNotificationCB(nullptr, "QARPrtCtxFtrInEditionNotification", &TestLauncher::CountInEdition, nullptr);
}

// Gives back the launcher's reference on the definition, which must therefore not be null.
TestLauncher::~TestLauncher() { definition_->Release(); }

// The definition command is itself the agent of the only state. A cancelled definition leads to
// the cancel state; one whose output is set ends the launcher.
void TestLauncher::BuildGraph() {
  QARDialogState* modif = GetInitialState("Modif");
  modif->AddDialogAgent(definition_);
  AddTransition(modif, GetCancelState(), Condition(&TestLauncher::EndedByCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

bool TestLauncher::EndedByCancel(void*) {
  // The cast gives null for any other kind of notification, or for none, and the condition is then
  // false.
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  return end && end->GetType() == QARAgentEndCancelled;
}

// ---------------------------------------------------------------------------------------------
// The fixture
// ---------------------------------------------------------------------------------------------
void DefinitionCommandTest::SetUp() {
  QARSessionTest::SetUp();
  // Reset before the part and the feature are built, so whatever is noted while building them
  // stays on record for this test.
  TheWorld() = World{};
  box = QARBuildBoxPart();
  editor = QARFrmEditor::OpenEditor(box.part);
  feature = QARAddTestFeature(box.body, kTestFeatureType, "Test.1");
}

void DefinitionCommandTest::TearDown() {
  // The session is closed while the show component and the World's settings are still in place, so
  // calls made during closing find them. The World is emptied last, which also drops what closing
  // noted.
  QARSessionTest::TearDown();
  QARClassDictionary::Get().RemoveCreationByName(kShowServicesComponent);
  TheWorld() = World{};
}

TestDefinitionCommand* DefinitionCommandTest::Start(QARSpecObject* onFeature, CommandOptions options) {
  auto* command = new TestDefinitionCommand(onFeature, std::move(options));
  QARCommandSelector::Get().StartCommand(command);
  return command;
}

// Returns the inner definition, since that is what tests act on; the command given to the selector
// is the launcher, kept in the fixture's field.
TestDefinitionCommand* DefinitionCommandTest::StartInLauncher(QARSpecObject* onFeature, CommandOptions options) {
  auto* command = new TestDefinitionCommand(onFeature, std::move(options));
  launcher = new TestLauncher(command);
  QARCommandSelector::Get().StartCommand(launcher);
  return command;
}

bool DefinitionCommandTest::IsRunning(const QARCommand* command) {
  if (QARCommandSelector::Get().IsRunning(command)) return true;
  // A definition run by a launcher may not be known to the selector itself, so the chain of
  // fathers is followed from the innermost command outwards.
  for (QARCommand* c = QARCommandSelector::Get().GetInnermostCommand(); c; c = c->GetFather())
    if (c == command) return true;
  return false;
}

std::string DefinitionCommandTest::CurrentFeatureName() const { return NameOf(Part()->GetCurrentFeature().get()); }

int DefinitionCommandTest::UpdatesOf(QARSpecObject* object) const { return QARMfUpdateControl::GetUpdateCount(object); }

}  // namespace spinetest
