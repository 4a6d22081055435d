// What every classic fillet panel has from its base, as a fillet definition command drives it: the
// More part kept open or closed from one panel to the next, the keep-edge field opened, the
// limiting list and, for edge fillets, the objects listed with OK and Preview allowed only when
// there is something to fillet.
#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// The smallest panel on the base: the objects and limiting lists (the latter in the More part
// when there is one); it records the field operations the base calls.
class SmallFilletPanel : public QARPrtCreateFilletPanel {
 public:
  explicit SmallFilletPanel(int withMore) : QARPrtCreateFilletPanel("SmallFilletPanel", 0x4040000, withMore, 0) {}
  void Build() override {
    objectsList_ = new QARZVNUISelectorMulti(GetMainFrame(), "ObjectFrameMulti");
    limitingList_ = new QARZVNUISelectorMulti(moreFrame_ ? moreFrame_ : GetMainFrame(), "PartingObjectFrame");
    ReadMorePreference();
  }
  void SetFillet(const QARISpecObject_var& fillet) override { fillet_ = fillet; }
  void OnObjectField(QARCommand*, QARNotification*, void*) override {}
  void SetFaceToFilletField(const QARString&) override {}
  void OnReferenceField(QARCommand*, QARNotification*, void*) override {}
  void OnBoundaryCombo(QARCommand*, QARNotification*, void*) override {}
  int GetCurrentBoundaryRelimitation() override { return 0; }
  void ActivateReferenceField() override {}
  void ClearReferenceSelection() override { calls.push_back("ClearReference"); }
  void SetSupportElement(const QARISpecObject_var&) override {}
  void OnTrimCheck(QARCommand*, QARNotification*, void*) override {}
  int GetCurrentTrimMode() override { return 0; }
  void OnLimitingField(QARCommand*, QARNotification*, void*) override {}
  void ClearLimitingSelection() override { calls.push_back("ClearLimiting"); }
  void RemoveLimitingElement(const QARISpecObject_var&, int) override {}
  void AddLimitingElement(const QARISpecObject_var&) override {}
  void ActivateLimitingField() override {}
  void ClearEdgeSelection() override { calls.push_back("ClearEdge"); }
  void ClearPointSelection() override { calls.push_back("ClearPoint"); }
  void ClearSpineFieldSelection() override { calls.push_back("ClearSpine"); }
  void ClearBlendSelection() override { calls.push_back("ClearBlend"); }
  void ActivateKeepEdgeField() override { calls.push_back("ActivateKeepEdge"); }

  QARZVNUISelectorMulti* Objects() const { return objectsList_; }
  QARZVNUISelectorMulti* Limiting() const { return limitingList_; }
  bool MoreShown() const { return GetMoreFrame() && GetMoreFrame()->GetVisibility() == QARDlgShow; }
  void ShowMore() { SetMoreVisibility(QARDlgShow); }
  void HideMore() { SetMoreVisibility(QARDlgHide); }
  std::vector<std::string> calls;
};

class FilletPanelBaseTest : public FilletPanelTest<SmallFilletPanel> {
 protected:
  void SetUp() override {
    FilletPanelTest::SetUp();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    owner->feature = fillet;
  }
  void TearDown() override {
    Close();
    fillet = nullptr;
    prt_blend_corner = savedBlendCorner;
    prt_ZIV = savedZIV;
    FilletPanelTest::TearDown();
  }
  // What a definition command does: father, fillet, Build.
  SmallFilletPanel* Open(int withMore = 1) {
    Adopt(new SmallFilletPanel(withMore))->SetFillet(fillet);
    panel->Build();
    return panel;
  }
  static QARSysPreferenceRepository* Repository() {
    return QARSysPreferenceRepository::GetPreferenceRepository("FilletMore");
  }
  QARISpecObject_var Edge(const char* name, int intersectionKind) const {
    QARSpecObject* edge = QARAddTestFeature(box.body, intersectionKind >= 0 ? "MfIntersectionEdge" : "MfREdge", name);
    if (intersectionKind >= 0) QARIMfIntersectionEdge_var(edge)->SetIntersectionKind(intersectionKind);
    return QARISpecObject_var(edge);
  }

  QARISpecObject_var fillet;
  int savedBlendCorner = prt_blend_corner;
  int savedZIV = prt_ZIV;
};

TEST_F(FilletPanelBaseTest, TheMorePartOpensAsTheLastPanelWasClosedWithOK) {
  EXPECT_FALSE(Open()->MoreShown());  // nothing stored yet
  panel->ShowMore();
  panel->WriteMorePreference();
  int stored = -1;
  ASSERT_EQ(Repository()->ReadSetting("FilletMoreVisible", stored), S_OK);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(Repository()->GetSaveCount(), 1);

  EXPECT_TRUE(Open()->MoreShown());
  panel->HideMore();
  panel->WriteMorePreference();
  EXPECT_FALSE(Open()->MoreShown());
}

