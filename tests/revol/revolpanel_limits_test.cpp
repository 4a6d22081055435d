// The two angular limits of the classic shaft and groove panel: two angle editors, or, with the
// up-to limits, a kind combo per limit whose lines the style manager filters, and an angle editor
// or an element field (with the menu of its kind) and an offset, after the kind chosen.
#include <gtest/gtest.h>

#include "revolpanel_fixture.h"

namespace revolpaneltest {
namespace {

const Strings kPlaneMenu = {"QARZVNPlaneMenu",           "QARZVNRefXYPlaneMenu",      "QARZVNRefYZPlaneMenu",
                            "QARZVNRefZXPlaneMenu",      "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu",
                            "QARZVNRefLocalZXPlaneMenu", "QARZVNRefPlaneBrowserMenu"};
const Strings kSurfaceMenu = {"QARZVNExtrapolMenu", "QARZVNAssembleMenu"};

TEST_F(RevolPanelTest, WithoutUpToLimitsTheAnglesHaveTheirOwnEditors) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  EXPECT_NE(Window("LimitFrame"), nullptr);
  EXPECT_EQ(Combo("CmbEnd"), nullptr);
  EXPECT_EQ(Window("FraEnd"), nullptr);
  for (const auto& [name, limit] : {std::pair<const char*, int>{"EndAngle", 1}, {"StartAngle", 2}}) {
    QARQvoParamFrame* angle = Editor(name);
    ASSERT_NE(angle, nullptr) << name;
    EXPECT_EQ(angle->GetParameter().get(), Revol(revol)->GetAngleParameter(limit).get()) << name;
    EXPECT_EQ(angle->GetEditorStyle(), unsigned(QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel));
  }
  ASSERT_TRUE(Editor("EndAngle")->TypeValue(120.0));
  EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(1), 120.0);
  ASSERT_TRUE(Editor("StartAngle")->TypeValue(15.0));
  EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(2), 15.0);
}

// The up-to limits need the base library's switch and a revolution able to take them.
TEST_F(RevolPanelTest, TheUpToLayoutNeedsTheSwitchAndARevolutionThatOffersIt) {
  struct Case {
    int upto;
    int capable;
    bool combos;
  };
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "switch " << c.upto << ", capable " << c.capable);
    SwitchOn upto(prt_revol_upto, c.upto);
    QARSpecObject* revol = NewRevol();
    revol->SetAttribute("UpToCapable", c.capable);
    Edit(revol);
    EXPECT_EQ(panel->IsUpToLayout(), c.combos);
    EXPECT_EQ(Combo("CmbEnd") != nullptr, c.combos);
    EXPECT_EQ(Combo("CmbStart") != nullptr, c.combos);
    EXPECT_EQ(Window("LimitFrame") == nullptr, c.combos);
    ASSERT_TRUE(panel->PushCancel());
  }
}

class RevolUpToTest : public RevolPanelTest {
 public:
  void SetUp() override {
    RevolPanelTest::SetUp();
    upto_ = std::make_unique<SwitchOn>(prt_revol_upto);
  }
  void TearDown() override {
    upto_.reset();
    RevolPanelTest::TearDown();
  }

 private:
  std::unique_ptr<SwitchOn> upto_;
};

TEST_F(RevolUpToTest, TheCombosListEveryKindUnderTheCatalogsTexts) {
  Edit(NewRevol());
  EXPECT_EQ(Lines(Combo("CmbEnd")),
            (Strings{"First angle", "Up to next", "Up to last", "Up to plane", "Up to surface"}));
  EXPECT_EQ(Lines(Combo("CmbStart")),
            (Strings{"Second angle", "Up to next", "Up to last", "Up to plane", "Up to surface"}));
  EXPECT_EQ(Combo("CmbEnd")->GetSelect(), 0);
  EXPECT_EQ(panel->GetEndTypeSelect(), PrtLimitDimension);
}

