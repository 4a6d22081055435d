// The dress-up definition command base as fillet, chamfer and draft commands use it: the context
// read from the command's context string and the trim-mode agent, the resource chain, the
// fillet's trim support with its journal line, the temporary elements and representations of the
// ISO (also on Cancel in a launcher), the clean-up of unresolved limiting elements and the question
// before a functional dress-up propagates to the shell, the show state at OK, the functional
// modifier's reference on Cancel, and the local inverse of a stacked command.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/features/fillet.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/shapeutilities.h"
#include "qar/shellpropagation.h"
#include "qar/visualization.h"
#include "qar/zvninverse.h"
#include "testkit/DefinitionCommandFixture.h"
#include "testkit/FunctionalElementStub.h"
#include "testkit/ProductContextStub.h"

namespace spinetest {
namespace {

// A dress-up command on a feature, with a classic panel, as the fillet commands build theirs.
class DressupCommand : public QARPrtModifyDressupFeatureCmd {
 public:
  // The context pointer goes straight to the base and may be null: Make passes nullptr when a test
  // gives no context, and the command then reports context code 0.
  DressupCommand(QARSpecObject* feature, const QARString* context)
      : QARPrtModifyDressupFeatureCmd("DressupCommand", 0, context), feature_(feature) {
    panel_ = new QARDlgDialog(this, "DressupPanel", QARDlgWndBtnOK | QARDlgWndBtnCancel);
  }
  ~DressupCommand() override { panel_->RequestDelayedDestruction(); }

  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  // The base builds its graph first, then the panel state is added. The null sender in the
  // registration means that a notification of that class is taken from whichever command sends it,
  // which SendStacked relies on, as its sender is a local command unknown here. The registration
  // is made while the graph is built, so the stack tests need a started command from
  // StartInLauncher and not one from Make.
  void BuildGraph() override {
    QARPrtModifyDressupFeatureCmd::BuildGraph();
    GetInitialPanelState("Edit");
    AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(),
                             &DressupCommand::ManageStackedInverseFeature, nullptr);
  }
  void UpdateSupportPanel() override { ++supportPanelUpdates; }
  // Writes the two start values of the base directly, so that ApplyShowState can be tried on a
  // command that was not started. They must be set before that call, which compares the present
  // situation with them.
  void SetInitialState(int shown, int fnvAnswer) {
    initialShowValue_ = shown;
    initialFNVAnswer_ = fnvAnswer;
  }
  int supportPanelUpdates = 0;

  QARDialogAgent* TrimModeAgent() const { return trimModeAgent_; }
  // What a derived command does while it runs: elements and representations shown in the ISO.
  void ShowTemporaryElement(QARBaseUnknown* element) {
    // Both entries are needed: the ISO holds the element for display, and temporaryElements_ is
    // the list RemoveElementsFromISO goes by. An element put in the ISO alone stays there, as
    // Other.1 does in the ISO test.
    GetISO()->AddElement(element);
    temporaryElements_.Append(QARBaseUnknown_var(element));
  }
  void ShowRepresentations() {
    // The representations go into two members of the base and not into temporaryElements_.
    // Cancelling or destroying the command must take them out of the ISO without a call to
    // RemoveElementsFromISO by the test.
    firstRep_ = new QARModelForRep3D;
    secondRep_ = new QARModelForRep3D;
    GetISO()->AddElement(firstRep_);
    GetISO()->AddElement(secondRep_);
  }
  QARModelForRep3D* FirstRep() const { return firstRep_; }

 private:
  QARISpecObject_var feature_;
  QARDlgDialog* panel_ = nullptr;
};

// Runs a dress-up command as the agent of its one state, as the creation and edit launchers do;
// it is cancelled when the command was.
class DressupLauncher : public QARStateCommand {
 public:
  // Takes over the creation reference of the definition command and gives it back in the
  // destructor. The same command must therefore not also be held through Adopt, as Make does with
  // its commands, or it would be released twice.
  explicit DressupLauncher(DressupCommand* definition) : QARStateCommand("DressupLauncher"), definition_(definition) {
    AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(), &DressupLauncher::Count, nullptr);
  }
  void Count(QARCommand*, QARNotification*, void*) { ++stackNotifications; }
  int stackNotifications = 0;
  ~DressupLauncher() override { definition_->Release(); }
  void BuildGraph() override {
    QARDialogState* modif = GetInitialState("Modif");
    // The definition command is the agent of this state. One transition leads to the cancel state
    // when the agent ended by cancel; the other has a null target, which ends the launcher
    // normally once the agent's output is set.
    modif->AddDialogAgent(definition_);
    AddTransition(modif, GetCancelState(), Condition(&DressupLauncher::EndedByCancel));
    AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
  }
  bool EndedByCancel(void*) {
    // The last notification can be of another class; dynamic_cast then gives null and the
    // condition is false. The null test must stay in front of GetType for that reason.
    auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
    return end && end->GetType() == QARAgentEndCancelled;
  }

