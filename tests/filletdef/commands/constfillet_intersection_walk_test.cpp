// The older constant-radius edge fillet command walked as a user drives it where edges meet as C1
// intersections: the picked edge joins as the intersection edge made on it, each new intersection
// edge is oriented and one that cannot be is left out, the functional context asks before a pick
// spreads the fillet to the shell, and a withdrawal makes the preview stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ConstFilletCommandTest.h"
#include "../FunctionalSupportServices.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/shellpropagation.h"
#include "testkit/ProductContextStub.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletIntersectionWalkTest : public ConstFilletCommandTest {
 protected:
  void SetUp() override {
    ConstFilletCommandTest::SetUp();
    keptBlendCorner_ = prt_blend_corner;
  }
  void TearDown() override {
    ConstFilletCommandTest::TearDown();
    if (const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter())
      filter->SwitchOffC1IntersectEdgeSelection(true);
    prt_blend_corner = keptBlendCorner_;
  }
  // The launcher started in context, with the toolbar's C1 intersect-edge selection on when c1.
  static bool StartIn(const char* context, bool c1 = false) {
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    if (!filter) return false;
    if (c1)
      filter->SwitchOnC1IntersectEdgeSelection(2, true);
    else
      filter->SwitchOffC1IntersectEdgeSelection(true);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>(context)));
    return made && QARCommandSelector::Get().StartCommand(made) && Definition();
  }
  static int Count(const Lines& lines, const std::string& what) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(what) != std::string::npos; }));
  }
  static QARIMfIntersectionEdge_var FirstObjectAsIntersection() {
    const QARListValQARISpecObject_var objects = Fillet()->GetEdges();
    return objects.Size() > 0 ? QARIMfIntersectionEdge_var(objects[1].get()) : QARIMfIntersectionEdge_var();
  }
  // The objects of the edge fillet that the functional fillet of the command holds.
  static Lines FunctionalObjects() {
    if (QARSpecObject* functional = QARSpecObject::From(Definition()->GiveMyFeature().get()))
      for (const auto& child : functional->GetChildren())
        if (const QARIEdgeFillet_var edge{child.get()}) return Labels(edge->GetEdges());
    return {"no fillet"};
  }
  static bool Previewable() {
    return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable;
  }

 private:
  int keptBlendCorner_ = 0;
};

