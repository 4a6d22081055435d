// The hole creation command in the functional context: the functional body's factory makes a
// functional hole that holds the hole, nothing of the creation is journaled, OK keeps it and
// Cancel takes it back; a support outside the functional design is warned of; a hole made in an
// assembly's context starts without functional set when the switches ask for it.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "testkit/FunctionalElementStub.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = HoleScenarioTest::Lines;

// Functional design services to which no face of the part belongs to the design.
class ForeignFaceServices : public FunctionalElementStub<QARIPrtFunctionalServices> {
 public:
  HRESULT CheckSupportFace(QARBaseUnknown*, QARBaseUnknown*) override { return E_FAIL; }
};

// Functional design services to which no picked element lies in the functional body of the hole.
class ForeignBodyServices : public FunctionalElementStub<QARIPrtFunctionalServices> {
 public:
  HRESULT CheckSameFunctionalBody(QARBaseUnknown*, QARBaseUnknown*) override { return E_FAIL; }
};

class HoleFunctionalTest : public HoleScenarioTest {
 protected:
  void SetUp() override {
    HoleScenarioTest::SetUp();
    body = QARAddTestFeature(sample.part, "FunctionalBody", "FunctionalBody.1");
    QARIPrtPart_var(sample.part)->SetInWorkObject(QARISpecObject_var(body));
    QARPathElement path(sample.part);
    path.AddChildElement(body);
    QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(path);
    QARInstallService("QARIPrtFunctionalServices",
                      []() -> QARBaseUnknown* { return new FunctionalElementStub<QARIPrtFunctionalServices>; });
  }
  // The functional creation command started by its dictionary name, the pad's top face picked.
  QARPrtCreateHoleCom* CreateFunctionalOnTop(void (*before)(QARPrtCreateHoleCom&) = nullptr) {
    QARString context("Functional");
    auto* made =
        dynamic_cast<QARPrtCreateHoleCom*>(QARClassDictionary::Get().CreateByName("QARPrtCreateHoleCom", &context));
    if (!made) return nullptr;
    if (before) before(*made);
    creation = dynamic_cast<QARPrtCreateHoleCom*>(QARCommandSelector::Get().StartCommand(made));
    if (creation) user.PickCell("face", "Top", "Pad.1");
    return creation;
  }
  // The body's children and what each holds, "Functional/Held".
  Lines BodyContents() const {
    Lines names;
    for (const auto& child : body->GetChildren()) {
      std::string name = child->GetName().str();
      for (const auto& held : child->GetChildren())
        if (held->IsSubTypeOf("Hole")) name += "/" + held->GetName().str();
      names.push_back(name);
    }
    return names;
  }
  QARSpecObject* Functional() const { return body->FindByName("FunctionalHole.1"); }

  QARSpecObject* body = nullptr;
};

TEST_F(HoleFunctionalTest, TheBodysFactoryMakesAFunctionalHoleHoldingTheHoleAndNoCreationIsJournaled) {
  ASSERT_NE(CreateFunctionalOnTop(), nullptr);
  EXPECT_EQ(creation->GetContextCode(), 5);
  EXPECT_EQ(BodyContents(), Lines{"FunctionalHole.1/Hole.1"});
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(HoleSpec()->GetFatherObject(), Functional());
  EXPECT_EQ(HoleSpec()->GetInteger("CreationOperation"), 9);  // support only
  // The definition command defines the functional hole the user sees in the tree.
  EXPECT_EQ(QARSpecObject::From(Definition()->GiveMyFeature().get()), Functional());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  EXPECT_TRUE(ShownKeys().empty());
  // Only the classic panel's announcement of the thread it opens with.
  EXPECT_EQ(Journal(), Lines{"hole1.put_ThreadingMode 1"});
  user.OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(creation));
  EXPECT_EQ(BodyContents(), Lines{"FunctionalHole.1/Hole.1"});
  EXPECT_EQ(QARSpecObject::From(QARIPrtPart_var(sample.part)->GetCurrentFeature().get()), Functional());
}