 private:
  DressupCommand* definition_;
};

class DressupTest : public DefinitionCommandTest {
 protected:
  // A command that is not started, as the tests of single services use it; released by TearDown.
  DressupCommand* Make(const char* context) {
    // The optional keeps a given context alive while the constructor runs, and it keeps a missing
    // context apart from an empty string. The pointer ends with Make, so the command can use it
    // during construction only.
    std::optional<QARString> name;
    if (context) name = QARString(context);
    // Adopt takes the creation reference without adding one, and the assignment drops the command
    // of an earlier Make. A pointer returned by a previous call must not be used after the next;
    // the shell test, which calls Make in a loop, takes a fresh pointer in each round.
    command_ = QARHandle<DressupCommand>::Adopt(new DressupCommand(feature, name ? &*name : nullptr));
    return command_.get();
  }
  // Started as the agent of a launcher's state, as the launchers run definition commands.
  DressupCommand* StartInLauncher(QARSpecObject* onFeature, const char* context) {
    const QARString name(context);
    // command_ is left untouched, since the launcher releases this command. The returned raw
    // pointer is good while the launcher runs; after PushCancelButton the tests look at the ISO,
    // the records or IsRunning and do not call into the command.
    auto* command = new DressupCommand(onFeature, &name);
    dressupLauncher = new DressupLauncher(command);
    QARCommandSelector::Get().StartCommand(dressupLauncher);
    return command;
  }
  DressupLauncher* dressupLauncher = nullptr;
  void TearDown() override {
    command_ = nullptr;
    DefinitionCommandTest::TearDown();
  }

  QARHandle<DressupCommand> command_;
};

// ---------------------------------------------------------------------------------------------
// Context, agent, meta-class and resources
// ---------------------------------------------------------------------------------------------
struct ContextCase {
  const char* context;
  int code;
  bool trimModeAgent;
};

class DressupContextTest : public DressupTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(DressupContextTest, TheContextStringGivesTheCodeAndOnlyTheShapeContextHasATrimModeAgent) {
  DressupCommand* command = Make(GetParam().context);
  EXPECT_EQ(command->GetContextType(), GetParam().code);
  ASSERT_EQ(command->TrimModeAgent() != nullptr, GetParam().trimModeAgent);
  if (command->TrimModeAgent()) {
    EXPECT_STREQ(command->TrimModeAgent()->GetName(), "TrimMode");
  }
}

// The pairs show how the string is matched. Case counts: "SHAPE" gives 1 but "shape" falls back to
// 0. The CHORDAL ending keeps the code for PART, SHAPE and Functional, yet "VolumeCHORDAL" gives 0
// while "Volume" gives 4, so the ending cannot simply be cut off before comparing. Code 1 alone
// comes with the trim-mode agent.
INSTANTIATE_TEST_SUITE_P(Strings, DressupContextTest,
                         ::testing::Values(ContextCase{"PART", 0, false}, ContextCase{"PARTCHORDAL", 0, false},
                                           ContextCase{"SHAPE", 1, true}, ContextCase{"SHAPECHORDAL", 1, true},
                                           ContextCase{"Functional", 5, false},
                                           ContextCase{"FunctionalCHORDAL", 5, false}, ContextCase{"Volume", 4, false},
                                           ContextCase{"shape", 0, false}, ContextCase{"VolumeCHORDAL", 0, false},
                                           ContextCase{nullptr, 0, false}),
                         [](const auto& info) {
                           // The null context has to be caught here, since building a std::string
                           // from a null pointer is undefined.
                           return info.param.context ? std::string(info.param.context) : std::string("None");
                         });

