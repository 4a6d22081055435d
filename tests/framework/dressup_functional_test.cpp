// The functional fillet operations of the dress-up command base, driven as a fillet command does:
// the input checks of a functional fillet (each refusal reaches the command's error panel with
// its key, the modifier's reference restored) and the resolution of a picked element into the
// support the functional modifier refers to, against scripted functional services.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "testkit/DefinitionCommandFixture.h"
#include "testkit/FunctionalElementStub.h"

namespace spinetest {
namespace {

// What the scripted services answer (S_OK unless a test says otherwise) and what they were asked,
// each call with the modifier's reference at the time it came.
struct FilletScript {
  // Keyed by the name a service passes to Record, such as "Edge" or "Resolve"; a call that has no
  // entry is answered with S_OK.
  std::map<std::string, HRESULT> answers;
  int resolvedCount = 1;
  int ambiguous = 0;
  bool giveElement = false;
  // Must be set before a recording service is called, since Record reads the modifier's reference
  // for every entry. ComputeIntermediateElement likewise needs intermediate, to which it adds a
  // reference.
  QARSpecObject* modifier = nullptr;
  QARBaseUnknown* intermediate = nullptr;
  QARSpecObject* support = nullptr;
  // Keyed by GetImpl, so an object gets the same short name through whichever interface it comes.
  // Null reads "none" and an object not entered here reads "?", which makes an unexpected argument
  // stand out in a call list.
  std::map<QARBaseUnknown*, std::string> names;
  std::vector<std::string> calls;