// A style that allows only some kinds lists those, in kind order; a kind it does not allow has no
// line to select.
TEST_F(RevolUpToTest, TheStyleManagerFiltersTheKinds) {
  QARSpecObject* revol = NewRevol();
  Revol(revol)->SetLimitType(2, PrtLimitUpToLast);
  Edit(revol, kShaft, [](SpyRevolCommand& c) { c.SetStyle(0, 0, 1 << PrtLimitDimension, (1 << 0) | (1 << 3)); });
  EXPECT_EQ(Lines(Combo("CmbEnd")), Strings{"First angle"});
  EXPECT_EQ(Lines(Combo("CmbStart")), (Strings{"Second angle", "Up to plane"}));
  EXPECT_EQ(Combo("CmbStart")->GetSelect(), -1);
  ASSERT_TRUE(Combo("CmbStart")->SelectLine(1));
  EXPECT_EQ(Revol(revol)->GetLimitType(2), PrtLimitUpToPlane);
}

struct KindCase {
  const char* name;
  int limit;
  int revolKind;
  int line;
  int written;
  Strings panelPart;
  const char* field;  // what the input cell shows: "angle", "element" or "none"
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKindCases[] = {
    {"FirstAngle", 1, RevolPanelTest::kShaft, 0, 0, {"UpdateShape", "QARPrtEndDimNotification"}, "angle"},
    {"FirstNextOfShaft", 1, RevolPanelTest::kShaft, 1, 1, {"UpdateShape", "QARPrtEndNextNotification"}, "none"},
    // A groove writes its own up to next.
    {"FirstNextOfGroove", 1, RevolPanelTest::kGroove, 1, 5, {"UpdateShape", "QARPrtEndNextNotification"}, "none"},
    {"FirstLast", 1, RevolPanelTest::kShaft, 2, 2, {"UpdateShape", "QARPrtEndLastNotification"}, "none"},
    // An element kind waits for its element before the shape is updated.
    {"FirstPlane", 1, RevolPanelTest::kShaft, 3, 3, {"QARPrtEndPlaneNotification"}, "element"},
    {"FirstSurface", 1, RevolPanelTest::kShaft, 4, 4, {"QARPrtEndSurfNotification"}, "element"},
    {"SecondNextOfGroove", 2, RevolPanelTest::kGroove, 1, 5, {"UpdateShape", "QARPrtStartNextNotification"}, "none"},
    {"SecondLast", 2, RevolPanelTest::kShaft, 2, 2, {"UpdateShape", "QARPrtStartLastNotification"}, "none"},
    {"SecondPlane", 2, RevolPanelTest::kShaft, 3, 3, {"QARPrtStartPlaneNotification"}, "element"},
    {"SecondSurface", 2, RevolPanelTest::kShaft, 4, 4, {"QARPrtStartSurfNotification"}, "element"},
};

class RevolKindTest : public RevolUpToTest, public testing::WithParamInterface<KindCase> {};

TEST_P(RevolKindTest, ChoosingAKindWritesItTellsTheCommandAndShowsItsField) {
  const KindCase& c = GetParam();
  QARSpecObject* revol = NewRevol(c.revolKind);
  // From another kind, so that every line is a change.
  Revol(revol)->SetLimitType(c.limit, c.line == 0 ? PrtLimitUpToLast : PrtLimitDimension);
  Edit(revol, c.revolKind);
  const char* prefix = c.limit == 1 ? "End" : "Start";
  const std::string combo = std::string("Cmb") + prefix;
  spy->log.clear();
  ASSERT_TRUE(Combo(combo.c_str())->SelectLine(c.line));

  EXPECT_EQ(Revol(revol)->GetLimitType(c.limit), c.written);
  EXPECT_EQ(spy->PanelPart(), c.panelPart);
  EXPECT_EQ(c.limit == 1 ? panel->GetEndTypeSelect() : panel->GetStartTypeSelect(), c.line);
  SelectorField* element = Selector((std::string("Fra") + prefix + "Lim").c_str());
  QARQvoParamFrame* angle = Editor((std::string("Fra") + prefix + "LimAngle").c_str());
  QARDialog* offset = Window((std::string("Fra") + prefix + "OffsetFrame").c_str());
  const std::string field = c.field;
  EXPECT_EQ(Shows(element), field == "element");
  EXPECT_EQ(Shows(angle), field == "angle");
  EXPECT_EQ(Enabled(angle), field == "angle");
  EXPECT_EQ(Enabled(offset), field != "angle");
  if (c.line == PrtLimitUpToPlane) {
    EXPECT_EQ(MenuItems(element), kPlaneMenu);
  }
  if (c.line == PrtLimitUpToSurface) {
    EXPECT_EQ(MenuItems(element), kSurfaceMenu);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RevolKindTest, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The element field keeps the menu of the last element kind chosen.
TEST_F(RevolUpToTest, TheElementMenuFollowsTheElementKinds) {
  QARSpecObject* revol = NewRevol();
  Revol(revol)->SetLimitType(1, PrtLimitUpToSurface);
  Edit(revol);
  EXPECT_EQ(MenuItems(Selector("FraEndLim")), kSurfaceMenu);
  EXPECT_EQ(MenuItems(Selector("FraStartLim")), kPlaneMenu);
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitUpToLast));
  EXPECT_EQ(MenuItems(Selector("FraEndLim")), kSurfaceMenu);
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitUpToPlane));
  EXPECT_EQ(MenuItems(Selector("FraEndLim")), kPlaneMenu);
}

