// The classic pad and pocket panel's controls as the user acts on them: each action changes the
// prism, tells the definition command, or asks for a shape update, exactly as listed per control.
#include <functional>

#include "prismpanel_fixture.h"
#include "qar/features/shape.h"

namespace prismpaneltest {
namespace {

struct ControlCase {
  const char* name;
  int pocket;
  // Brings the panel where the action can be done; not part of what is checked.
  std::function<void(PrismPanelTest&, const QARIPrism_var&)> prepare;
  std::function<bool(PrismPanelTest&)> act;
  Strings panelPart;
  std::function<void(const QARIPrism_var&)> check;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

void Nothing(PrismPanelTest&, const QARIPrism_var&) {}
void NoCheck(const QARIPrism_var&) {}

std::function<bool(PrismPanelTest&)> ClickCheck(const char* name) {
  return [name](PrismPanelTest& t) { return t.Check(name) && t.Check(name)->Click(); };
}
std::function<bool(PrismPanelTest&)> SelectLine(const char* combo, int line) {
  return [combo, line](PrismPanelTest& t) { return t.Combo(combo) && t.Combo(combo)->SelectLine(line); };
}
std::function<bool(PrismPanelTest&)> ClickSelector(const char* name) {
  return [name](PrismPanelTest& t) { return t.ClickSelector(name); };
}
std::function<void(PrismPanelTest&, const QARIPrism_var&)> WithKind(int limit, int kind) {
  return [limit, kind](PrismPanelTest&, const QARIPrism_var& prism) { prism->SetLimitType(limit, kind); };
}
std::function<void(const QARIPrism_var&)> KindIs(int limit, int kind) {
  return [limit, kind](const QARIPrism_var& prism) { EXPECT_EQ(prism->GetLimitType(limit), kind); };
}

const Strings kUpdate = {"UpdateShape"};
Strings UpdateThen(const char* notification) { return {"UpdateShape", notification}; }

const ControlCase kControlCases[] = {
    {"SymmetryChecked", 0, Nothing, ClickCheck("ChkSym"), kUpdate,
     [](const QARIPrism_var& p) { EXPECT_EQ(p->IsSymmetric(), 1); }},
    // Leaving the symmetry changes the extent: the preview must follow.
    {"SymmetryUnchecked", 0, [](PrismPanelTest&, const QARIPrism_var& p) { p->SetSymmetric(1); }, ClickCheck("ChkSym"),
     kUpdate, [](const QARIPrism_var& p) { EXPECT_EQ(p->IsSymmetric(), 0); }},
    {"ReverseDirection", 0, Nothing, [](PrismPanelTest& t) { return t.Button("PshRev")->Push(); },
     UpdateThen("QARPrtAxisRevNotification"),
     [](const QARIPrism_var& p) { EXPECT_LT(p->GetDirectionVector().GetZ(), 0.0); }},
    {"NormalUnchecked", 0, Nothing, ClickCheck("ChkNormal"), {"QARPrtAxisSelNotification"}, NoCheck},
    {"NormalChecked", 0, [](PrismPanelTest& t, const QARIPrism_var&) { t.panel->SetNormalState(QARDlgUncheck); },
     ClickCheck("ChkNormal"), UpdateThen("QARPrtAxisNormalNotification"),
     [](const QARIPrism_var& p) { EXPECT_EQ(QARIPrtPrism_var(p)->IsNormalToProfile(), 1); }},
    // The command unchecks the box as the user would.
    {"NormalUncheckedByTheCommand",
     0,
     Nothing,
     [](PrismPanelTest& t) {
       t.panel->SetNormalStateToProfileSensitivity(QARDlgUncheck);
       return true;
     },
     {"QARPrtAxisSelNotification"},
     NoCheck},
    {"DirectionField", 0, Nothing, ClickSelector("FraDir2"), {"QARPrtAxisNoNormalNotification"}, NoCheck},
    {"EndDimension", 0, WithKind(1, 2), SelectLine("CmbEnd", 0), UpdateThen("QARPrtEndDimNotification"), KindIs(1, 0)},
    {"EndUpToNext", 0, Nothing, SelectLine("CmbEnd", 1), UpdateThen("QARPrtEndNextNotification"), KindIs(1, 1)},
    {"PocketEndUpToNext", 1, Nothing, SelectLine("CmbEnd", 1), UpdateThen("QARPrtEndNextNotification"), KindIs(1, 5)},
    {"EndUpToLast", 0, Nothing, SelectLine("CmbEnd", 2), UpdateThen("QARPrtEndLastNotification"), KindIs(1, 2)},
    {"EndUpToPlane", 0, Nothing, SelectLine("CmbEnd", 3), {"QARPrtEndPlaneNotification"}, KindIs(1, 3)},
    {"EndUpToSurface", 0, Nothing, SelectLine("CmbEnd", 4), {"QARPrtEndSurfNotification"}, KindIs(1, 4)},
    {"StartUpToLast", 0, Nothing, SelectLine("CmbStart", 2), UpdateThen("QARPrtStartLastNotification"), KindIs(2, 2)},
    {"StartUpToPlane", 0, Nothing, SelectLine("CmbStart", 3), {"QARPrtStartPlaneNotification"}, KindIs(2, 3)},
    {"EndElementField", 0, WithKind(1, 3), ClickSelector("FraEnd3"), {"QARPrtEndSelNotification"}, NoCheck},
    {"StartElementField", 0, WithKind(2, 4), ClickSelector("FraStart3"), {"QARPrtStartSelNotification"}, NoCheck},
    {"ProfileField", 0, Nothing, ClickSelector("FraProf1"), {"QARPrtProfileNotification"}, NoCheck},
    // The thin options tell the definition command, which updates the shape.
    {"ThinChecked", 0, Nothing, ClickCheck("ChkThin"), kUpdate,
     [](const QARIPrism_var& p) { EXPECT_EQ(p->IsThin(), 1); }},
    {"NeutralFibre", 0, [](PrismPanelTest& t, const QARIPrism_var&) { t.Check("ChkThin")->Click(); },
     ClickCheck("ChkFiber"), kUpdate, [](const QARIPrism_var& p) { EXPECT_EQ(p->IsNeutralFiber(), 1); }},
    {"MergeEnds", 0, [](PrismPanelTest& t, const QARIPrism_var&) { t.Check("ChkThin")->Click(); },
     ClickCheck("ChkMerge"), kUpdate, [](const QARIPrism_var& p) { EXPECT_EQ(p->IsMergeEnd(), 1); }},
};

class PrismPanelControlTest : public PrismPanelTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PrismPanelControlTest, ActionChangesThePrismTellsTheCommandAndAsksForTheShape) {
  const ControlCase& c = GetParam();
  QARSpecObject* prism = NewPrism(c.pocket);
  Edit(prism, c.pocket);
  ASSERT_NE(panel, nullptr);
  c.prepare(*this, Prism(prism));
  command->log.clear();

