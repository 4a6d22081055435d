// The hole's positioning sketch while the definition command runs: its edition from the classic
// panel, the sketch and the hole plane shown for the sketcher only, the sketch's grid, and what OK
// does after the part is updated (the shape insertion, the thread texture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HoleWidgetScenario.h"
#include "hole/QARPrtHolePreviewAgent.h"
#include "qar/dialog.h"
#include "qar/env.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapeutilities.h"
#include "qar/sketch.h"
#include "testkit/QARTestParts.h"

namespace {

// The positioning sketch is asked for from the widget panel's sketch button.
class HoleSketchTest : public HoleWidgetTest {
 protected:
  void SetUp() override {
    HoleWidgetTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  QARSpecObject* Sketch() const { return QARSpecObject::From(QARIPrtHole_var(Hole())->GetPositioningSketch().get()); }
  QARSpecObject* Plane() const { return QARSpecObject::From(QARIPrtHole_var(Hole())->GetHolePlane().get()); }
  static bool Shown(QARSpecObject* element) {
    QARShowAttr state = QARNoShow;
    QARIGraphicProperties_var(element)->GetShowAttr(state);
    return state == QARShow;
  }
  bool GridShown() const { return QARISketchUI3DVisu_var(Sketch())->IsGridDisplayed() != 0; }
  std::string State() const { return Definition()->GetCurrentState()->GetName(); }
  // The user asks for the sketch from the panel and the sketcher opens on it.
  void EnterSketcher() {
    user.Click("SketchPositionBtn");
    ASSERT_EQ(State(), "EditState");
  }
};

// The sketch and the plane it lies on are hidden while the user defines the hole; the sketcher shows
// both, hides the hole's panel and handles and keeps the grid; after the sketcher everything is as
// before and the edited sketch is no longer selected.
TEST_F(HoleSketchTest, TheSketcherShowsTheHiddenSketchAndPlaneAndHidesThemAgainAfterwards) {
  ASSERT_NE(CreateOnTop(), nullptr);
  EXPECT_FALSE(Shown(Sketch()));
  EXPECT_FALSE(Shown(Plane()));
  EXPECT_TRUE(GridShown());
  EnterSketcher();
  QAREditAgent* edition = Definition()->GetEditSketchAgent();
  EXPECT_EQ(edition->GetEditedObject(), Sketch());
  EXPECT_EQ(edition->GetPanel(), Definition()->GiveMyPanel());
  EXPECT_TRUE(Shown(Sketch()));
  EXPECT_TRUE(Shown(Plane()));
  EXPECT_EQ(Definition()->IsHolePlaneShown(), 1);
  EXPECT_TRUE(GridShown());
  EXPECT_EQ(Definition()->GetPreviewAgent()->GetVisibility(), 0);
  EXPECT_EQ(Child<QARVidCtl>("SketchPositionBtn"), nullptr);
  // The sketcher leaves what it edited selected.
  Definition()->GetCSO()->AddElement(edition->GetValue());
  ASSERT_TRUE(edition->EndEdition());
  EXPECT_EQ(State(), "ModifState");
  EXPECT_FALSE(Shown(Sketch()));
  EXPECT_FALSE(Shown(Plane()));
  EXPECT_EQ(Definition()->IsHolePlaneShown(), 0);
  EXPECT_EQ(Definition()->IsEditingSketch(), 0);
  EXPECT_EQ(Definition()->GetCSO()->GetSize(), 0);
  EXPECT_TRUE(GridShown());
  EXPECT_EQ(Definition()->GetPreviewAgent()->GetVisibility(), 1);
  user.OK();
  EXPECT_TRUE(ShownKeys().empty());
}

// The views learn each change of the sketch's and the plane's show state as the hole announces it:
// 0 as each becomes shown for the sketcher, 1 as each is hidden again.
TEST_F(HoleSketchTest, TheSketchAndPlaneShowChangesAreAnnouncedWithTheirShowAttribute) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const std::string sketch = Sketch()->GetName().str(), plane = Plane()->GetName().str();
  auto announced = [&, first = QARGetMMNotifierRecords().size()] {
    std::vector<std::string> told;
    const auto& records = QARGetMMNotifierRecords();
    for (size_t i = first; i < records.size(); ++i)
      if (records[i].object == sketch || records[i].object == plane)
        told.push_back(records[i].object + " " + std::to_string(records[i].shown));
    return told;
  };
  EnterSketcher();
  EXPECT_EQ(announced(), (std::vector<std::string>{sketch + " 0", plane + " 0"}));
  ASSERT_TRUE(Definition()->GetEditSketchAgent()->EndEdition());
  EXPECT_EQ(announced(), (std::vector<std::string>{sketch + " 0", plane + " 0", sketch + " 1", plane + " 1"}));
  user.Cancel();
}

// What the user showed stays shown; an older hole's plane is not the command's business.
TEST_F(HoleSketchTest, AShownSketchStaysShownAndTheHolePlaneWaitsForItsConfigurationLevel) {
  struct Case {
    const char* name;
    bool sketchShown;
    int creationLevel;
    bool planeShownInSketcher;
  };
  for (const Case& c : {Case{"shown sketch", true, 4, true}, Case{"older hole", false, 3, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(CreateOnTop(), nullptr);
    if (c.sketchShown) QARIGraphicProperties_var(Sketch())->SetShowAttr(QARShow);
    HoleSpec()->SetAttribute("CreationLevel", c.creationLevel);
    EnterSketcher();
    EXPECT_TRUE(Shown(Sketch()));
    EXPECT_EQ(Shown(Plane()), c.planeShownInSketcher);
    ASSERT_TRUE(Definition()->GetEditSketchAgent()->EndEdition());
    EXPECT_EQ(Shown(Sketch()), c.sketchShown);
    EXPECT_FALSE(Shown(Plane()));
    user.Cancel();
    EXPECT_EQ(sample.part->FindByName("Hole.1"), nullptr);
  }
}

TEST_F(HoleSketchTest, AHoleDeletedInTheSketcherEndsTheCommandAsCancelled) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtModifyHoleCom* definition = Definition();
  EnterSketcher();
  QARHandle<QARSpecObject> hole(HoleSpec());
  hole->GetFatherObject()->RemoveChild(hole.get());
  ASSERT_TRUE(definition->GetEditSketchAgent()->EndEdition());
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(creation));
}

// The grid lies where the sketch is, or where the product that places the part puts it; it goes
// when the command ends.
TEST_F(HoleSketchTest, TheGridIsPlacedByTheProductOfAnAssemblyAndGoesWithCancel) {
  auto product = QARSpecObject_var::Adopt(QARSpecObject::Create("Product", "Product.1"));
  const QARMathTransformation placement(QARMathVector(100, 0, 0));
  QARIMovable_var(product.get())->SetPosition(placement);
  auto inAssembly = QARHandle<QARPathElement>::Adopt(new QARPathElement(product.get()));
  inAssembly->AddChildElement(sample.part);
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  creation->SetWorkingPath(inAssembly.get());
  Definition()->SetWorkingPath(inAssembly.get());
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  QARSpecObject_var sketch(Sketch());
  ASSERT_TRUE(GridShown());
  QARMathTransformation position;
  int placed = 0;
  QARISketchUI3DVisu_var(sketch)->GetGridPosition(position, placed);
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(position * QARMathPoint(0, 0, 0), QARMathPoint(100, 0, 0));
  user.Cancel();
  EXPECT_EQ(QARISketchUI3DVisu_var(sketch)->IsGridDisplayed(), 0);
}

// The preview's manipulator lies at the hole's origin, across its axis.
TEST_F(HoleSketchTest, ThePreviewManipulatorLiesOnTheHoleAcrossItsAxis) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  const QAR3DManipulator* manipulator = Definition()->GetPreviewAgent()->GetManipulator();
  ASSERT_NE(manipulator, nullptr);
  EXPECT_EQ(manipulator->GetPosition().GetOrigin(), origin);
  direction.Normalize();
  const QARMathDirection& normal = manipulator->GetPosition().GetThirdDirection();
  EXPECT_NEAR(normal * direction, 1.0, 1e-9);
  EXPECT_NEAR(manipulator->GetTranslationPlane().GetNormal() * direction, 1.0, 1e-9);
}