// From an angle to an element and back, the field and the angle take each other's place in the
// input cell.
TEST_F(RevolUpToTest, TheAngleAndTheElementFieldShareOneCell) {
  Edit(NewRevol());
  auto cell = [this] {
    const auto tab = static_cast<QARDlgFrame*>(Window("FraEndLimInp"))->GetHorizontalTab(0);
    return tab.size() == 1 ? tab.front().control : nullptr;
  };
  EXPECT_EQ(cell(), Editor("FraEndLimAngle"));
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitUpToPlane));
  EXPECT_EQ(cell(), Selector("FraEndLim"));
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitUpToNext));
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitDimension));
  EXPECT_EQ(cell(), Editor("FraEndLimAngle"));
  EXPECT_TRUE(Shows(Editor("FraEndLimAngle")));
  EXPECT_FALSE(Shows(Selector("FraEndLim")));
}

// A revolution made before the up-to limits gets its limits when a kind is first chosen; the
// offset editors then edit the limits' own offsets.
TEST_F(RevolUpToTest, AKindChosenBeforeTheLimitsExistCreatesThem) {
  QARSpecObject* revol = NewRevol();
  revol->SetAttribute("LimitsReady", 0);
  Edit(revol);
  ASSERT_EQ(QARIPrtRevol_var(revol)->AreLimitsReady(), E_FAIL);
  ASSERT_TRUE(Combo("CmbEnd")->SelectLine(PrtLimitUpToLast));
  EXPECT_EQ(QARIPrtRevol_var(revol)->AreLimitsReady(), S_OK);
  EXPECT_EQ(Revol(revol)->GetLimitType(1), PrtLimitUpToLast);
  for (const auto& [name, limit] : {std::pair<const char*, int>{"FraEndOffFrmSurf", 1}, {"FraStartOffFrmSurf", 2}}) {
    QARIPrtAngularLimit_var angular(limit == 1 ? Revol(revol)->GetFirstLimit() : Revol(revol)->GetSecondLimit());
    QARIQvoParm_var offset;
    ASSERT_EQ(angular->GetOffset(offset), S_OK);
    EXPECT_EQ(Editor(name)->GetParameter().get(), offset.get()) << name;
  }
}

}  // namespace
}  // namespace revolpaneltest