TEST_F(DressupTest, ResourcesAreReadFromItsOwnFileThenTheDefinitionCommandsThenTheHostPanelCommands) {
  DressupCommand* command = Make("PART");
  EXPECT_STREQ(command->GetResourceFilename(0), "QARPrtModifyDressupFeatureCmd");
  EXPECT_STREQ(command->GetResourceFilename(1), "QARPrtModifyCmd");
  // From index 2 on, the request goes to the host's panel command with the index lowered by two: 2
  // asks for its file 0, and 3 for its file 1. The explicit qualification skips the overrides
  // below it, so the expected names come from the ancestor itself.
  EXPECT_STREQ(command->GetResourceFilename(2), command->QARPrtPanelCmd::GetResourceFilename(0));
  EXPECT_STREQ(command->GetResourceFilename(3), command->QARPrtPanelCmd::GetResourceFilename(1));
  EXPECT_TRUE(command->IsAKindOf("QARPrtModifyCmd"));
  EXPECT_STREQ(QARPrtModifyDressupFeatureCmd::MetaObject()->GetName(), "QARPrtModifyDressupFeatureCmd");
}

// ---------------------------------------------------------------------------------------------
// Trim support
// ---------------------------------------------------------------------------------------------
TEST_F(DressupTest, TrimSupportIsSetAndJournaledInThePartContextWithoutAnAgent) {
  QARSpecObject* fillet = QARAddTestFeature(box.body, "Fillet", "EdgeFillet.1");
  DressupCommand* command = Make("PART");
  QARMacroJournal::StartRecording();
  // Two opposite values are set so that each call must leave its own journal line, the 0 as well
  // as the 1, while the feature keeps just the last one. No trim-mode agent exists in this
  // context, so SetFilletTrimSupport has to work with a null agent.
  command->SetFilletTrimSupport(QARISpecObject_var(fillet), 1);
  command->SetFilletTrimSupport(QARISpecObject_var(fillet), 0);
  QARMacroJournal::StopRecording();

  EXPECT_EQ(QARIFillet_var(fillet)->GetTrimSupport(), 0);
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{"fillet1.put_FilletTrimSupport 1", "fillet1.put_FilletTrimSupport 0"}));
}