  ASSERT_TRUE(c.act(*this));

  EXPECT_EQ(command->PanelPart(), c.panelPart);
  c.check(Prism(prism));
}

INSTANTIATE_TEST_SUITE_P(Controls, PrismPanelControlTest, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An element kind waits for its element: the selector takes the menu of that kind.
TEST_F(PrismPanelTest, ChoosingAnElementKindGivesTheSelectorTheMenuOfThatKind) {
  Edit(NewPrism());
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(4));
  EXPECT_EQ(MenuItems(Selector("FraEnd3")), (Strings{"QARZVNExtrapolMenu", "QARZVNAssembleMenu"}));
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(3));
  ASSERT_FALSE(MenuItems(Selector("FraEnd3")).empty());
  EXPECT_EQ(MenuItems(Selector("FraEnd3")).front(), "QARZVNPlaneMenu");
}

// The side button reverses what the profile allows: the side of a single open contour, the outer
// side of an adding pocket; a closed profile of a pad has no side to reverse.
TEST_F(PrismPanelTest, ReverseSideFollowsTheProfile) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  EXPECT_EQ(panel->GetReverseSideMode(), 0);
  EXPECT_FALSE(Enabled(Button("PshRevSide")));

  // One open contour: two lines of the sketch are left.
  QARBody* wire = new QARBody;
  QARVertex* a = wire->AddVertex(QARMathPoint(0, 0, 0), "Point.1");
  QARVertex* b = wire->AddVertex(QARMathPoint(30, 0, 0), "Point.2");
  QARVertex* c = wire->AddVertex(QARMathPoint(30, 20, 0), "Point.3");
  wire->AddLine(a, b, "Line.1");
  wire->AddLine(b, c, "Line.2");
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  panel->Refresh();
  EXPECT_EQ(panel->GetReverseSideMode(), 1);
  command->log.clear();
  ASSERT_TRUE(Button("PshRevSide")->Push());
  EXPECT_EQ(Prism(pad)->GetSide(), -1);
  EXPECT_FALSE(command->log.empty());