  HRESULT Answer(const std::string& call) const {
    auto it = answers.find(call);
    return it == answers.end() ? S_OK : it->second;
  }
  std::string Name(QARBaseUnknown* object) const {
    if (!object) return "none";
    auto it = names.find(object->GetImpl());
    return it == names.end() ? "?" : it->second;
  }
  HRESULT Record(const std::string& call, std::vector<QARBaseUnknown*> arguments) {
    // The entry has the form "Inputs(F,E,none) ref=none". The reference is read at the moment of
    // the call, so the list shows when the command takes the reference off and puts it back, and
    // not just the end result. The entry is stored before the answer is given, so refused calls
    // appear too.
    std::string entry = call + "(";
    for (size_t i = 0; i < arguments.size(); ++i) entry += (i ? "," : "") + Name(arguments[i]);
    entry += ") ref=" + Name(QARIPrtFunctionalModifier_var(modifier)->GetReference().get());
    calls.push_back(entry);
    return Answer(call);
  }
};
FilletScript& Script() {
  static FilletScript script;
  return script;
}

class FilletDesignServices : public FunctionalElementStub<QARIPrtFunctionalFilletServices> {
 public:
  HRESULT GetIntegerValue(QARBaseUnknown*, const char*, int&) override { return E_FAIL; }
  HRESULT TakeBackElement(QARBaseUnknown* element) override { return Script().Record("TakeBack", {element}); }
  // The out parameter carries a reference for the caller, hence the AddRef on the scripted object.
  // It is filled in even when the script lets the call fail.
  HRESULT ComputeIntermediateElement(QARBaseUnknown* feature, QARBaseUnknown* element,
                                     QARBaseUnknown** intermediate) override {
    *intermediate = Script().intermediate;
    (*intermediate)->AddRef();
    return Script().Record("Intermediate", {feature, element});
  }
  HRESULT CompleteSupport(QARBaseUnknown* feature, QARBaseUnknown* intermediate, QARISpecObject_var& support,
                          QARBaseUnknown* element) override {
    // The support is left as ComputeSupport gave it; it is recorded so that the list shows the
    // computed S being handed on here.
    return Script().Record("Complete", {feature, intermediate, support.get(), element});
  }
  HRESULT CheckModifiedElement(QARBaseUnknown* modifier, QARBaseUnknown* element) override {
    return Script().Record("Modified", {modifier, element});
  }
  HRESULT CheckEdge(QARBaseUnknown* edge) override { return Script().Record("Edge", {edge}); }
  HRESULT CheckFilletInputs(QARBaseUnknown* feature, QARBaseUnknown* element, QARBaseUnknown* further) override {
    return Script().Record("Inputs", {feature, element, further});
  }
  HRESULT CheckFeatureElement(QARBaseUnknown* feature, QARBaseUnknown* element) override {
    return Script().Record("FeatureElement", {feature, element});
  }
  HRESULT CheckSupportElement(QARBaseUnknown* modifier, QARBaseUnknown* element) override {
    return Script().Record("SupportElement", {modifier, element});
  }
  HRESULT GetDressupElement(QARBaseUnknown* feature, QARBaseUnknown* element, QARBaseUnknown** given) override {
    *given = Script().giveElement ? Script().intermediate : nullptr;
    // With giveElement off the call still succeeds by default but hands out null, so the command
    // has to look at the pointer and not at the result alone.
    if (*given) (*given)->AddRef();
    return Script().Record("Give", {feature, element});
  }
};

class FilletProductServices : public QARIPrtFunctionalFilletRVQServices {
 public:
  HRESULT GetHolder(QARBaseUnknown*, QARBaseUnknown** holder) override {
    *holder = nullptr;
    return E_FAIL;
  }
  HRESULT CheckUpgrade(QARBaseUnknown*, QARListValQARISpecObject_var&, int& needed) override {
    needed = 0;
    return S_OK;
  }
  HRESULT Upgrade(QARBaseUnknown*) override { return S_OK; }
  HRESULT IsProductElement(QARBaseUnknown* element) override {
    // S_OK means that this is a product element, which gets it refused. As that is also the
    // script's default answer, a test that wants the later checks to run has to script {"Product",
    // E_FAIL}.
    return Script().Record("Product", {element}) == S_OK ? S_OK : E_FAIL;
  }
  HRESULT ComputeSupport(QARBaseUnknown* modifier, QARBaseUnknown* element, QARISpecObject_var& support) override {
    support = QARISpecObject_var(Script().support);
    return Script().Record("Compute", {modifier, element});
  }
  HRESULT SetSupport(QARBaseUnknown* modifier, QARBaseUnknown* support) override {
    return Script().Record("SetSupport", {modifier, support});
  }
  HRESULT ResolveElement(QARBaseUnknown* modifier, QARBaseUnknown* element, QARListValQARBaseUnknown_var& result,
                         int& ambiguous) override {
    // The result list and the ambiguous flag are filled in whatever the scripted answer is, so a
    // failed resolution can still report ambiguity. The same element is appended resolvedCount
    // times: 2 gives two entries, which the command has to treat as several.
    for (int i = 0; i < Script().resolvedCount; ++i) result.Append(QARBaseUnknown_var(element));
    ambiguous = Script().ambiguous;
    return Script().Record("Resolve", {modifier, element});
  }
};

// A fillet definition command on the fillet a functional modifier holds.
class FilletCommand : public QARPrtModifyDressupFeatureCmd {
 public:
  FilletCommand(QARSpecObject* fillet, const QARString& context)
      : QARPrtModifyDressupFeatureCmd("FilletCommand", 0, &context), fillet_(fillet) {
    panel_ = new QARDlgDialog(this, "FilletPanel", QARDlgWndBtnOK | QARDlgWndBtnCancel);
  }
  ~FilletCommand() override { panel_->RequestDelayedDestruction(); }
  QARISpecObject_var GiveMyFeature() override { return fillet_; }
  QARDlgDialog* GiveMyPanel() override { return panel_; }