TEST_F(DressupTest, TrimSupportReArmsTheTrimModeAgentAndWritesNothingWhenTheJournalIsOff) {
  QARSpecObject* fillet = QARAddTestFeature(box.body, "Fillet", "EdgeFillet.1");
  DressupCommand* command = Make("SHAPE");
  // Gives the agent an output first; without it IsOutputSet could be 0 from the start and the
  // check below would prove nothing about re-arming.
  command->TrimModeAgent()->SetValuation();
  command->SetFilletTrimSupport(QARISpecObject_var(fillet), 1);

  EXPECT_EQ(command->TrimModeAgent()->IsOutputSet(), 0);
  EXPECT_EQ(QARIFillet_var(fillet)->GetTrimSupport(), 1);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// The ISO
// ---------------------------------------------------------------------------------------------
TEST_F(DressupTest, TemporaryElementsLeaveTheISOOnceAndOtherElementsStay) {
  DressupCommand* command = Make("PART");
  QARISO* iso = command->GetISO();
  QARSpecObject* other = QARAddTestFeature(box.body, kTestFeatureType, "Other.1");
  iso->AddElement(other);
  EXPECT_EQ(command->RemoveElementsFromISO(), 0);
  EXPECT_EQ(iso->GetSize(), 1);

  command->ShowTemporaryElement(feature);
  command->ShowTemporaryElement(box.pad);
  // The result is a flag and not a count: two elements leave and 1 comes back. The second call
  // below gives 0, which shows that the list of temporary elements was emptied along with the ISO
  // entries.
  EXPECT_EQ(command->RemoveElementsFromISO(), 1);
  EXPECT_FALSE(iso->IsPresent(feature));
  EXPECT_FALSE(iso->IsPresent(box.pad));
  EXPECT_TRUE(iso->IsPresent(other));
  EXPECT_EQ(command->RemoveElementsFromISO(), 0);
  iso->Empty();
}

TEST_F(DressupTest, CancelInALauncherTakesTheRepresentationsOutOfTheISO) {
  DressupCommand* command = StartInLauncher(feature, "PART");
  command->ShowRepresentations();
  QARISO* iso = command->GetISO();
  ASSERT_EQ(iso->GetSize(), 2);

  command->PushCancelButton();
  EXPECT_EQ(iso->GetSize(), 0);
  EXPECT_FALSE(IsRunning(command));
}

TEST_F(DressupTest, ADestroyedCommandLeavesNoRepresentationBehind) {
  DressupCommand* command = Make("PART");
  command->ShowRepresentations();
  QARISO* iso = command->GetISO();
  // Dropping the handle destroys the command with no cancel before it, so this covers the clean-up
  // on destruction alone. The ISO is still read afterwards, which is why its pointer was taken
  // while the command existed.
  command_ = nullptr;
  EXPECT_EQ(iso->GetSize(), 0);
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
struct LimitCase {
  const char* name;
  std::vector<bool> resolves;  // the fillet's limiting elements, in order
  int resolvedCount;           // how many the last update resolved
  int removed;
  std::vector<bool> kept;
};

class DressupLimitTest : public DressupTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DressupLimitTest, UnresolvedLimitingElementsAreRemoved) {
  QARSpecObject* fillet = QARAddTestFeature(box.body, "Fillet", "EdgeFillet.1");
  QARListValQARBaseUnknown_var limits;
  QARListValQARBaseUnknown_var resolved;
  for (bool resolves : GetParam().resolves) {
    auto limit = QARBaseUnknown_var::Adopt(QARSpecObject::Create("LimitingElement", "Limit"));
    if (resolves) QARIPrtLimitingElement_var(limit.get())->SetElement(QARISpecObject_var(box.pad));
    limits.Append(limit);
  }
  // These lists count from 1. The resolved list takes the first resolvedCount limits, whether or
  // not they refer to an element: for {false, true} with 2 it holds both, although the first
  // refers to nothing.
  for (int i = 1; i <= GetParam().resolvedCount; ++i) resolved.Append(limits[i]);
  QARIFillet_var access(fillet);
  access->SetLimitingElements(limits);
  access->SetResolvedLimitingElements(resolved);

  EXPECT_EQ(Make("PART")->RemoveUnresolvedLimitingElements(QARISpecObject_var(fillet)), GetParam().removed);
  std::vector<bool> kept;
  QARListValQARBaseUnknown_var left = access->GetLimitingElements();
  for (int i = 1; i <= left.Size(); ++i)
    kept.push_back(QARIPrtLimitingElement_var(left[i].get())->GetElement() != nullptr);
  EXPECT_EQ(kept, GetParam().kept);
}

// With fewer resolved elements than limits, the limits that refer to nothing are removed: from
// {true, false, true, false} with 2 resolved, the second and fourth go and {true, true} stays.
// When the counts agree nothing is removed, even from {false, true}, where the first refers to
// nothing. {false, false, true} puts two removals side by side, which catches a forward loop that
// skips the element moving up into a freed place.
INSTANTIATE_TEST_SUITE_P(Fillets, DressupLimitTest,
                         ::testing::Values(LimitCase{"AdjacentUnresolved", {false, false, true}, 1, 2, {true}},
                                           LimitCase{
                                               "UnresolvedBetween", {true, false, true, false}, 2, 2, {true, true}},
                                           LimitCase{"AllUnresolved", {false, false}, 0, 2, {}},
                                           LimitCase{"AllResolvedByTheUpdate", {false, true}, 2, 0, {false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressupTest, AFeatureThatIsNoFilletHasNoLimitingElementToRemove) {
  EXPECT_EQ(Make("PART")->RemoveUnresolvedLimitingElements(QARISpecObject_var(feature)), 0);
}

// ---------------------------------------------------------------------------------------------
// Shell propagation
// ---------------------------------------------------------------------------------------------
// The functional services of the product context, answering whether an element propagates to the
// shell: the elements of this set do.
std::set<QARBaseUnknown*>& PropagatingElements() {
  // The set holds raw pointers into the model of the running test, so it is filled in SetUp and
  // emptied before the base fixture's TearDown. Being reached through a function, it is open to a
  // service made by a factory that captures nothing.
  static std::set<QARBaseUnknown*> elements;
  return elements;
}

class PropagationServices : public ProductContextStubOf<QARIPrtFunctionalShellPropagation> {
 public:
  HRESULT IsPropagatedToShell(QARBaseUnknown* element) override {
    return PropagatingElements().count(element) ? S_OK : E_FAIL;
  }
};

class DressupShellTest : public DressupTest {
 protected:
  void SetUp() override {
    DressupTest::SetUp();
    PropagatingElements() = {box.pad};
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new PropagationServices; });
  }
  void TearDown() override {
    PropagatingElements().clear();
    DressupTest::TearDown();
  }
};

TEST_F(DressupShellTest, APropagationGoesOnOnlyWhenTheUserAnswersYes) {
  struct Case {
    const char* what;
    int answer;  // queued answer; 0: the window cannot be made
    HRESULT expected;
  };
  // A window that cannot be made counts as a refusal: nobody agreed, so the propagation must not
  // go on. An answer is queued before the call because ConfirmShellPropagation both asks and reads
  // it before it returns.
  for (const Case& c : {Case{"Yes", QARDlgYesAnswer, S_OK}, Case{"No", QARDlgNoAnswer, E_FAIL},
                        Case{"a window nobody saw", 0, E_FAIL}}) {
    SCOPED_TRACE(c.what);
    DressupCommand* command = Make("Functional");
    if (c.answer)
      QARDlgQueueModalAnswer(c.answer);
    else
      QARDlgFailNextWindowCreation();
    EXPECT_EQ(command->ConfirmShellPropagation(box.pad), c.expected);
  }
  ASSERT_EQ(Modals().size(), 2u);
  EXPECT_EQ(Modals()[0].name, "Implicit cliff edge");
  EXPECT_EQ(Modals()[0].message.str(),
            QARMsgCatalog::BuildMessage("QARPrtModifyDressupFeatureCmd", "PropagateShell", nullptr, 0, "").str());
  EXPECT_EQ(Modals()[0].message.str().find('['), std::string::npos);
}

TEST_F(DressupShellTest, NoQuestionIsAskedOutsideTheFunctionalContextOrWithoutPropagation) {
  // The pad propagates, so what keeps the question away here is the context alone. The next line
  // keeps the functional context and changes the element. Removing the services afterwards gives
  // E_FAIL and not S_OK: in the functional context, a propagation that cannot be looked up stops
  // the operation.
  EXPECT_EQ(Make("PART")->ConfirmShellPropagation(box.pad), S_OK);
  EXPECT_EQ(Make("Functional")->ConfirmShellPropagation(feature), S_OK);
  QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
  EXPECT_EQ(Make("Functional")->ConfirmShellPropagation(box.pad), E_FAIL);
  EXPECT_TRUE(Modals().empty());
}

// ---------------------------------------------------------------------------------------------
// Functional design: show state, the modifier's reference
// ---------------------------------------------------------------------------------------------
struct FunctionalRecords {
  std::map<QARBaseUnknown*, int> fnv;  // the "FNV" counter of a feature; absent: not found
  std::vector<QARBaseUnknown*> takenBack;
};
FunctionalRecords& Records() {
  static FunctionalRecords records;
  return records;
}

class DressupServices : public FunctionalElementStub<QARIPrtFunctionalDressupServices> {
 public:
  HRESULT GetIntegerValue(QARBaseUnknown* feature, const char* key, int& value) override {
    auto it = Records().fnv.find(feature->GetImpl());
    // Another key fails just as a feature without a counter does, and value is then left as the
    // caller had it. The iterator is read after this test and not before, since it may be the end.
    if (std::string(key) != "FNV" || it == Records().fnv.end()) return E_FAIL;
    value = it->second;
    return S_OK;
  }
  HRESULT TakeBackElement(QARBaseUnknown* element) override {
    Records().takenBack.push_back(element->GetImpl());
    return S_OK;
  }
};

class DressupFunctionalTest : public DressupTest {
 protected:
  void SetUp() override {
    DressupTest::SetUp();
    Records() = {};
    QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new DressupServices; });
    modifier = QARAddTestFeature(box.body, "FunctionalModifier", "Modifier.1");
    // The fillet is made under the modifier and not under the body. The tests hand the command the
    // fillet alone and still expect the modifier's reference to change, so this nesting must be
    // kept.
    fillet = QARAddTestFeature(modifier, "Fillet", "EdgeFillet.1");
    QARIPrtFunctionalModifier_var(modifier)->SetReference(QARISpecObject_var(box.pad));
  }
  void TearDown() override {
    Records() = {};
    DressupTest::TearDown();
  }
  QARShowAttr ShowOf(QARSpecObject* object) {
    QARShowAttr show = QARShow;
    QARIGraphicProperties_var(object)->GetShowAttr(show);
    return show;
  }
  QARISpecObject_var ModifierReference() { return QARIPrtFunctionalModifier_var(modifier)->GetReference(); }

  QARSpecObject* modifier = nullptr;
  QARSpecObject* fillet = nullptr;
};

