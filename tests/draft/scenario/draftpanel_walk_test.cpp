// The classic draft panel as the user drives it: the neutral warning the edit leaves while side 1
// has no neutral element, the points list whose bag-opened selection marks the point handles, and
// the one point the list chooses for replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftParmActivator.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/dialog.h"
#include "qar/features/shape.h"
#include "qar/zvnselector.h"

namespace {

using Names = std::vector<std::string>;

class DraftPanelWalk : public DraftScenarioTest {
 protected:
  static QARPrtDialDraftModifyCom* Command() { return dynamic_cast<QARPrtDialDraftModifyCom*>(Running()); }
  template <class Control>
  static Control* Find(const char* name) {
    QARPrtDialDraftModifyCom* command = Command();
    QARDlgDialog* panel = command ? command->GetPanel() : nullptr;
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  // The controls of the neutral field's row.
  static Names NeutralRow() {
    Names names;
    if (auto* frame = Find<QARDlgWindow>("FrameNeutral"))
      for (const auto& attached : frame->GetHorizontalTab(0)) names.emplace_back(attached.control->GetName());
    return names;
  }
  static bool WarningShown() {
    auto* icon = Find<QARDialog>("NeutralIcon");
    return icon && icon->GetVisibility() == QARDlgShow;
  }
  // The variable creation on the front face about the bottom face, a third point picked at a
  // vertex of the top edge, the points field in use.
  QARPrtDialDraftModifyCom* StartWithThreePoints() {
    user->Start("QARPrtDraftVariableCreateCom");
    PickFrontAboutBottom();
    user->Select("PointFrame/Editor", "0");
    user->PickCell("vertex", "Top/Front/Left");
    return Command();
  }
  // Which handles are marked, in the order of the handles.
  static std::vector<int> Marks(const QARPrtDraftModifyCom& command) {
    std::vector<int> marks;
    for (QARPrtDraftParmActivator* handle : command.GetPointHandles()) marks.push_back(handle->IsPrehighlighted());
    return marks;
  }
  static std::vector<int> Shown(const QARPrtDraftModifyCom& command) {
    std::vector<int> shown;
    for (QARPrtDraftParmActivator* handle : command.GetPointHandles()) shown.push_back(handle->GetVisibility());
    return shown;
  }
  static void SelectLines(QARDlgSelectorList& list, const std::vector<int>& lines) {
    list.SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
  }
};

// The warning beside the neutral field stands in the field's row while side 1 has no neutral
// element: a new draft has it where the panel was built with it, a picked neutral face takes it
// out of the row, the face picked again brings it back beside the field. The edit of a draft
// whose neutral face resolves takes it out; the edit of a draft whose only neutral face no longer
// resolves drops that face and leaves the warning in the row.
TEST_F(DraftPanelWalk, TheNeutralWarningStandsWhileSideOneHasNoNeutralElement) {
  const Names warned = {"NeutralLabel", "NeutralIcon", "NeutralCont"};
  const Names quiet = {"NeutralLabel", "NeutralCont"};
  user->Start("QARPrtDraftStandardCreateCom");
  EXPECT_EQ(NeutralRow(), warned) << "a new draft";
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(NeutralRow(), quiet) << "a neutral face picked";
  EXPECT_FALSE(WarningShown());
  user->PickCell("face", "Bottom");
  ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(NeutralRow(), warned) << "the neutral face taken back";
  EXPECT_TRUE(WarningShown());
  user->Cancel();

  MakeFrontDraft();
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  user->Edit("Draft.1");
  EXPECT_EQ(NeutralRow(), quiet) << "a resolved neutral face";
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(Find<QARZVNUISelectorMulti>("NeutralCont")->GetFeatureCount(), 1);
  user->Cancel();

  const QARListValQARISpecObject_var neutrals = draft->GetNeutralElements(1);
  ASSERT_EQ(neutrals.Size(), 1);
  // The face's support no longer makes it.
  QARSpecObject::From(neutrals[1].get())->SetAttribute("Support", QARBaseUnknown_var(box.sketch));
  user->Edit("Draft.1");
  ASSERT_TRUE(Command());
  EXPECT_EQ(draft->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(Command()->GetNumberOfUnresolved(), 1);
  EXPECT_EQ(NeutralRow(), warned) << "the only neutral face unresolved";
  user->Cancel();
}

// While the points list was opened with its bag button, the points selected in it have their
// handles marked; a selection emptied leaves the marks as they were; once the list is closed, the
// next click in the points field shows every handle unmarked.
TEST_F(DraftPanelWalk, TheBagOpenedPointsListMarksTheHandlesOfItsSelectedPoints) {
  QARPrtDialDraftModifyCom* command = StartWithThreePoints();
  ASSERT_TRUE(command);
  ASSERT_EQ(command->GetPointHandles().size(), 3u);
  auto* points = Find<QARZVNUISelectorMulti>("PointFrame");
  ASSERT_TRUE(points && points->GetZVNSelectorList());
  QARDlgSelectorList& list = *points->GetZVNSelectorList();

  ASSERT_TRUE(points->PushBag());
  const struct {
    std::vector<int> lines;
    std::vector<int> marks;
  } cases[] = {{{0}, {1, 0, 0}}, {{0, 2}, {1, 0, 1}}, {{}, {1, 0, 1}}, {{1}, {0, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.size());
    SelectLines(list, c.lines);
    EXPECT_EQ(Marks(*command), c.marks);
    EXPECT_EQ(Shown(*command), (std::vector<int>{1, 1, 1}));
  }
  ASSERT_TRUE(points->PushClose());
  user->Select("PointFrame/Editor", "0");
  EXPECT_EQ(Marks(*command), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Shown(*command), (std::vector<int>{1, 1, 1}));
  user->Cancel();
}

// The points list chooses one point for replacement only when the user selected exactly one: the
// next pick then takes that point's place; with two selected the next pick adds a point.
TEST_F(DraftPanelWalk, OnlyOneSelectedPointIsTakenForReplacement) {
  const struct {
    std::vector<int> lines;
    int pointsAfter;
  } cases[] = {{{0, 1}, 4}, {{2}, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.size());
    QARPrtDialDraftModifyCom* command = StartWithThreePoints();
    ASSERT_TRUE(command);
    QARIPrtDraft_var draft = Draft();
    const QARListValQARISpecObject_var before = draft->GetVariablePoints();
    ASSERT_EQ(before.Size(), 3);
    auto* points = Find<QARZVNUISelectorMulti>("PointFrame");
    ASSERT_TRUE(points && points->PushBag());
    SelectLines(*points->GetZVNSelectorList(), c.lines);
    ASSERT_TRUE(points->ReplaceSelected());
    user->PickCell("vertex", "Top/Front/Right");
    const QARListValQARISpecObject_var after = draft->GetVariablePoints();
    EXPECT_EQ(after.Size(), c.pointsAfter);
    if (c.pointsAfter == 3) {
      EXPECT_EQ(after.Locate(before[3]), 0) << "the replaced point is gone";
    }
    EXPECT_EQ(command->GetPointHandles().size(), static_cast<size_t>(c.pointsAfter));
    user->Cancel();
  }
}

// The points removed with the list panel's remove button go from the draft with their handles,
// the last first, each journaled; the field keeps the point left.
TEST_F(DraftPanelWalk, ThePointsRemovedFromTheListGoWithTheirHandles) {
  QARPrtDialDraftModifyCom* command = StartWithThreePoints();
  ASSERT_TRUE(command);
  QARIPrtDraft_var draft = Draft();
  const QARListValQARISpecObject_var before = draft->GetVariablePoints();
  ASSERT_EQ(before.Size(), 3);
  auto* points = Find<QARZVNUISelectorMulti>("PointFrame");
  ASSERT_TRUE(points && points->PushBag());
  SelectLines(*points->GetZVNSelectorList(), {0, 2});
  const size_t journaled = Journal().size();
  ASSERT_TRUE(points->RemoveSelected());
  const QARListValQARISpecObject_var after = draft->GetVariablePoints();
  ASSERT_EQ(after.Size(), 1);
  EXPECT_EQ(after[1].get(), before[2].get());
  ASSERT_EQ(command->GetPointHandles().size(), 1u);
  EXPECT_EQ(command->GetPointHandles()[0]->GetPoint().get(), before[2].get());
  EXPECT_EQ(points->GetFeatureCount(), 1);
  const Names lines = Journal();
  ASSERT_EQ(lines.size(), journaled + 2);
  for (size_t i = journaled; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("draft1.RemoveVariablePoint ref(", 0), 0u);
  user->Cancel();
}

}  // namespace