 private:
  QARISpecObject_var fillet_;
  QARDlgDialog* panel_ = nullptr;
};

class DressupFunctionalFilletTest : public DefinitionCommandTest {
 protected:
  void SetUp() override {
    DefinitionCommandTest::SetUp();
    // The script is static and could still hold pointers and calls of an earlier test, so it is
    // cleared before anything is entered in it.
    Script() = {};
    QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new FilletDesignServices; });
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new FilletProductServices; });
    modifier = QARAddTestFeature(box.body, "FunctionalModifier", "Modifier.1");
    fillet = QARAddTestFeature(modifier, "Fillet", "EdgeFillet.1");
    QARSpecObject* intermediate = QARAddTestFeature(box.body, "VelmorTestFeature", "Intermediate.1");
    support = QARAddTestFeature(box.body, "VelmorTestFeature", "Support.1");
    edge = Cell("Top/Front", "QARIREdge");
    face = Cell("Top", "QARIRSur");
    Script().modifier = modifier;
    Script().intermediate = intermediate;
    Script().support = support;
    for (auto [object, name] : std::vector<std::pair<QARBaseUnknown*, const char*>>{{modifier, "P"},
                                                                                    {fillet, "F"},
                                                                                    {intermediate, "I"},
                                                                                    {support, "S"},
                                                                                    {box.pad, "Pad"},
                                                                                    {edge.get(), "E"},
                                                                                    {face.get(), "Face"}})
      Script().names[object->GetImpl()] = name;
    // The tests start from a modifier that refers to the pad and a fillet on which no body
    // reference was set. Those that need another state call GiveFilletAShapeInput or clear the
    // modifier's reference.
    QARIPrtFunctionalModifier_var(modifier)->SetReference(QARISpecObject_var(box.pad));
    command = QARHandle<FilletCommand>::Adopt(new FilletCommand(fillet, "Functional"));
  }
  void TearDown() override {
    // The command and the two cells refer to objects of the model, so their handles are dropped
    // before the base fixture's TearDown.
    command = nullptr;
    edge = nullptr;
    face = nullptr;
    Script() = {};
    DefinitionCommandTest::TearDown();
  }
  QARBaseUnknown_var Cell(const char* label, const char* access) {
    // Picking hands over a reference to the path, and SearchObject one to the object found, so
    // both results are adopted. The access name has to fit the label: "Top/Front" is asked for as
    // QARIREdge, "Top" as QARIRSur.
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, label));
    return QARBaseUnknown_var::Adopt(path->SearchObject(access));
  }
  // The body reference is what makes the command treat the fillet as having its input, and it
  // changes the route: in the support tests the modifier's reference is then taken as the support
  // as it is, whereas without it the support is computed.
  void GiveFilletAShapeInput() { QARIShapeFeatureBodyPro_var(fillet)->SetBodyReference(QARISpecObject_var(box.pad)); }
  std::string Reference() const { return Script().Name(QARIPrtFunctionalModifier_var(modifier)->GetReference().get()); }
  // Checks as a fillet command does: a refusal goes to the command's error panel.
  HRESULT Check(QARBaseUnknown* element) {
    try {
      // A refusal arrives as a thrown QARError, a missing service or another context as a returned
      // E_FAIL. Check gives E_FAIL for both, so the tests tell them apart by thrownClass, thrownId
      // and the modals.
      return command->CheckFunctionalFilletInputs(fillet, element, nullptr);
    } catch (QARError* error) {
      // Class and id are copied first, so that nothing is read from the error after it has been
      // handed to ManageError.
      thrownClass = error->GetMetaObject()->GetName();
      thrownId = error->GetId();
      command->ManageError(error);
      return E_FAIL;
    }
  }

  QARSpecObject* modifier = nullptr;
  QARSpecObject* fillet = nullptr;
  QARSpecObject* support = nullptr;
  QARBaseUnknown_var edge;
  QARBaseUnknown_var face;
  QARHandle<FilletCommand> command;
  std::string thrownClass;
  int thrownId = 0;
};

// ---------------------------------------------------------------------------------------------
// Input checks
// ---------------------------------------------------------------------------------------------
struct RefusalCase {
  // GoogleTest finds this friend by argument-dependent lookup and prints the name of the case on a
  // failure, rather than the raw bytes of the struct.
  friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  std::map<std::string, HRESULT> answers;
  bool onEdge;
  bool shapeInput;
  int resolvedCount;
  int ambiguous;
  bool giveElement;
  const char* key;
  int id;
};

