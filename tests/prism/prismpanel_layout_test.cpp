// How the classic pad and pocket panel opens: its title and texts from its resources, the limit
// kinds the style offers, the thin options, the frames and menus an existing prism opens with, and
// the selection focus its command gives the fields.
#include "prismpanel_fixture.h"
#include "qar/catalogs.h"
#include "qar/settings.h"

namespace prismpaneltest {
namespace {

const Strings kAllKinds = {"Dimension", "Up to next", "Up to last", "Up to plane", "Up to surface"};

TEST_F(PrismPanelTest, TitleAndValueLabelsNameTheFeatureType) {
  Edit(NewPrism(0));
  EXPECT_EQ(panel->GetTitle().str(), "Pad Definition");
  EXPECT_EQ(Window("LabEndValue")->GetTitle().str(), "Length: ");
  EXPECT_EQ(Window("LabStartValue")->GetTitle().str(), "Length: ");
  EXPECT_EQ(Window("FrmThin")->GetTitle().str(), "Thin Pad");
  EXPECT_EQ(Window("ChkThin")->GetTitle().str(), "Thin Pad");
  EXPECT_EQ(Window("FraProf")->GetTitle().str(), "Profile/Surface");
  EXPECT_EQ(panel->GetDefaultButton(), QARDlgWndBtnOK);

  QARCommandSelector::Get().CancelInnermostCommand();
  Edit(NewPrism(1), 1);
  EXPECT_EQ(panel->GetTitle().str(), "Pocket Definition");
  EXPECT_EQ(Window("LabEndValue")->GetTitle().str(), "Depth: ");
  EXPECT_EQ(Window("FrmThin")->GetTitle().str(), "Thin Pocket");
}

// Each parameter editor edits its own parameter of the prism, with a spinner and no label.
TEST_F(PrismPanelTest, ParameterEditorsEditThePrismParameters) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(2, 1);
  Edit(pad);
  QARIPrtLimit_var first(Prism(pad)->GetFirstLimit()), second(Prism(pad)->GetSecondLimit());
  struct Case {
    const char* editor;
    QARIQvoParm_var parameter;
    const char* labelText;
  } cases[] = {{"FraEnd2", first->GetLength(), ""},
               {"FraStart2", second->GetLength(), ""},
               {"FraStart4", second->GetOffset(), "FraStart4"},
               {"FraThin1", Prism(pad)->GetThinThickness(1), "FraThin1"},
               {"FraThin2", Prism(pad)->GetThinThickness(2), "FraThin2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    auto* editor = Find<QARQvoParamFrame>(c.editor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetParameter().get(), c.parameter.get());
    EXPECT_EQ(editor->GetEditorStyle(), unsigned{QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel});
    EXPECT_EQ(editor->GetLabelText().str(), c.labelText);
  }
  // The first limit is a dimension: it has no offset editor until its kind changes.
  EXPECT_EQ(Window("FraEnd4"), nullptr);
}

// A type that is neither pad nor pocket gets no title of its own.
TEST_F(PrismPanelTest, OtherTypeSetsNoTitle) {
  auto* other = new QARPrtPrismPanel("PrismPanel", 2, 0x4040100, 1);
  EXPECT_EQ(other->GetTitle().str(), "");
  other->RequestDelayedDestruction();
}

// The panel's own catalog comes before the dialog's: a text it holds replaces the dialog's.
TEST_F(PrismPanelTest, PanelCatalogOverridesTheDialogTexts) {
  QARSetSessionMessage("QARPrtPrismPanel", "CmbEndLab2", "Until the last face");
  QARSetSessionMessage("QARPrtPrismPanel", "PadLabDim", "Height: ");
  Edit(NewPrism());
  EXPECT_EQ(Lines(Combo("CmbEnd")),
            (Strings{"Dimension", "Up to next", "Until the last face", "Up to plane", "Up to surface"}));
  EXPECT_EQ(Lines(Combo("CmbStart")), kAllKinds);
  EXPECT_EQ(Window("LabEndValue")->GetTitle().str(), "Height: ");
}

struct StyleCase {
  const char* name;
  unsigned long firstLimitMask, secondLimitMask, thinMask;
  Strings endLines, startLines;
  bool thinOptions;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class PrismPanelStyleTest : public PrismPanelTest, public ::testing::WithParamInterface<StyleCase> {};

// The style of the command decides the kinds each limit offers and whether thin is offered.
TEST_P(PrismPanelStyleTest, StyleDecidesKindsAndThinOptions) {
  const StyleCase& c = GetParam();
  Edit(NewPrism(), 0,
       [&c](SpyPrismCommand& cmd) { cmd.SetStyle(15, 0, c.firstLimitMask, c.secondLimitMask, c.thinMask); });
  EXPECT_EQ(Lines(Combo("CmbEnd")), c.endLines);
  EXPECT_EQ(Lines(Combo("CmbStart")), c.startLines);
  for (const char* name : {"ChkThin", "FrmThin", "FraThin1", "FraThin2", "ChkFiber", "ChkMerge", "           "})
    EXPECT_EQ(Window(name) != nullptr, c.thinOptions) << name;
}

const StyleCase kStyleCases[] = {
    {"Everything", 31, 31, 1, kAllKinds, kAllKinds, true},
    {"DimensionThenSurface", 1, 16, 1, {"Dimension"}, {"Up to surface"}, true},
    {"NextAndLastWithoutThin", 6, 9, 0, {"Up to next", "Up to last"}, {"Dimension", "Up to plane"}, false},
};
INSTANTIATE_TEST_SUITE_P(Styles, PrismPanelStyleTest, ::testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A kind the style does not offer has no line: the combo shows none.
TEST_F(PrismPanelTest, KindWithoutLineSelectsNoLine) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(1, 2);
  Edit(pad, 0, [](SpyPrismCommand& cmd) { cmd.SetStyle(15, 0, 1, 31, 1); });
  EXPECT_EQ(Combo("CmbEnd")->GetSelect(), -1);
}

// A pocket up to next (kind 5) shows the line of up to next.
TEST_F(PrismPanelTest, PocketUpToNextOpensOnTheUpToNextLine) {
  QARSpecObject* pocket = NewPrism(1);
  Prism(pocket)->SetLimitType(1, 5);
  Edit(pocket, 1, [](SpyPrismCommand& cmd) { cmd.SetStyle(15, 0, 6, 31, 1); });
  EXPECT_EQ(Combo("CmbEnd")->GetSelect(), 0);
  EXPECT_EQ(Lines(Combo("CmbEnd")).front(), "Up to next");
}

// An existing prism up to a surface opens with the surface menu and the offset row.
TEST_F(PrismPanelTest, UpToSurfaceOpensWithTheSurfaceMenuAndTheOffsetRow) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(1, 4);
  Prism(pad)->SetLimitingElement(1, QARISpecObject_var(box.sketch));
  Edit(pad);
  EXPECT_EQ(MenuItems(Selector("FraEnd3")), (Strings{"QARZVNExtrapolMenu", "QARZVNAssembleMenu"}));
  EXPECT_EQ(MenuItems(Selector("FraStart3")).front(), "QARZVNPlaneMenu");
  EXPECT_TRUE(Shows(Window("FraEnd4")));
  EXPECT_TRUE(Enabled(Window("FraEnd4")));
  EXPECT_FALSE(Shows(Window("FraEnd2")));
  EXPECT_EQ(Shown(Selector("FraEnd3")), "Sketch.1");
  EXPECT_FALSE(Enabled(Check("ChkSym")));
}

// The More part opens for a second limit that is not a plain zero length, unless symmetric.
TEST_F(PrismPanelTest, MorePartOpensForASecondLimitInUse) {
  struct Case {
    int kind;
    double length;
    int symmetric;
    bool more;
  } cases[] = {{0, 0.0, 0, false}, {0, 5.0, 0, true}, {0, 5.0, 1, false}, {2, 0.0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.length + c.symmetric);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetLimitType(2, c.kind);
    Prism(pad)->SetLength(2, c.length);
    Prism(pad)->SetSymmetric(c.symmetric);
    Edit(pad);
    EXPECT_EQ(MoreShown(), c.more);
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// A thin prism opens with its options ready and the side button taken over.
TEST_F(PrismPanelTest, ThinPrismOpensWithItsOptions) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetThin(1);
  Prism(pad)->SetMergeEnd(1);
  Prism(pad)->SetNeutralFiber(1);
  Edit(pad);
  EXPECT_TRUE(MoreShown());
  EXPECT_EQ(Check("ChkThin")->GetState(), QARDlgCheck);
  EXPECT_EQ(Check("ChkMerge")->GetState(), QARDlgCheck);
  EXPECT_EQ(Check("ChkFiber")->GetState(), QARDlgCheck);
  EXPECT_FALSE(Enabled(Button("PshRevSide")));
  EXPECT_TRUE(Enabled(Window("FraThin1")));
  EXPECT_FALSE(Enabled(Window("FraThin2")));
  EXPECT_FALSE(Enabled(Window("LabThin2")));

  int off = 0;
  panel->AdaptThinProperty(off);
  EXPECT_FALSE(Enabled(Check("ChkThin")));
  EXPECT_EQ(Check("ChkThin")->GetState(), QARDlgUncheck);
  EXPECT_FALSE(Enabled(Window("FraThin1")));
  int on = 1;
  panel->AdaptThinProperty(on);
  EXPECT_TRUE(Enabled(Check("ChkThin")));
}

// A surface profile has no normal: with the More part open, the panel hands the direction to the
// user's pick.
TEST_F(PrismPanelTest, SurfaceProfileHandsTheDirectionToAPick) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  auto access = QARHandle<QARBRepAccess>::Adopt(
      new QARBRepAccess(second.cylinder->FindCell("Lateral"), second.cylinder, second.pad));
  QARISpecObject_var lateral = QARIFeaturize_var(access.get())->Featurize();
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetDirectionElement(QARISpecObject_var(box.sketch));
  QARIPrtProfile_var profile(Prism(pad)->GetProfile());
  profile->RemoveElement(1);
  profile->AddElement(lateral);
  Prism(pad)->SetLimitType(2, 2);
  Edit(pad);
  EXPECT_TRUE(MoreShown());
  EXPECT_FALSE(Enabled(Check("ChkNormal")));
  EXPECT_EQ(Check("ChkNormal")->GetState(), QARDlgUncheck);
  EXPECT_TRUE(Selector("FraDir2")->IsSelected());
  EXPECT_FALSE(Enabled(Check("ChkThin")));
  // Unchecked already: setting it so again raises nothing, and the command waits for the
  // direction in its own state.
  EXPECT_EQ(std::find(command->log.begin(), command->log.end(), "QARPrtAxisSelNotification"), command->log.end());
  EXPECT_STREQ(command->GetCurrentStateName(), "DirState");
}

// The command gives each field the focus while it waits for a pick in it.
TEST_F(PrismPanelTest, SelectLookGivesTheFieldTheFocus) {
  Edit(NewPrism());
  const char* fields[] = {"FraEnd3", "FraStart3", "FraProf1", "FraDir2"};
  for (int field = 1; field <= 4; ++field) {
    SCOPED_TRACE(field);
    panel->SetSelectLook(field, 1);
    EXPECT_TRUE(Selector(fields[field - 1])->IsSelected());
    panel->SetSelectLook(field, 0);
    EXPECT_FALSE(Selector(fields[field - 1])->IsSelected());
  }
  panel->SetSelectLook(5, 1);
  for (const char* name : fields) EXPECT_FALSE(Selector(name)->IsSelected()) << name;
}

// Under the label switch each field names itself in the 3D view with its catalog text.
TEST_F(PrismPanelTest, LabelSwitchGivesTheFieldsTheir3DLabels) {
  const int saved = prt_ui_modification;
  prt_ui_modification = 1;
  Edit(NewPrism());
  prt_ui_modification = saved;
  EXPECT_EQ(Selector("FraProf1")->Get3DLabelText().str(), "Profile/Surface");
  EXPECT_EQ(Selector("FraDir2")->Get3DLabelText().str(), "Direction");
  EXPECT_EQ(Selector("FraEnd3")->Get3DLabelText().str(), "First Limit");
  EXPECT_EQ(Selector("FraStart3")->Get3DLabelText().str(), "Second Limit");
}

}  // namespace
}  // namespace prismpaneltest
