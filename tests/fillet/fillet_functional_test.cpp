// The fillet creation commands in the functional context: the fillet a functional fillet of the
// active functional body holds, the journal of its creation, OK and Cancel of the definition
// command, the failures when no functional fillet can be made, and the edition of functional
// fillets.
#include <string>
#include <vector>

#include "FilletScenarioFixture.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/launchers/FilletEditCommand.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/services.h"
#include "testkit/FunctionalElementStub.h"
#include "testkit/ProductContextStub.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// The product context's services: the functional body is the one the path leads to, unless the
// test says there is none.
class ProductServices : public ProductContextStub {
 public:
  static bool& RefusesBodies() {
    static bool refuses = false;
    return refuses;
  }
  HRESULT IsFunctionalBody(QARPathElement* path, int& isBody) override {
    if (!RefusesBodies()) return QARIPrtFunctionalRVQServices::IsFunctionalBody(path, isBody);
    isBody = 0;
    return S_OK;
  }
};

// A maker that makes nothing, as functional design services that cannot build on the body.
class BarrenMaker : public QARIPrtFunctionalFilletMaker {
 public:
  QARISpecObject_var CreateFunctionalFillet(int) override { return nullptr; }
  QARISpecObject_var CreateFunctionalVarFillet(int) override { return nullptr; }
  QARISpecObject_var CreateFunctionalFaceFillet(const QARISpecObject_var&, const QARISpecObject_var&, double,
                                                const QARISpecObject_var&, int) override {
    return nullptr;
  }
  QARISpecObject_var CreateFunctionalTritangentFillet(const QARISpecObject_var&, const QARISpecObject_var&,
                                                      const QARISpecObject_var&, const QARISpecObject_var&,
                                                      int) override {
    return nullptr;
  }
};

class BarrenServices : public FunctionalElementStub<QARIPrtFunctionalServices> {
 public:
  HRESULT GetFilletMaker(QARBaseUnknown*, QARPathElement*, QARIPrtFunctionalFilletMaker** maker) override {
    *maker = new BarrenMaker;
    return S_OK;
  }
};

class FilletFunctionalTest : public FilletScenarioTest {
 public:
  // The editor's active path leads to the part alone.
  void LeaveTheBody() const { QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(QARPathElement(box.part)); }

 protected:
  void SetUp() override {
    FilletScenarioTest::SetUp();
    ProductServices::RefusesBodies() = false;
    body = QARAddTestFeature(box.part, "FunctionalBody", "FunctionalBody.1");
    QARIPrtPart_var(box.part)->SetInWorkObject(QARISpecObject_var(body));
    EnterTheBody();
    InstallServices();
  }
  // The editor's active path leads to the functional body.
  void EnterTheBody() const {
    QARPathElement path(box.part);
    path.AddChildElement(body);
    QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(path);
  }
  static void InstallServices() {
    QARInstallService("QARIPrtFunctionalServices",
                      []() -> QARBaseUnknown* { return new FunctionalElementStub<QARIPrtFunctionalServices>; });
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ProductServices; });
  }
  // The names of the body's children and of what each holds, "Functional/Held".
  Lines BodyContents() const {
    Lines names;
    for (const auto& child : body->GetChildren()) {
      std::string name = child->GetName().str();
      for (const auto& held : child->GetChildren()) name += "/" + held->GetName().str();
      names.push_back(name);
    }
    return names;
  }
  QARSpecObject* Handed() const { return QARSpecObject::From(HandedFillet().get()); }

  QARSpecObject* body = nullptr;
};

struct FunctionalCase {
  const char* command;
  const char* context;
  const char* definition;
  const char* held;  // the functional fillet and the fillet it holds
  Lines journal;
  std::vector<const char*> preselected;  // cells of the pad the definition command takes (journaled)
  bool okOffered = true;                 // false: the fillet still lacks inputs, OK waits for them
};

class FilletFunctionalCreationTest : public FilletFunctionalTest, public testing::WithParamInterface<FunctionalCase> {};