struct ShowCase {
  const char* name;
  int initialShown;  // shown at the start, or being created
  int initialFNV;
  std::optional<int> fnvCounter;  // absent: the services find no "FNV" value
  QARShowAttr before;
  QARShowAttr after;
};

class DressupShowTest : public DressupFunctionalTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DressupShowTest, TheShowStateAtOKIsTheOneTheCommandStartedWith) {
  const ShowCase& c = GetParam();
  if (c.fnvCounter) Records().fnv[fillet] = *c.fnvCounter;
  QARIGraphicProperties_var(fillet)->SetShowAttr(c.before);
  const size_t notified = QARGetMMNotifierRecords().size();
  DressupCommand* command = Make("Functional");
  command->SetInitialState(c.initialShown, c.initialFNV);

  command->ApplyShowState(QARISpecObject_var(fillet));

  EXPECT_EQ(ShowOf(fillet), c.after);
  const auto& records = QARGetMMNotifierRecords();
  if (c.before == c.after) {
    EXPECT_EQ(records.size(), notified);
  } else {
    ASSERT_EQ(records.size(), notified + 1);
    EXPECT_EQ(records.back().object, "EdgeFillet.1");
    EXPECT_EQ(records.back().shown, c.after == QARShow ? 1 : 0);
  }
}