// What the shape utilities are asked, by feature name and arguments.
std::vector<std::string>& insertions() {
  static std::vector<std::string> calls;
  return calls;
}

class RecordingShapeUtilities : public QARIPrtUIShapeUtilities {
 public:
  HRESULT ManageFeatureInsertion(QARISpecObject* feature, int created, QARISpecObject* reference,
                                 int modified) override {
    insertions().push_back((feature ? feature->GetName().str() : std::string("-")) + " " + std::to_string(created) +
                           (reference ? " ref " : " - ") + std::to_string(modified));
    return S_OK;
  }
  HRESULT SetShowNoShowForInputs(QARISpecObject*, unsigned char, QARBaseUnknown*) override { return S_OK; }
  int ReplaceObject(QARBaseUnknown_var&, QARBaseUnknown_var&, int) override { return 0; }
};

// OK places the hole through the shape utilities and, with the symbolic thread view, gives a
// threaded hole its thread texture once the part is updated.
TEST_F(HoleSketchTest, OKInsertsTheHoleAndTexturesAThreadedHoleUnderTheSymbolicThreadView) {
  QARReplaceShapeUtilitiesComponent([]() -> QARBaseUnknown* { return new RecordingShapeUtilities; });
  struct Case {
    const char* name;
    int symbolicView;
    bool threaded;
    int textured;
  };
  for (const Case& c :
       {Case{"symbolic thread", 1, true, 1}, Case{"no symbolic view", 0, true, 0}, Case{"not threaded", 1, false, 0}}) {
    SCOPED_TRACE(c.name);
    insertions().clear();
    prt_thread_symbolic_view = c.symbolicView;
    QARSetVidDisplayRequired(false);
    ASSERT_NE(CreateOnTop(), nullptr);
    if (c.threaded) user.Check("ChkTh", true);
    QARHandle<QARSpecObject> hole(HoleSpec());
    user.OK();
    EXPECT_EQ(insertions(),
              (std::vector<std::string>{hole->GetName().str() + " 0 - 1", hole->GetName().str() + " 1 - 0"}));
    EXPECT_EQ(QARPrtThreadTapVisu::HasThreadTapTextureEffect(hole.get()), c.textured);
  }
  QARReplaceShapeUtilitiesComponent(nullptr);
}