TEST_P(FilletFunctionalCreationTest, TheFunctionalBodysFilletGoesToTheDefinitionCommandAndOKKeepsIt) {
  const FunctionalCase& c = GetParam();
  for (const char* cell : c.preselected) QARPreselectInView(box.pad, cell);
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(IsRunning(started));
  ASSERT_TRUE(Definition());
  EXPECT_STREQ(Definition()->IsA(), c.definition);
  EXPECT_TRUE(Definition()->IsInFunctionalContext());
  EXPECT_EQ(BodyContents(), Lines{c.held});
  ASSERT_TRUE(Handed());
  EXPECT_EQ(Handed()->GetFatherObject()->GetName().str() + "/" + Handed()->GetName().str(), c.held);
  EXPECT_EQ(Handed()->GetInteger("ContextCode"), 5);
  EXPECT_EQ(QARIMf3DBehavior_var(Handed())->IsASolid(), S_OK);
  EXPECT_TRUE(ShownErrorKeys().empty());
  EXPECT_EQ(Journal(), c.journal);
  if (!c.okOffered) {
    EXPECT_EQ(Definition()->GetOKSensitivity(), QARDlgDisable);
    return;
  }
  QARSpecObject* functional = Handed()->GetFatherObject();
  PressOK();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_EQ(BodyContents(), Lines{c.held});
  EXPECT_EQ(Journal(), c.journal);
  // What the user just made is there to be seen.
  QARShowAttr shown = QARNoShow;
  ASSERT_EQ(QARIGraphicProperties_var(functional)->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);
}

TEST_P(FilletFunctionalCreationTest, CancelTakesTheFunctionalFilletAndItsJournalBack) {
  const FunctionalCase& c = GetParam();
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(Handed());
  PressCancel();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_TRUE(BodyContents().empty());
  EXPECT_TRUE(Fillets().empty());
  EXPECT_TRUE(Journal().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FilletFunctionalCreationTest,
    testing::Values(
        FunctionalCase{
            "QARPrtCreateFilletCommand",
            "Functional",
            "QARPrtModifyVarFilletCommand",
            "FunctionalEdgeFillet.1/ConstRadEdgeFillet.1",
            {"constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantRadius(Nothing, 1, 2)",
             "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.AddObjectToFillet ref(reference1)"},
            {"Top/Front"}},
        FunctionalCase{"QARPrtCreateVarFilletCommand",
                       "FunctionalCHORDAL",
                       "QARPrtModifyVarFilletCommand",
                       "FunctionalEdgeFillet.1/VarRadEdgeFillet.1",
                       {"varRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithVaryingRadius(Nothing, 1, 1, 5)",
                        "varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_FilletVariation 1",
                        "varRadEdgeFillet1.AddEdgeToFillet ref(reference1), 2",
                        "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge1), 2",
                        "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge2), 2"},
                       {"Top/Front"}},
        FunctionalCase{"QARPrtCreateFaceFilletCommand",
                       "Functional",
                       "QARPrtModifyFaceFilletCommand",
                       "FunctionalFaceFillet.1/FaceFillet.1",
                       {"faceFillet1 = part1.AddNewSolidFaceFillet(Nothing, Nothing, 5)",
                        "faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)"},
                       {"Top", "Front"}},
        FunctionalCase{"QARPrtCreateTriFilletCommand",
                       "Functional",
                       "QARPrtModifyTriFilletCommand",
                       "FunctionalTritangentFillet.1/TritangentFillet.1",
                       {"tritangentFillet1 = part1.AddNewSolidTritangentFillet(Nothing, Nothing, Nothing)"},
                       {},
                       // A tritangent fillet waits for its three faces.
                       false}),
    [](const testing::TestParamInfo<FunctionalCase>& info) {
      return QARTestCaseName({info.param.command, info.param.context});
    });

TEST_F(FilletFunctionalTest, TheVariableFilletKeepsItsChordalFlagAndItsKindAndTheFaceFilletTheUnscaledRadius) {
  box.part->SetAttribute("ModelScale", 10.0);
  Start("QARPrtCreateVarFilletCommand", "FunctionalCHORDAL");
  ASSERT_TRUE(Handed());
  EXPECT_EQ(QARIPrtEdgeFillet_var(Handed())->GetChordal(), 1);
  EXPECT_EQ(QARIEdgeFillet_var(Handed())->GetRadiusType(), 1);
  PressCancel();
  Start("QARPrtCreateFaceFilletCommand", "Functional");
  ASSERT_TRUE(Handed());
  EXPECT_DOUBLE_EQ(QARIFaceFillet_var(Handed())->GetRadius(), 5.0);
}

// Each way of missing a functional fillet: no functional design services, an active path that
// leads to no functional body, product services that know no such body, and a maker that makes
// nothing.
TEST_F(FilletFunctionalTest, WithoutAFunctionalFilletEveryCommandSaysSoAndLeavesNothing) {
  struct Case {
    const char* name;
    void (*arrange)(FilletFunctionalTest&);
  };
  const std::vector<Case> cases = {
      {"no services", [](FilletFunctionalTest&) { QARInstallService("QARIPrtFunctionalServices", nullptr); }},
      {"no body on the path", [](FilletFunctionalTest& test) { test.LeaveTheBody(); }},
      {"body unknown to the product", [](FilletFunctionalTest&) { ProductServices::RefusesBodies() = true; }},
      // The definition command starts without a fillet and, having nothing to define, ends too.
      {"barren maker",
       [](FilletFunctionalTest&) {
         QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new BarrenServices; });
       }},
  };
  for (const Case& c : cases) {
    for (const char* command : {"QARPrtCreateFilletCommand", "QARPrtCreateVarFilletCommand",
                                "QARPrtCreateFaceFilletCommand", "QARPrtCreateTriFilletCommand"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + command);
      InstallServices();
      ProductServices::RefusesBodies() = false;
      EnterTheBody();
      c.arrange(*this);
      const size_t shown = ShownErrorKeys().size();
      QARCommand* started = Start(command, "Functional");
      EXPECT_FALSE(IsRunning(started));
      ASSERT_EQ(ShownErrorKeys().size(), shown + 1);
      EXPECT_EQ(ShownErrorKeys().back(), "PrtInp15");
      EXPECT_TRUE(BodyContents().empty());
      EXPECT_TRUE(Fillets().empty());
      EXPECT_TRUE(Journal().empty());
    }
  }
}