class DressupFilletRefusalTest : public DressupFunctionalFilletTest,
                                 public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DressupFilletRefusalTest, ARefusedElementReachesTheErrorPanelWithItsKeyAndTheReferenceIsRestored) {
  const RefusalCase& c = GetParam();
  Script().answers = c.answers;
  Script().resolvedCount = c.resolvedCount;
  Script().ambiguous = c.ambiguous;
  Script().giveElement = c.giveElement;
  if (c.shapeInput) GiveFilletAShapeInput();
  // In these cases the modifier starts without a reference, so before is "none" and the last
  // comparison expects it to stay that way. In the others it is "Pad", which must be back after
  // the throw.
  if (c.giveElement) QARIPrtFunctionalModifier_var(modifier)->SetReference(nullptr);
  const std::string before = Reference();

  EXPECT_EQ(Check(c.onEdge ? edge.get() : face.get()), E_FAIL);

  EXPECT_EQ(thrownClass, "QARPrtFunctionalFilletInputError");
  EXPECT_EQ(thrownId, c.id);
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
  EXPECT_EQ(Modals()[0].message.str(), QARMsgCatalog::BuildMessage("QARPrtErrorMsg", c.key, nullptr, 0, "").str());
  EXPECT_EQ(Reference(), before);
}

// The checks after the product one would all fail. Getting PrtFuncFillet05 and none of their keys
// shows that the product check comes first and ends the sequence.
const std::map<std::string, HRESULT> kAllFail = {
    {"Product", S_OK},          {"Modified", E_FAIL}, {"Edge", E_FAIL},          {"Inputs", E_FAIL},
    {"FeatureElement", E_FAIL}, {"Resolve", E_FAIL},  {"SupportElement", E_FAIL}};