// With the blend corners offered, a pick under the toolbar's C1 selection, or under tangency
// outside the shape-design context, joins as the C1 intersection edge made on the edge: it stands
// for the meeting itself, hangs on no element, and leaves the propagation alone; a second pick of
// it withdraws it. Elsewhere the edge joins as itself.
TEST_F(ConstFilletIntersectionWalkTest, AnEdgePickedWhereEdgesMeetAsC1IntersectionsJoinsAsItsC1IntersectionEdge) {
  struct Case {
    const char* name;
    const char* context;
    int blendCorner;
    bool toolbarC1;
    bool intersection;
  };
  const std::vector<Case> cases = {
      {"part, tangency", "PART", 1, false, true},
      {"shape design, toolbar", "SHAPE", 1, true, true},
      {"shape design, tangency", "SHAPE", 1, false, false},
      {"part, no blend corners", "PART", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    prt_blend_corner = c.blendCorner;
    ASSERT_TRUE(StartIn(c.context, c.toolbarC1));
    ASSERT_EQ(Fillet()->GetPropagation(), 0);
    const size_t mark = Journal().size();
    Pick("Top/Front");
    EXPECT_EQ(Objects(), Lines{"Top/Front"});
    EXPECT_EQ(ObjectsField(), Lines{"Top/Front"});
    const QARIMfIntersectionEdge_var made = FirstObjectAsIntersection();
    ASSERT_EQ(static_cast<bool>(made), c.intersection);
    if (made) {
      EXPECT_EQ(made->GetIntersectionKind(), 1);
      EXPECT_EQ(made->GetIntersectionFlag(), 1);
      EXPECT_FALSE(made->GetReferenceElement());
    }
    EXPECT_EQ(Fillet()->GetPropagation(), 0);
    EXPECT_EQ(Count(JournalSince(mark), "AddObjectToFillet"), 1);
    Pick("Top/Front");
    EXPECT_EQ(Objects(), Lines{});
    EXPECT_EQ(Count(JournalSince(mark), "WithdrawObjectToFillet"), 1);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// The C1 intersection edges picked under tangency are the fillet's objects after OK.
TEST_F(ConstFilletIntersectionWalkTest, TheC1IntersectionEdgesPickedStayInTheFilletAfterOK) {
  prt_blend_corner = 1;
  ASSERT_TRUE(StartIn("PART"));
  Pick("Top/Front");
  Pick("Top/Left");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(IntersectionEdges(fillet), 2);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// A new intersection edge that cannot be oriented is left out and the error is shown once; the
// orientation stops there, so the edges after it join as they are.
TEST_F(ConstFilletIntersectionWalkTest, AnIntersectionEdgeThatCannotBeOrientedIsLeftOutAndTheRestJoins) {
  prt_blend_corner = 1;
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(box.pad, "Top/Left");
  QARPreselectInView(box.pad, "Top/Back");
  QARFailNextIntersectionEdgeOrientations(2);
  ASSERT_TRUE(StartIn("PART"));
  EXPECT_EQ(Objects(), (Lines{"Top/Left", "Top/Back"}));
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Left", "Top/Back"}));
  EXPECT_EQ(Count(Journal(), "AddObjectToFillet"), 2);
  EXPECT_EQ(ShownErrorKeys(), Lines{"IntersectionEdgeLost"});
}

// In the shape-design context, the first pick whose intersection edge cannot be oriented leaves
// the fillet with nothing: it keeps no input body and the support field is emptied.
TEST_F(ConstFilletIntersectionWalkTest, InTheShapeDesignContextAFirstEdgeThatCannotBeOrientedLeavesNoSupport) {
  prt_blend_corner = 1;
  ASSERT_TRUE(StartIn("SHAPE", true));
  QARFailNextIntersectionEdgeOrientations(1);
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{});
  EXPECT_FALSE(QARIShapeFeatureBodyPro_var(Fillet().get())->GetBodyReference());
  EXPECT_FALSE(ShownSupportOf(Definition(), false));
  EXPECT_EQ(ShownErrorKeys(), Lines{"IntersectionEdgeLost"});
  // The next pick is oriented and takes its support again.
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{"Top/Front"});
  EXPECT_TRUE(ShownSupportOf(Definition(), false));
  EXPECT_EQ(ShownErrorKeys().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The shell question of the functional context
// ---------------------------------------------------------------------------------------------
// The product context's functional services of the functional body also tell whether a dress-up
// on an element spreads to the shell: one on the edge Top/Front does.
class ShellPropagationQuery : public ProductContextStubOf<QARIPrtFunctionalShellPropagation> {
 public:
  HRESULT IsPropagatedToShell(QARBaseUnknown* element) override {
    const QARIBRepAccess_var access(element);
    return access && std::string(access->GetCell()->GetLabel()) == "Top/Front" ? S_OK : E_FAIL;
  }
};

class ShellProductServices : public SupportProductServices {
 public:
  using SupportProductServices::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out || iid != QARIPrtFunctionalShellPropagation::ClassId())
      return SupportProductServices::QueryInterface(iid, out);
    *out = static_cast<QARIPrtFunctionalShellPropagation*>(new ShellPropagationQuery);
    return S_OK;
  }
};

// An edge that would spread the functional fillet to the shell joins only when the user answers
// yes to the question, and is then resolved into the functional support; an edge that would not
// spread, or an edge withdrawn, asks nothing.
TEST_F(ConstFilletIntersectionWalkTest, AFunctionalPickThatSpreadsToTheShellJoinsOnlyWhenTheUserSaysYes) {
  struct Case {
    const char* name;
    int answer;
    Lines objects;
  };
  for (const Case& c : {Case{"yes", QARDlgYesAnswer, {"Top/Front"}}, Case{"no", QARDlgNoAnswer, {}}}) {
    SCOPED_TRACE(c.name);
    Renew();
    EnterAFunctionalBodyResolvingToASupport(box.part);
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ShellProductServices; });
    ASSERT_TRUE(StartIn("Functional"));
    const size_t asked = QARDlgModalRecords().size();
    const size_t mark = Journal().size();
    QARDlgQueueModalAnswer(c.answer);
    Pick("Top/Front");
    ASSERT_EQ(QARDlgModalRecords().size(), asked + 1);
    EXPECT_EQ(QARDlgModalRecords().back().name.str(), "Implicit cliff edge");
    EXPECT_EQ(FunctionalObjects(), c.objects);
    EXPECT_EQ(Count(JournalSince(mark), "AddObjectToFillet"), static_cast<int>(c.objects.size()));
    // The edge taken is resolved into the functional support the panel shows; a refused one is not.
    EXPECT_EQ(SupportScript().given.size(), c.objects.size());
    EXPECT_EQ(ShownSupportOf(Definition(), false), c.objects.empty() ? nullptr : SupportScript().support);
    Pick("Top/Left");
    Lines both = c.objects;
    both.emplace_back("Top/Left");
    EXPECT_EQ(FunctionalObjects(), both);
    // Refused once, the edge is asked about again, and a yes takes it.
    if (c.objects.empty()) QARDlgQueueModalAnswer(QARDlgYesAnswer);
    Pick("Top/Front");
    EXPECT_EQ(FunctionalObjects(), c.objects.empty() ? (Lines{"Top/Left", "Top/Front"}) : (Lines{"Top/Left"}));
    // Only a pick that would add the edge that spreads asks; its withdrawal does not. The
    // questions are all that is shown.
    const size_t questions = c.objects.empty() ? 2 : 1;
    EXPECT_EQ(QARDlgModalRecords().size(), asked + questions);
    EXPECT_EQ(ShownErrorKeys(), Lines(questions, "PropagateShell"));
    QARScriptedUser(box.part).Cancel();
    SupportScript() = {};
  }
}

// ---------------------------------------------------------------------------------------------
// The preview after a withdrawal
// ---------------------------------------------------------------------------------------------
// A pick that withdraws an object makes the preview stale: the Preview button becomes usable.
TEST_F(ConstFilletIntersectionWalkTest, APickThatWithdrawsAnObjectMakesThePreviewUsable) {
  ASSERT_TRUE(StartIn("PART"));
  Pick("Top/Front");
  Pick("Top/Left");
  ASSERT_TRUE(Definition()->GiveMyPanel()->PushPreview());
  ASSERT_FALSE(Previewable());
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{"Top/Left"});
  EXPECT_TRUE(Previewable());
  EXPECT_TRUE(ShownErrorKeys().empty());
}

}  // namespace