// A functional fillet is edited through the fillet it holds; that fillet, edited itself, is
// functional too.
TEST_F(FilletFunctionalTest, TheEditionOfAFunctionalFilletWorksOnTheFilletItHoldsInTheFunctionalContext) {
  QARIPrtFunctionalFilletMaker_var maker(body);
  ASSERT_TRUE(maker);
  const QARISpecObject_var edgeFunctional = maker->CreateFunctionalVarFillet(5);
  const QARISpecObject_var faceFunctional = maker->CreateFunctionalFaceFillet(nullptr, nullptr, 2.0, nullptr, 5);
  const QARISpecObject_var triFunctional =
      maker->CreateFunctionalTritangentFillet(nullptr, nullptr, nullptr, nullptr, 5);
  struct Case {
    QARISpecObject_var edited;
    const char* definition;
    const char* handed;
  };
  const std::vector<Case> cases = {
      {edgeFunctional, "QARPrtModifyVarFilletCommand", "VarRadEdgeFillet.1"},
      {QARIPrtFunctionalFillet_var(edgeFunctional)->GetEdgeFillet(), "QARPrtModifyVarFilletCommand",
       "VarRadEdgeFillet.1"},
      {faceFunctional, "QARPrtModifyFaceFilletCommand", "FaceFillet.1"},
      {triFunctional, "QARPrtModifyTriFilletCommand", "TritangentFillet.1"},
  };
  for (const Case& c : cases) {
    QARSpecObject* edited = QARSpecObject::From(c.edited.get());
    SCOPED_TRACE(edited->GetName().str());
    QARPathElement* path = QARPickPathOfFeature(edited);
    QARCommand* command = QARIEdit_var(c.edited)->Activate(path);
    path->Release();
    auto* edit = dynamic_cast<FilletEditCommand*>(command);
    ASSERT_TRUE(edit);
    QARPrtModifyBaseFilletCommand* definition = edit->GetDefinition();
    ASSERT_TRUE(definition);
    EXPECT_STREQ(definition->IsA(), c.definition);
    EXPECT_TRUE(definition->IsInFunctionalContext());
    // The command offers the functional fillet as its feature and works on the fillet it holds.
    const QARISpecObject_var worked = FilletEditCommand::EditedFillet(definition->GiveMyFeature());
    ASSERT_TRUE(worked);
    EXPECT_EQ(QARSpecObject::From(worked.get())->GetName().str(), c.handed);
    command->Release();
  }
}

}  // namespace