// Once Product fails, a refused Modified gives 04 and a refused Edge 02. When Inputs is refused,
// the key depends on what follows: a refused FeatureElement gives 07; a failed Resolve gives 08 if
// ambiguous is 1 and 01 otherwise; a good Resolve gives 01 for two results and PrtInp11 for one.
// When Inputs passes, SupportElement gives 06 and FeatureElement 07. A given element ends in 01
// when it resolves into two or not at all.
INSTANTIATE_TEST_SUITE_P(Refusals, DressupFilletRefusalTest,
                         ::testing::Values(RefusalCase{"a product element, before any other check", kAllFail, true,
                                                       false, 1, 0, false, "PrtFuncFillet05", 0x20005},
                                           RefusalCase{"not for the modifier",
                                                       {{"Product", E_FAIL}, {"Modified", E_FAIL}},
                                                       true,
                                                       false,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet04",
                                                       0x20004},
                                           RefusalCase{"an edge refused",
                                                       {{"Product", E_FAIL}, {"Edge", E_FAIL}},
                                                       true,
                                                       false,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet02",
                                                       0x20002},
                                           RefusalCase{
                                               "inputs and feature element refused",
                                               {{"Product", E_FAIL}, {"Inputs", E_FAIL}, {"FeatureElement", E_FAIL}},
                                               false,
                                               false,
                                               1,
                                               0,
                                               false,
                                               "PrtFuncFillet07",
                                               0x20007},
                                           RefusalCase{"inputs refused, ambiguous resolution",
                                                       {{"Product", E_FAIL}, {"Inputs", E_FAIL}, {"Resolve", E_FAIL}},
                                                       false,
                                                       false,
                                                       1,
                                                       1,
                                                       false,
                                                       "PrtFuncFillet08",
                                                       0x20008},
                                           RefusalCase{"inputs refused, failed resolution",
                                                       {{"Product", E_FAIL}, {"Inputs", E_FAIL}, {"Resolve", E_FAIL}},
                                                       false,
                                                       false,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet01",
                                                       0x20001},
                                           RefusalCase{"inputs refused, several resolved",
                                                       {{"Product", E_FAIL}, {"Inputs", E_FAIL}},
                                                       false,
                                                       false,
                                                       2,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet01",
                                                       0x20001},
                                           RefusalCase{"inputs refused, one resolved",
                                                       {{"Product", E_FAIL}, {"Inputs", E_FAIL}},
                                                       false,
                                                       false,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtInp11",
                                                       0x20011},
                                           RefusalCase{"support element refused",
                                                       {{"Product", E_FAIL}, {"SupportElement", E_FAIL}},
                                                       false,
                                                       false,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet06",
                                                       0x20006},
                                           RefusalCase{"a fillet with its input, feature element refused later",
                                                       {{"Product", E_FAIL}, {"FeatureElement", E_FAIL}},
                                                       false,
                                                       true,
                                                       1,
                                                       0,
                                                       false,
                                                       "PrtFuncFillet07",
                                                       0x20007},
                                           RefusalCase{"a given element resolving into several",
                                                       {{"Product", E_FAIL}},
                                                       false,
                                                       false,
                                                       2,
                                                       0,
                                                       true,
                                                       "PrtFuncFillet01",
                                                       0x20001},
                                           RefusalCase{"a given element that does not resolve",
                                                       {{"Product", E_FAIL}, {"Resolve", E_FAIL}},
                                                       false,
                                                       false,
                                                       1,
                                                       0,
                                                       true,
                                                       "PrtFuncFillet01",
                                                       0x20001}),
                         [](const auto& info) {
                           std::string name;
                           // GoogleTest names take no spaces or commas, so these are dropped: "an
                           // edge refused" becomes "anedgerefused". What remains must still differ
                           // between the cases. The cast is needed because isalnum is undefined
                           // for negative char values.
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(DressupFunctionalFilletTest, TheInputsAreCheckedWithoutTheModifiersReference) {
  Script().answers = {{"Product", E_FAIL}};
  GiveFilletAShapeInput();

  EXPECT_EQ(Check(edge.get()), S_OK);

  EXPECT_TRUE(Modals().empty());
  // The check of the inputs sees ref=none, while the three calls before it and the two after it
  // see Pad, so the reference is taken off for that one call. The order is part of the
  // expectation: moving a check would alter which refusal the user gets when several apply.
  EXPECT_EQ(Script().calls, (std::vector<std::string>{"Product(E) ref=Pad", "Modified(P,E) ref=Pad", "Edge(E) ref=Pad",
                                                      "Inputs(F,E,none) ref=none", "SupportElement(P,E) ref=Pad",
                                                      "FeatureElement(F,E) ref=Pad"}));
  EXPECT_EQ(Reference(), "Pad");
}

TEST_F(DressupFunctionalFilletTest, AGivenElementThatResolvesIntoOneLeavesTheModifierWithoutReference) {
  Script().answers = {{"Product", E_FAIL}};
  // With an element given, success ends differently from a refusal: the modifier referred to the
  // pad at the start, and that reference is not put back once the element has resolved into
  // exactly one. Resolve itself already runs with ref=none.
  Script().giveElement = true;

  EXPECT_EQ(Check(face.get()), S_OK);

  EXPECT_TRUE(Modals().empty());
  EXPECT_EQ(Script().calls.back(), "Resolve(P,Face) ref=none");
  EXPECT_EQ(Reference(), "none");
}

TEST_F(DressupFunctionalFilletTest, OutsideTheFunctionalContextOrWithoutServicesNothingIsChecked) {
  // Assigning the new command drops the one SetUp made. The services are still in place, so the
  // two failures that follow come from the context alone.
  command = QARHandle<FilletCommand>::Adopt(new FilletCommand(fillet, "PART"));
  EXPECT_EQ(Check(edge.get()), E_FAIL);
  QARISpecObject_var resolved;
  EXPECT_EQ(command->ResolveFunctionalSupport(fillet, edge, nullptr, resolved), E_FAIL);

  command = QARHandle<FilletCommand>::Adopt(new FilletCommand(fillet, "Functional"));
  // Here the context is right and the product services alone are gone, while the design services
  // stay installed. The empty call list below shows that the lack is noticed before the design
  // services are asked for a recorded check.
  QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
  EXPECT_EQ(Check(edge.get()), E_FAIL);
  EXPECT_EQ(command->ResolveFunctionalSupport(fillet, edge, nullptr, resolved), E_FAIL);

  EXPECT_TRUE(Script().calls.empty());
  EXPECT_TRUE(Modals().empty());
  // resolved was handed to both failing calls and must still be null, so that a caller cannot take
  // a failed resolution for a support.
  EXPECT_FALSE(resolved);
}

TEST_F(DressupFunctionalFilletTest, AHostErrorOfTheServicesIsThrownOnUnchanged) {
  class ThrowingProduct : public FilletProductServices {
   public:
    // Throw does not return, which is why the function has no return statement.
    HRESULT IsProductElement(QARBaseUnknown*) override {
      (new QARPrtInternalError(0x10001, "PrtInternal", "QARPrtErrorMsg"))->Throw();
    }
  };
  QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ThrowingProduct; });

  EXPECT_EQ(Check(edge.get()), E_FAIL);

  // The class name is the point: the error must arrive as it was thrown and not be replaced by
  // QARPrtFunctionalFilletInputError, the class of the refusals. The panel then shows the message
  // of the error's own key.
  EXPECT_EQ(thrownClass, "QARPrtInternalError");
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message.str(),
            QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInternal", nullptr, 0, "").str());
}