// What the functional design services are asked, in order.
std::vector<std::string>& functionalCalls() {
  static std::vector<std::string> calls;
  return calls;
}

std::string NameOf(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  return spec ? spec->GetName().str() : "-";
}

class RecordingFunctionalServices : public QARIPrtFunctionalServices {
 public:
  HRESULT GetFunctionalElement(QARBaseUnknown*, QARBaseUnknown**) override { return E_FAIL; }
  HRESULT CheckFunctionalElement(QARBaseUnknown*) override { return S_OK; }
  HRESULT DisplayContext(QARBaseUnknown*) override { return S_OK; }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown* feature) override {
    functionalCalls().push_back("update " + NameOf(feature));
    return S_OK;
  }
};

class RecordingUpgradeServices : public QARIPrtFunctionalRVQServices {
 public:
  HRESULT GetHolder(QARBaseUnknown*, QARBaseUnknown**) override { return E_FAIL; }
  HRESULT CheckUpgrade(QARBaseUnknown* feature, QARListValQARISpecObject_var&, int& needed) override {
    functionalCalls().push_back("check upgrade " + NameOf(feature));
    needed = 0;
    return S_OK;
  }
  HRESULT Upgrade(QARBaseUnknown*) override { return S_OK; }
};

// OK of a functional hole brings the functional feature up to date, after the check of an upgrade
// of older functional features when the environment asks for it; a part hole's OK asks nothing.
TEST_F(HoleSketchTest, OKOfAFunctionalHoleUpdatesItsFunctionalFeatureAfterTheUpgradeTheEnvironmentAsks) {
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new RecordingFunctionalServices; });
  QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new RecordingUpgradeServices; });
  QARSetVidDisplayRequired(false);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  EXPECT_TRUE(functionalCalls().empty());
  QARSpecObject* functional = QARAddTestFeature(sample.body, "FunctionalHole", "FunctionalHole.1");
  QARIPrtFunctionalHole_var(functional)->SetHole(QARISpecObject_var(sample.part->FindByName("Hole.1")));
  struct Case {
    const char* name;
    bool upgradeAsked;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{"no upgrade", false, {"update Hole.1"}},
                        Case{"upgrade asked", true, {"check upgrade Hole.1", "update Hole.1"}}}) {
    SCOPED_TRACE(c.name);
    functionalCalls().clear();
    if (c.upgradeAsked) QARSetSessionEnv("FQY_UPGRADE_CFS", "");
    ASSERT_NE(user.Edit("FunctionalHole.1"), nullptr);
    user.OK();
    EXPECT_EQ(functionalCalls(), c.calls);
  }
  QARUnsetSessionEnv("FQY_UPGRADE_CFS");
  QARInstallService("QARIPrtFunctionalServices", nullptr);
  QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
}

}  // namespace