TEST_F(HoleFunctionalTest, CancelTakesTheFunctionalHoleBack) {
  ASSERT_NE(CreateFunctionalOnTop(), nullptr);
  ASSERT_EQ(BodyContents().size(), 1u);
  user.Cancel();
  EXPECT_TRUE(BodyContents().empty());
  EXPECT_EQ(sample.part->FindByName("Hole.1"), nullptr);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(HoleFunctionalTest, ASupportOutsideTheFunctionalDesignIsWarnedOfAndTheHoleStillMade) {
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new ForeignFaceServices; });
  ASSERT_NE(CreateFunctionalOnTop(), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{"WarningMessage01"});
  EXPECT_EQ(BodyContents(), Lines{"FunctionalHole.1/Hole.1"});
}

// A face picked outside the functional body the hole belongs to is warned of, and the selection goes
// on: a limiting plane takes it; as limiting surface or thread bottom, a solid's face of a body
// other than the hole's is then refused.
TEST_F(HoleFunctionalTest, AnElementOutsideTheHolesFunctionalBodyIsWarnedOfAndTheSelectionGoesOn) {
  const struct {
    const char* name;
    const char* combo;
    const char* line;
    Lines shown;
    const char* state;
  } cases[] = {{"up to plane", "ComboExt", "Up To Plane", {"WarningMessage01"}, "ModifState"},
               {"up to surface", "ComboExt", "Up To Surface", {"WarningMessage01", "PrtLimitInp6"}, "SurfaceState"},
               {"thread bottom", "ComboBottomType", "UptoPlane", {"WarningMessage01", "PrtLimitInp6"}, "ModifState"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(CreateFunctionalOnTop(), nullptr);
    QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new ForeignBodyServices; });
    if (std::string(c.combo) == "ComboBottomType") user.Check("ChkTh", true);
    user.Select(c.combo, c.line);
    const size_t before = ShownKeys().size();
    user.PickCell("face", "Bottom", "Pad.1");
    const Lines shown = ShownKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(before), shown.end()), c.shown);
    EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string(c.state));
    user.Cancel();
    QARInstallService("QARIPrtFunctionalServices",
                      []() -> QARBaseUnknown* { return new FunctionalElementStub<QARIPrtFunctionalServices>; });
  }
}

// Without functional design services, or with an active path and a current tool that are no
// functional body, nothing is made: the error is shown and the support asked again.
TEST_F(HoleFunctionalTest, WithoutAFunctionalFactoryNoHoleIsMadeAndTheSupportIsAskedAgain) {
  const struct {
    const char* name;
    bool withServices;
  } cases[] = {{"no functional body", true}, {"no services", false}};
  // The active path and the current tool lead to the part's main body.
  QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(QARPathElement(sample.part));
  QARIPrtPart_var(sample.part)->SetInWorkObject(QARISpecObject_var(sample.body));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.withServices) QARInstallService("QARIPrtFunctionalServices", nullptr);
    ASSERT_NE(CreateFunctionalOnTop(), nullptr);
    EXPECT_EQ(ShownKeys().back(), "PrtInt3");
    EXPECT_EQ(Hole(), nullptr);
    EXPECT_TRUE(BodyContents().empty());
    EXPECT_EQ(creation->GetCurrentState()->GetName(), std::string("SurfState"));
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

TEST_F(HoleFunctionalTest, InAnAssemblysContextTheFunctionalSetIsEmptiedOnlyUnderItsSwitches) {
  const struct {
    int on, off;
    bool assembly;
    int emptied;
  } cases[] = {{1, 0, true, 1}, {1, 1, true, 0}, {0, 0, true, 0}, {1, 0, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.on << c.off << c.assembly);
    FQYR216_EmptyCFS = c.on;
    NO_FQYR216_EmptyCFS = c.off;
    ASSERT_NE(
        CreateFunctionalOnTop(c.assembly ? +[](QARPrtCreateHoleCom& made) { made.SetZwAssemblyContext(); } : nullptr),
        nullptr);
    ASSERT_NE(Functional(), nullptr);
    EXPECT_EQ(Functional()->GetInteger("CFSEmptied"), c.emptied);
    user.Cancel();
  }
}

}  // namespace