// ---------------------------------------------------------------------------------------------
// Support resolution
// ---------------------------------------------------------------------------------------------
TEST_F(DressupFunctionalFilletTest, WithoutAReferenceTheSupportIsResolvedAndBecomesTheModifiersReference) {
  QARIPrtFunctionalModifier_var(modifier)->SetReference(nullptr);
  QARISpecObject_var resolved;

  EXPECT_EQ(command->ResolveFunctionalSupport(fillet, edge, nullptr, resolved), S_OK);

  EXPECT_EQ(Script().Name(resolved.get()), "S");
  EXPECT_EQ(Reference(), "S");
  // The intermediate element and the support are computed with no reference set. The modifier
  // already refers to S when SetSupport is asked, so the reference is written first. TakeBack
  // names the pad although the reference had been cleared, so the hand-back cannot be tied to the
  // reference the modifier has when the call begins.
  EXPECT_EQ(Script().calls,
            (std::vector<std::string>{"Intermediate(F,E) ref=none", "Compute(P,E) ref=none",
                                      "Complete(F,I,S,E) ref=none", "SetSupport(P,S) ref=S", "TakeBack(Pad) ref=S"}));
}

TEST_F(DressupFunctionalFilletTest, AFilletWithoutShapeInputIsResolvedAgainWithTheReferenceRestoredBetween) {
  QARISpecObject_var resolved;

  EXPECT_EQ(command->ResolveFunctionalSupport(fillet, edge, nullptr, resolved), S_OK);

  // Intermediate sees Pad, Compute sees none, Complete sees Pad again, and from SetSupport on the
  // reference is S. The old reference is thus off for the computation alone, and S replaces it
  // once the support is complete.
  EXPECT_EQ(Script().calls,
            (std::vector<std::string>{"Intermediate(F,E) ref=Pad", "Compute(P,E) ref=none", "Complete(F,I,S,E) ref=Pad",
                                      "SetSupport(P,S) ref=S", "TakeBack(Pad) ref=S"}));
}

TEST_F(DressupFunctionalFilletTest, AReferenceOfAFilletWithItsInputIsTheSupportAsItIs) {
  GiveFilletAShapeInput();
  QARISpecObject_var resolved;

  EXPECT_EQ(command->ResolveFunctionalSupport(fillet, face, nullptr, resolved), S_OK);

  EXPECT_EQ(Script().Name(resolved.get()), "Pad");
  EXPECT_EQ(Reference(), "Pad");
  // With both the modifier's reference and the body reference present, Intermediate, Compute and
  // Complete are not called at all. SetSupport and TakeBack still run, both with the pad, so these
  // two closing steps are common to the routes tested here.
  EXPECT_EQ(Script().calls, (std::vector<std::string>{"SetSupport(P,Pad) ref=Pad", "TakeBack(Pad) ref=Pad"}));
}

}  // namespace
}  // namespace spinetest
