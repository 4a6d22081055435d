// Which value changes in the classic hole panel preview the hole: a change the user made here does,
// a change that only follows another one does not (the thread depth, a depth or an offset a formula
// drives from the depth). A thread that follows the depth is checked again at every change.
#include <gtest/gtest.h>

#include <functional>

#include "HoleScenario.h"
#include "qar/dialog.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"
#include "qar/widgets.h"

namespace {

using HolePanelPreviewTest = HoleScenarioTest;

QARIQvoParm_var LimitLength(QARINewHole* hole) { return QARIHoleLimit_var(hole->GetLimit())->GetLength(); }
QARIQvoParm_var LimitOffset(QARINewHole* hole) { return QARIPrtLimit_var(hole->GetLimit())->GetOffset(); }

// A formula set while the panel is open changes its parameter as the host writes it, without the
// panel's editor: the input is a free parameter, and the depth when the case takes it too.
struct FormulaCase {
  const char* name;
  std::function<QARIQvoParm_var(QARINewHole*)> driven;
  bool takesDepth;
  bool previewed;
};

class HoleFormulaPreviewTest : public HoleScenarioTest, public testing::WithParamInterface<FormulaCase> {};

TEST_P(HoleFormulaPreviewTest, AValueAFormulaChangesIsPreviewedUnlessItFollowsTheDepth) {
  const FormulaCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  auto laid = [this] { return HoleSpec()->Host().dimensionUpdates; };
  const QARIQvoParm_var driven = c.driven(Hole());
  ASSERT_TRUE(driven);
  const double before = driven->GetRealValue();
  const auto input = QARBaseUnknown_var::Adopt(QARCreateParameter("Input", QARParmLength, 2.0));
  QARListValQARIQvoParm_var inputs;
  inputs.Append(QARIQvoParm_var(input.get()));
  if (c.takesDepth) inputs.Append(LimitLength(Hole()));
  const int previews = laid();
  ASSERT_TRUE(
      QARCreateRelation(driven.get(), inputs, [before](const std::vector<double>& v) { return before + v[0]; }));
  EXPECT_DOUBLE_EQ(driven->GetRealValue(), before + 2.0);
  EXPECT_EQ(laid() > previews, c.previewed);
  EXPECT_EQ(ShownKeys(), Lines{});
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, HoleFormulaPreviewTest,
    testing::Values(FormulaCase{"Diameter", [](QARINewHole* h) { return h->GetDiameterParm(); }, false, true},
                    FormulaCase{"Depth", LimitLength, false, false}, FormulaCase{"Offset", LimitOffset, false, true},
                    FormulaCase{"OffsetFromTheDepth", LimitOffset, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The thread depth is the hole's own value: typing it changes the hole but previews nothing, where
// the thread diameter typed beside it does.
TEST_F(HolePanelPreviewTest, TheThreadDepthTypedIsTakenWithoutAPreview) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  auto laid = [this] { return HoleSpec()->Host().dimensionUpdates; };
  int before = laid();
  user.Type("FrmHoleThDepth", "6");
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDepth(), 6.0);
  EXPECT_EQ(laid(), before);
  before = laid();
  user.Type("FrmHoleThDiam", "11");
  EXPECT_GT(laid(), before);
  EXPECT_EQ(ShownKeys(), Lines{});
  user.OK();
}

// A thread that follows the depth whose formula has come to take the thread depth is told so at the
// next change of the offset or the thread description (each written as its editor writes it), as at
// a change of any other value: the row a description names sizes the thread and the hole too, and
// each of those changes tells it as well.
struct LaterChangeCase {
  const char* name;
  std::function<void(QARINewHole*)> change;
  size_t warnings;
};

class HoleThreadBindingTest : public HoleScenarioTest, public testing::WithParamInterface<LaterChangeCase> {};

TEST_P(HoleThreadBindingTest, ALaterChangeTellsTheThreadCanNoLongerFollowTheDepth) {
  const LaterChangeCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboTypeTh", "Metric_Thick_Pitch");
  user.Select("ComboBottomType", "SupportDepth");
  ASSERT_EQ(Hole()->GetThreadBottomType(), 1);
  // The formula gives the depth it already has: no change tells of it yet.
  const double depth = Depth();
  QARListValQARIQvoParm_var inputs;
  inputs.Append(Hole()->GetThreadDepthParm());
  ASSERT_TRUE(
      QARCreateRelation(LimitLength(Hole()).get(), inputs, [depth](const std::vector<double>&) { return depth; }));
  ASSERT_EQ(ShownKeys(), Lines{});
  auto laid = [this] { return HoleSpec()->Host().dimensionUpdates; };
  const int before = laid();
  c.change(Hole());
  EXPECT_EQ(ShownKeys(), Lines(c.warnings, "QARPrtModifyHolePanel.Warningsd1.Message"));
  EXPECT_EQ(QARIPrtHole_var(Hole())->CanBindThreadDepth(LimitLength(Hole()).get(), Hole()->GetThreadDepthParm().get()),
            0);
  EXPECT_EQ(dynamic_cast<QARDlgCombo*>(PanelControl("ComboBottomType"))->GetSelect(), 1);
  EXPECT_EQ(Hole()->GetThreadBottomType(), 1);
  EXPECT_EQ(laid(), before);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HoleThreadBindingTest,
    testing::Values(LaterChangeCase{"Offset", [](QARINewHole* h) { LimitOffset(h)->Valuate(2.0); }, 1},
                    LaterChangeCase{"ThreadDescription",
                                    [](QARINewHole* h) {
                                      QARIPrtThreadStandard_var(h)->GetThreadDescriptionParm()->ValuateText(
                                          QARUnicodeString("M12"));
                                    },
                                    3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