TEST_F(FilletPanelBaseTest, APanelWithoutMorePartNeitherReadsNorWritesThePreference) {
  Repository()->WriteSetting("FilletMoreVisible", 1);
  Open(0);
  EXPECT_EQ(panel->GetMoreFrame(), nullptr);
  panel->WriteMorePreference();
  EXPECT_EQ(Repository()->GetSaveCount(), 0);
}

TEST_F(FilletPanelBaseTest, TheKeepEdgeFieldOpensTheMorePartTellsTheCommandAndTakesTheFocus) {
  owner->Listen(QARPrtPosNotification::ClassName());
  Open()->ShowKeepEdgeField();
  EXPECT_TRUE(panel->MoreShown());
  EXPECT_EQ(owner->heard, 1);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"ClearEdge", "ClearPoint", "ClearLimiting", "ClearReference",
                                                    "ClearSpine", "ClearBlend", "ActivateKeepEdge"}));
}

TEST_F(FilletPanelBaseTest, TheLimitingListShowsTheFilletsLimitingElements) {
  QARListValQARBaseUnknown_var elements;
  elements.Append(QARBaseUnknown_var(box.sketch));
  elements.Append(QARBaseUnknown_var(box.pad));
  QARIFillet_var(fillet)->SetLimitingElements(elements);
  Open()->RefreshLimitingList();
  ASSERT_EQ(panel->Limiting()->GetFeatureCount(), 2);
  EXPECT_EQ(QARSpecObject::From(panel->Limiting()->GetFeature(2).get()), box.pad);
  panel->RefreshLimitingList();
  EXPECT_EQ(panel->Limiting()->GetFeatureCount(), 2);
  panel->ClearLimitingList();
  EXPECT_EQ(panel->Limiting()->GetFeatureCount(), 0);
}

// The fillet's edges: a plain edge, an intersection edge of kind 1 and one of kind 3, the plain
// edge twice.
TEST_F(FilletPanelBaseTest, TheObjectsListedAndOKFollowThePropagationAndTheCornerSwitches) {
  QARListValQARISpecObject_var edges;
  const QARISpecObject_var plain = Edge("Edge.1", -1);
  edges.Append(plain);
  edges.Append(Edge("Intersection.1", 1));
  edges.Append(Edge("Intersection.3", 3));
  edges.Append(plain);
  QARIEdgeFillet_var(fillet)->SetEdges(edges);
  struct Case {
    int propagation;
    int blendCorner, ziv;
    bool withSelectedFeature;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, false, {"Edge.1"}},
      {1, 1, 0, false, {"Edge.1", "Intersection.1", "Intersection.3"}},
      {0, 0, 1, false, {"Edge.1", "Intersection.1", "Intersection.3"}},
      {8, 0, 0, false, {"Intersection.1", "Intersection.3"}},
      {9, 1, 0, false, {"Intersection.3"}},
      {8, 0, 1, false, {"Edge.1", "Intersection.3"}},
      {7, 0, 0, false, {}},  // against selected features, none selected
      {7, 0, 0, true, {"Pad.1"}},
  };
  Open();
  for (const Case& c : cases) {
    prt_blend_corner = c.blendCorner;
    prt_ZIV = c.ziv;
    QARIEdgeFillet_var(fillet)->SetPropagation(c.propagation);
    QARListValQARBaseUnknown_var selected;
    if (c.withSelectedFeature) selected.Append(QARBaseUnknown_var(box.pad));
    qar_facade::List::Set(*QARSpecObject::From(fillet.get()), "SelectedFeatures", selected);
    panel->UpdatePanel();
    std::vector<std::string> listed;
    for (int i = 1; i <= panel->Objects()->GetFeatureCount(); ++i)
      listed.push_back(panel->Objects()->GetFeature(i)->GetDisplayName().str());
    EXPECT_EQ(listed, c.listed) << "propagation " << c.propagation;
    const int expected = c.listed.empty() ? QARDlgDisable : QARDlgEnable;
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), expected) << "propagation " << c.propagation;
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), expected) << "propagation " << c.propagation;
  }
}

TEST_F(FilletPanelBaseTest, TheOperationsAPanelLeavesToTheBaseAnswerNeutralValues) {
  Open();
  EXPECT_EQ(panel->GetSharpEdgeRemovalSensitivity(), static_cast<unsigned>(QARDlgEnable));
  EXPECT_EQ(panel->GetCircleFilletMode(), 1);
  EXPECT_EQ(panel->GetCurrentPropagation(), 0);
  EXPECT_EQ(panel->GetRadiusParameter(), nullptr);
  int type = 5;
  EXPECT_EQ(panel->GetChordalRadiusType(type), 0);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(std::string(panel->GetResourceFilename(0)), "QARPrtCreateFilletPanel");
  EXPECT_EQ(std::string(panel->GetResourceFilename(1)), "QARPrtDialog");
}

TEST_F(FilletPanelBaseTest, APanelOnAFeatureThatIsNoEdgeFilletListsNothing) {
  fillet = QARISpecObject_var(box.pad);
  Open()->UpdatePanel();
  EXPECT_EQ(panel->Objects()->GetFeatureCount(), 0);
}

}  // namespace
