// The classic pad and pocket panel following its prism: the model events of the prism, its
// direction, limits and profile refresh the panel, and the limit frames switch between the length
// row and the offset row with the sensitivities of each kind.
#include "prismpanel_fixture.h"

namespace prismpaneltest {
namespace {

// The controls of the first-limit frame in one grid column, in order.
Strings Column(QARDialog* frame, int column) {
  Strings names;
  if (auto* window = dynamic_cast<QARDlgWindow*>(frame))
    for (const auto& attached : window->GetHorizontalTab(column)) names.push_back(attached.control->GetName());
  return names;
}

struct KindCase {
  int kind;
  std::string line;  // the line of "CmbEnd" shown
  bool offsetRow;    // row 3 (offset) shown instead of row 1 (length)
  bool offsetEnabled;
  bool elementEnabled;
  bool symmetryEnabled;
};

// The first limit's kind changed in the model: the combo, the rows and the sensitivities follow.
TEST_F(PrismPanelTest, FirstLimitFrameFollowsTheKindOfTheLimit) {
  QARSpecObject* pocket = NewPrism(1);
  Edit(pocket, 1);
  const KindCase cases[] = {
      {1, "Up to next", true, true, false, false},  {2, "Up to last", true, true, false, false},
      {3, "Up to plane", true, false, true, false}, {4, "Up to surface", true, false, true, false},
      {5, "Up to next", true, true, false, false},  {0, "Dimension", false, false, false, true},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    Prism(pocket)->SetLimitType(1, c.kind);
    QARDlgCombo* combo = Combo("CmbEnd");
    QARUnicodeString line;
    combo->GetLine(line, combo->GetSelect());
    EXPECT_EQ(line.str(), c.line);
    EXPECT_EQ(Shows(Window("FraEnd4")), c.offsetRow);
    EXPECT_EQ(Shows(Window("LabEndOffset")), c.offsetRow);
    EXPECT_EQ(Shows(Window("FraEnd2")), !c.offsetRow);
    EXPECT_EQ(Shows(Window("LabEndValue")), !c.offsetRow);
    if (c.offsetRow) {
      EXPECT_EQ(Enabled(Window("FraEnd4")), c.offsetEnabled);
      EXPECT_EQ(Column(Window("FraEnd"), 0), (Strings{"LabEndType", "LabEndLim", "LabEndOffset"}));
      EXPECT_EQ(Column(Window("FraEnd"), 1), (Strings{"CmbEnd", "FraEnd3", "FraEnd4"}));
    } else {
      EXPECT_EQ(Column(Window("FraEnd"), 0), (Strings{"LabEndType", "LabEndValue", "LabEndLim"}));
      EXPECT_EQ(Column(Window("FraEnd"), 2), (Strings{"CmbEnd", "FraEnd2", "FraEnd3"}));
    }
    EXPECT_EQ(Enabled(Selector("FraEnd3")), c.elementEnabled);
    EXPECT_EQ(Enabled(Window("LabEndLim")), c.elementEnabled);
    EXPECT_EQ(Enabled(Check("ChkSym")), c.symmetryEnabled);
  }
}

// Up to a plane: the offset waits for the plane; the limit's element makes it usable.
TEST_F(PrismPanelTest, OffsetOfAnElementLimitWaitsForTheElement) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  ASSERT_TRUE(Combo("CmbStart")->SelectLine(3));
  EXPECT_FALSE(Enabled(Window("FraStart4")));
  EXPECT_FALSE(Enabled(Window("LabStartOffset")));
  EXPECT_TRUE(Enabled(Selector("FraStart3")));
  // Only the first limit decides the symmetry.
  EXPECT_TRUE(Enabled(Check("ChkSym")));

  Prism(pad)->SetLimitingElement(2, QARISpecObject_var(box.sketch));
  EXPECT_TRUE(Enabled(Window("FraStart4")));
  EXPECT_TRUE(Enabled(Window("LabStartOffset")));
  EXPECT_EQ(Shown(Selector("FraStart3")), "Sketch.1");
}

TEST_F(PrismPanelTest, SymmetryAndDirectionFollowTheModel) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  EXPECT_EQ(Check("ChkNormal")->GetState(), QARDlgCheck);

  Prism(pad)->SetSymmetric(1);
  EXPECT_EQ(Check("ChkSym")->GetState(), QARDlgCheck);
  Prism(pad)->SetSymmetric(0);
  EXPECT_EQ(Check("ChkSym")->GetState(), QARDlgUncheck);

  Prism(pad)->SetDirectionElement(QARISpecObject_var(box.sketch));
  EXPECT_EQ(Check("ChkNormal")->GetState(), QARDlgUncheck);
  EXPECT_EQ(Shown(Selector("FraDir2")), "Sketch.1");
  QARIPrtPrism_var(pad)->SetNormalToProfile();
  EXPECT_EQ(Check("ChkNormal")->GetState(), QARDlgCheck);
  EXPECT_EQ(Shown(Selector("FraDir2")), "No selection");
}