namespace {

// The positioning sketch asked for from the classic panel's sketch button.
class HoleClassicSketchTest : public HoleScenarioTest {
 protected:
  static QARDialog* Find(QARDialog* within, const std::string& name) {
    if (!within) return nullptr;
    if (name == within->GetName()) return within;
    for (QARDialog* child : within->GetDialogChildren())
      if (QARDialog* found = Find(child, name)) return found;
    return nullptr;
  }
  QARDialog* Button() const { return Find(Definition()->GiveMyPanel(), "EditSketch"); }
  // The creation started with the definition command's five styles, the pad's top face picked.
  void CreateWithStyles(unsigned sketchStyle) {
    creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
    ASSERT_NE(creation, nullptr);
    creation->SetStyle(sketchStyle, 0, 31, 31, 1);
    user.PickCell("face", "Top", "Pad.1");
    ASSERT_NE(Hole(), nullptr);
  }
};

TEST_F(HoleClassicSketchTest, TheSketchButtonOpensTheSketcherOnThePositioningSketchAndTheHoleComesBack) {
  ASSERT_NE(CreateOnTop(), nullptr);
  auto* button = dynamic_cast<QARDlgPushButton*>(Button());
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetFather(), nullptr);
  EXPECT_EQ(std::string(dynamic_cast<QARDialog*>(button->GetFather())->GetName()), "FrmSketcher");
  EXPECT_EQ(button->GetIconName(), QARString("I_Sketcher"));
  EXPECT_EQ(button->GetSensitivity(), QARDlgEnable);
  user.Click("EditSketch");
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("EditState"));
  QAREditAgent* edition = Definition()->GetEditSketchAgent();
  EXPECT_EQ(edition->GetEditedObject(), QARIPrtHole_var(Hole())->GetPositioningSketch().get());
  ASSERT_TRUE(edition->EndEdition());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  user.OK();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_NE(sample.part->FindByName("Hole.1"), nullptr);
}

// The sketch item of the command's styles decides whether the sketch may be edited from the panel.
TEST_F(HoleClassicSketchTest, TheSketchButtonIsSensitiveOnlyWhenTheStylesLetTheSketchBeEdited) {
  const struct {
    unsigned style;
    QARDlgSensitivity expected;
  } cases[] = {{2, QARDlgEnable}, {3, QARDlgEnable}, {1, QARDlgDisable}, {0, QARDlgDisable}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    CreateWithStyles(c.style);
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetSensitivity(), c.expected);
    user.Cancel();
  }
}

}  // namespace

namespace {

// A derived definition command that adds pages of its own to the classic panel's tabs.
class PagedDefinition : public QARPrtModifyHoleCom {
 public:
  PagedDefinition() : QARPrtModifyHoleCom(1, QARCommandModeUndefined, nullptr, nullptr, QARString(""), 0) {}
  long AddPrivateTabPage(QARDlgTabContainer* tabs) override {
    offered.push_back(tabs ? std::string(tabs->GetName()) : "none");
    return 0;
  }
  std::vector<std::string> offered;
};

using HolePrivatePageTest = HoleScenarioTest;

TEST_F(HolePrivatePageTest, ADerivedDefinitionCommandIsOfferedThePanelsTabsOnceThePanelIsFilled) {
  auto* definition = new PagedDefinition;
  auto* made = new QARPrtCreateHoleCom(nullptr, QARCommandModeExclusive, nullptr, nullptr, definition);
  creation = dynamic_cast<QARPrtCreateHoleCom*>(QARCommandSelector::Get().StartCommand(made));
  ASSERT_NE(creation, nullptr);
  EXPECT_TRUE(definition->offered.empty());
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(definition->offered, std::vector<std::string>{"TabCont"});
  user.Cancel();
}

}  // namespace