  // Thin takes the side over; unchecking it gives the button back.
  ASSERT_TRUE(Check("ChkThin")->Click());
  EXPECT_FALSE(Enabled(Button("PshRevSide")));
  ASSERT_TRUE(Check("ChkThin")->Click());
  EXPECT_TRUE(Enabled(Button("PshRevSide")));
}

TEST_F(PrismPanelTest, ReverseSideOfAnAddingPocketTogglesTheOuterSide) {
  QARSpecObject* pocket = NewPrism(1);
  QARIShapeFeatureProperties_var(pocket)->SetPolarity(PrtAdd);
  Edit(pocket, 1);
  EXPECT_EQ(panel->GetReverseSideMode(), 2);
  command->log.clear();
  ASSERT_TRUE(Button("PshRevSide")->Push());
  EXPECT_EQ(Prism(pocket)->IsOuterSide(), 1);
  EXPECT_EQ(command->log, kUpdate);
  ASSERT_TRUE(Button("PshRevSide")->Push());
  EXPECT_EQ(Prism(pocket)->IsOuterSide(), 0);
}

// Thin: its options follow the box; the neutral fibre makes the second thickness follow the first.
TEST_F(PrismPanelTest, ThinOptionsFollowTheirChecks) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  const char* options[] = {"LabThin1", "LabThin2", "FraThin1", "FraThin2", "ChkFiber", "ChkMerge"};
  for (const char* name : options) EXPECT_FALSE(Enabled(Window(name))) << name;
  EXPECT_FALSE(MoreShown());

  ASSERT_TRUE(Check("ChkThin")->Click());
  for (const char* name : options) EXPECT_TRUE(Enabled(Window(name))) << name;
  EXPECT_TRUE(MoreShown());

  QARIQvoParm_var second = Prism(pad)->GetThinThickness(2);
  ASSERT_TRUE(Check("ChkFiber")->Click());
  EXPECT_FALSE(Enabled(Window("LabThin2")));
  EXPECT_FALSE(Enabled(Window("FraThin2")));
  EXPECT_EQ(second->GetUserAccessMode(), 0);
  ASSERT_TRUE(Check("ChkFiber")->Click());
  EXPECT_TRUE(Enabled(Window("FraThin2")));
  EXPECT_EQ(second->GetUserAccessMode(), 3);

  ASSERT_TRUE(Check("ChkThin")->Click());
  EXPECT_EQ(Prism(pad)->IsThin(), 0);
  for (const char* name : options) EXPECT_FALSE(Enabled(Window(name))) << name;
}

// The profile actions a derived panel wires: edit the sketch of a profile, or create one.
class ProfileActionsPanel : public QARPrtPrismPanel {
 public:
  ProfileActionsPanel() : QARPrtPrismPanel("ProfileActions", 0, 0x4040100, 1) {}
  void PushProfile() { PushProf(nullptr, nullptr, nullptr); }
  void PushProfileItem() { PushItemProf(nullptr, nullptr, nullptr); }
};

TEST_F(PrismPanelTest, ProfileActionsRunTheSketcherOrCreateAProfile) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  auto* derived = new ProfileActionsPanel;
  derived->SetFatherCommand(command);
  derived->SetPrism(Prism(pad));
  command->log.clear();
  derived->PushProfile();
  derived->PushProfileItem();
  QARIPrtProfile_var(Prism(pad)->GetProfile())->RemoveElement(1);
  derived->PushProfile();
  EXPECT_EQ(command->log, (Strings{"QARPrtRunSketcherNotification", "QARPrtEditProfileNotification",
                                   "QARPrtProfileCreationNotification"}));
  derived->SetPrism(QARIPrism_var());
  derived->RequestDelayedDestruction();
}

}  // namespace
}  // namespace prismpaneltest