// A counter of 2 makes the current answer 1, a counter of 1 makes it 0. With a start answer of 0,
// the counter 2 is a change and the fillet is hidden although it was shown at the start; with a
// start answer of 1, the same counter changes nothing and the start state wins. Without a counter
// the start state decides here.
INSTANTIATE_TEST_SUITE_P(
    Fillets, DressupShowTest,
    ::testing::Values(ShowCase{"HiddenAtStartIsHiddenAgain", 0, 0, std::nullopt, QARShow, QARNoShow},
                      ShowCase{"ShownAtStartIsShownAgain", 1, 0, std::nullopt, QARNoShow, QARShow},
                      ShowCase{"AlreadyRightIsLeftAlone", 0, 0, std::nullopt, QARNoShow, QARNoShow},
                      ShowCase{"ChangedFNVAnswerHidesIt", 1, 0, 2, QARShow, QARNoShow},
                      ShowCase{"SameFNVAnswerKeepsItShown", 1, 1, 2, QARNoShow, QARShow},
                      ShowCase{"CountedOnceKeepsItShown", 1, 0, 1, QARNoShow, QARShow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressupFunctionalTest, WithoutFunctionalServicesTheShowStateIsLeftAlone) {
  QARInstallService("QARIPrtFunctionalServices", nullptr);
  DressupCommand* command = Make("Functional");
  command->SetInitialState(1, 0);
  command->ApplyShowState(QARISpecObject_var(fillet));
  EXPECT_EQ(ShowOf(fillet), QARShow);
}

struct ResetCase {
  const char* context;
  int flag;
  bool referenceCleared;
  bool bodyCleared;
};

class DressupResetTest : public DressupFunctionalTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(DressupResetTest, TheSupportsThatAreClearedDependOnTheContext) {
  QARIShapeFeatureBodyPro_var(fillet)->SetBodyReference(QARISpecObject_var(box.pad));
  DressupCommand* command = StartInLauncher(fillet, GetParam().context);
  command->ResetFeatureSupport(QARISpecObject_var(fillet), GetParam().flag);
  EXPECT_EQ(ModifierReference() == nullptr, GetParam().referenceCleared);
  EXPECT_EQ(QARIShapeFeatureBodyPro_var(fillet)->GetBodyReference() == nullptr, GetParam().bodyCleared);
  QARCommandSelector::Get().CancelInnermostCommand();
}

// In the functional context the body reference is cleared with either flag, and the modifier's
// reference with flag 1 alone. PART clears neither; SHAPE and Volume clear the body reference and
// leave the modifier, even with flag 1.
INSTANTIATE_TEST_SUITE_P(Contexts, DressupResetTest,
                         ::testing::Values(ResetCase{"Functional", 1, true, true},
                                           ResetCase{"Functional", 0, false, true}, ResetCase{"PART", 1, false, false},
                                           ResetCase{"SHAPE", 1, false, true}, ResetCase{"Volume", 1, false, true}),
                         [](const auto& info) {
                           return std::string(info.param.context) + "Flag" + std::to_string(info.param.flag);
                         });

TEST_F(DressupFunctionalTest, TheCancelButtonGivesTheModifiersReferenceBackOnceAndClearsIt) {
  DressupCommand* command = StartInLauncher(fillet, "Functional");
  command->PushCancelButton();
  EXPECT_EQ(Records().takenBack, std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ModifierReference(), nullptr);
}

TEST_F(DressupFunctionalTest, OutsideTheFunctionalContextCancelLeavesTheModifierAlone) {
  DressupCommand* command = StartInLauncher(fillet, "PART");
  command->PushCancelButton();
  EXPECT_TRUE(Records().takenBack.empty());
  EXPECT_NE(ModifierReference(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// A stacked inverse operation
// ---------------------------------------------------------------------------------------------
std::vector<std::string>& Replacements() {
  static std::vector<std::string> replacements;
  return replacements;
}

class RecordingShapeUtilities : public QARIPrtUIShapeUtilities {
 public:
  HRESULT ManageFeatureInsertion(QARISpecObject*, int, QARISpecObject*, int) override { return S_OK; }
  HRESULT SetShowNoShowForInputs(QARISpecObject*, unsigned char, QARBaseUnknown*) override { return S_OK; }
  int ReplaceObject(QARBaseUnknown_var& replaced, QARBaseUnknown_var& by, int reserved) override {
    // The record reads "replaced->by,reserved". For the local inverse it is "Inverse.1->Pad.1,0":
    // the inverse is the object replaced, and the element set on it takes its place.
    Replacements().push_back(NameOf(replaced.get()) + "->" + NameOf(by.get()) + "," + std::to_string(reserved));
    return 0;
  }
};

class DressupStackTest : public DressupTest {
 protected:
  void SetUp() override {
    DressupTest::SetUp();
    Replacements().clear();
    QARReplaceShapeUtilitiesComponent([]() -> QARBaseUnknown* { return new RecordingShapeUtilities; });
  }
  void TearDown() override {
    Replacements().clear();
    DressupTest::TearDown();
  }
  // What the command stack sends when a stacked command made stacked.
  void SendStacked(DressupCommand* command, QARSpecObject* stacked) {
    // The sender exists during this call only, so the notification must be handled before
    // SendNotification returns. The tests count on this too, as they read the results straight
    // afterwards.
    QARCommand stack(nullptr, "CommandStack");
    auto info =
        QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(1, QARISpecObject_var(stacked), "Inverse"));
    stack.SendNotification(command, new QARGuiCommandStackNotification(info.get()));
  }
};

TEST_F(DressupStackTest, AStackedLocalInverseBecomesAChildOfTheFeatureAndTheFatherHearsOfIt) {
  DressupCommand* command = StartInLauncher(feature, "SHAPE");
  QARSpecObject* inverse = QARAddTestFeature(box.body, "ZVNInverseLocal", "Inverse.1");
  QARIZVNInverseLocal_var(inverse)->SetElement(QARISpecObject_var(box.pad));

  SendStacked(command, inverse);

  EXPECT_EQ(Replacements(), Strings{"Inverse.1->Pad.1,0"});
  // The inverse was made under the body, so finding it at position 1 shows that the command moved
  // it under its own feature.
  EXPECT_EQ(QARIDescendants_var(feature)->GetPosition(inverse), 1);
  EXPECT_EQ(command->supportPanelUpdates, 1);
  EXPECT_EQ(dressupLauncher->stackNotifications, 1);
  QARCommandSelector::Get().CancelInnermostCommand();
}

TEST_F(DressupStackTest, AnyOtherStackedFeatureOnlyGoesOnToTheFather) {
  DressupCommand* command = StartInLauncher(feature, "SHAPE");
  QARSpecObject* inverseWithoutElement = QARAddTestFeature(box.body, "ZVNInverseLocal", "Inverse.1");
  // Two notifications that the handler must pass by: a pad, which is no local inverse, and a local
  // inverse on which no element was set. Both still reach the launcher, hence its count of 2.
  SendStacked(command, box.pad);
  SendStacked(command, inverseWithoutElement);

  EXPECT_TRUE(Replacements().empty());
  EXPECT_EQ(QARIDescendants_var(feature)->GetNumberOfChildren(), 0);
  EXPECT_EQ(command->supportPanelUpdates, 0);
  EXPECT_EQ(dressupLauncher->stackNotifications, 2);
  QARCommandSelector::Get().CancelInnermostCommand();
}

}  // namespace
}  // namespace spinetest