// The profile field names a sketch itself, a planar face through the profile; without a sketch
// behind the profile its menu offers no way to the profile's definition. The command refreshes the
// panel after the profile changed under it (a stacked command).
TEST_F(PrismPanelTest, ProfileFieldAndMenuFollowTheProfile) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  EXPECT_EQ(Shown(Selector("FraProf1")), "Sketch.2");
  const Strings full = MenuItems(Selector("FraProf1"));
  EXPECT_NE(std::find(full.begin(), full.end(), "QARZVNGoToProfileDefMenu"), full.end());

  auto access = QARHandle<QARBRepAccess>::Adopt(new QARBRepAccess(box.box->FindCell("Top"), box.box, box.pad));
  QARISpecObject_var face = QARIFeaturize_var(access.get())->Featurize();
  QARIPrtProfile_var profile(Prism(pad)->GetProfile());
  profile->RemoveElement(1);
  profile->AddElement(face);
  panel->Refresh();
  const Strings shortMenu = MenuItems(Selector("FraProf1"));
  EXPECT_EQ(std::find(shortMenu.begin(), shortMenu.end(), "QARZVNGoToProfileDefMenu"), shortMenu.end());
  EXPECT_EQ(shortMenu.size(), full.size() - 1);
  EXPECT_EQ(Shown(Selector("FraProf1")), Prism(pad)->GetProfile()->GetName().str());

  profile->RemoveElement(1);
  panel->Refresh();
  EXPECT_EQ(MenuItems(Selector("FraProf1")), full);
  EXPECT_EQ(Shown(Selector("FraProf1")), "No selection");
}

// Without its prism the panel follows nothing: every model callback is gone from the publishers.
TEST_F(PrismPanelTest, RemovingThePrismRemovesEveryModelCallback) {
  QARSpecObject* pad = NewPrism();
  QARIPrism_var prism = Prism(pad);
  QARIPrtLimit_var first(prism->GetFirstLimit()), second(prism->GetSecondLimit());
  auto count = [&] {
    auto of = [](QARBaseUnknown* object) { return QARIModelEvents_var(object)->GetDispatcher()->GetCallbackCount(); };
    auto ofParameter = [](const QARIQvoParm_var& p) {
      return QARIParmEvents_var(p)->GetDispatcher()->GetCallbackCount();
    };
    return of(pad) + of(prism->GetDirection().get()) + of(first.get()) + of(second.get()) +
           of(prism->GetProfile().get()) + ofParameter(first->GetLength()) + ofParameter(second->GetLength());
  };
  const int before = count();
  Edit(pad);
  const int following = count();

  panel->SetPrism(QARIPrism_var());
  EXPECT_EQ(following - count(), 10);
  prism->SetSymmetric(1);
  EXPECT_EQ(Check("ChkSym")->GetState(), QARDlgUncheck);
  EXPECT_GE(count(), before);
}

// A panel built without More part (as the drafted-filleted panel is) has no second limit, direction
// or thin frame: whatever touches them does nothing, the rest works.
TEST_F(PrismPanelTest, PanelWithoutMorePartSkipsTheControlsItLacks) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  auto* lean = new QARPrtPrismPanel("LeanPanel", 0, 0x4040100, 0);
  lean->SetFatherCommand(command);
  lean->SetPrism(Prism(pad));
  lean->Initialize();
  for (const char* name : {"FraStart", "CmbStart", "FraDir", "ChkNormal", "FrmThin", "FraThin1"})
    EXPECT_EQ(lean->FindDialog(name), nullptr) << name;

  Prism(pad)->SetLimitType(2, 3);
  Prism(pad)->SetLimitingElement(2, QARISpecObject_var(box.sketch));
  Prism(pad)->SetDirectionElement(QARISpecObject_var(box.sketch));
  lean->SetSelectLook(2, 1);
  lean->SetSelectLook(4, 1);
  lean->SetStartTypeSelect(1);
  EXPECT_EQ(lean->GetNormalState(), 0ul);
  // Thin needs its whole frame: the check alone changes nothing.
  auto* thin = dynamic_cast<QARDlgCheckButton*>(lean->FindDialog("ChkThin"));
  ASSERT_NE(thin, nullptr);
  ASSERT_TRUE(thin->Click());
  EXPECT_EQ(Prism(pad)->IsThin(), 0);

  auto* kinds = dynamic_cast<QARDlgCombo*>(lean->FindDialog("CmbEnd"));
  ASSERT_NE(kinds, nullptr);
  ASSERT_TRUE(kinds->SelectLine(2));
  EXPECT_EQ(Prism(pad)->GetLimitType(1), 2);
  lean->SetPrism(QARIPrism_var());
  lean->RequestDelayedDestruction();
}

}  // namespace
}  // namespace prismpaneltest
