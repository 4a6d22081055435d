// The classic panel base as a panel of the toolkit: the skeleton each flag combination builds and
// its layout, the More part as the user opens and closes it, the More/Less titles, the titles read
// from resources along the class chain, the 3D labels of registered selection fields, the class.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dialogbase_support.h"
#include "qar/catalogs.h"
#include "qar/features/spec.h"
#include "qar/zvnselector.h"
#include "testkit/QARSessionTest.h"

namespace dialogbasetest {
namespace {

using Strings = std::vector<std::string>;

// A command above a panel that counts the button activations reaching it.
class ActivationListener : public QARCommand {
 public:
  ActivationListener() : QARCommand(nullptr, "Listener") {
    AddAnalyseNotificationCB(nullptr, QARDlgPushButton::GetPushBActivateNotification(), &ActivationListener::Heard,
                             nullptr);
  }
  void Heard(QARCommand*, QARNotification*, void*) { ++heard; }
  int heard = 0;
};

class DialogBaseLayoutTest : public QARSessionTest {
 protected:
  static PanelHolder<TestPanel> MakePanel(int withMore, int withContext) {
    return PanelHolder<TestPanel>(new TestPanel(withMore, withContext));
  }
  static QARISpecObject_var MakeFeature(const char* name) {
    QARSpecObject* made = QARSpecObject::Create("VelmorDialogTestFeature", name);
    QARISpecObject_var feature(made);
    made->Release();
    return feature;
  }
  static QARUnicodeString MoreButtonTitle(const QARPrtDialog& panel) { return panel.FindDialog("PshMore")->GetTitle(); }
};

// ---------------------------------------------------------------------------------------------
// The skeleton
// ---------------------------------------------------------------------------------------------
struct SkeletonCase {
  const char* name;
  int withMore;
  int withContext;
  Strings present;           // optional windows that exist
  Strings rootTabs;          // FrmRoot's h0, h1, v0, v1, as "name/kind" joined by blanks
  Strings columnHorizontal;  // FrmPshBtn's horizontal tabulation 1
  Strings columnVertical;    // FrmPshBtn's vertical tabulation 0
};

std::string Joined(const Strings& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

TEST_F(DialogBaseLayoutTest, EachFlagCombinationBuildsItsSkeletonAndLayout) {
  const Strings mainAlone = {"FrmMain/1", "FrmMain/4", "FrmMain/1", "FrmMain/4"};
  const Strings mainAndColumn = {"FrmMain/1", "FrmPshBtn/4", "FrmMain/1 FrmPshBtn/1", "FrmMain/4 FrmPshBtn/4"};
  const SkeletonCase cases[] = {
      {"neither", 0, 0, {}, mainAlone, {}, {}},
      {"More only", 1, 0, {"FrmPshBtn", "PshMore", "FrmMore"}, mainAndColumn, {}, {"PshMore/2"}},
      {"context only",
       0,
       1,
       {"FrmPshBtn", "Context", "blankLabelId"},
       mainAndColumn,
       {"Context/2", "blankLabelId/2"},
       {"Context/2"}},
      {"both",
       1,
       1,
       {"FrmPshBtn", "PshMore", "FrmMore", "Context", "blankLabelId"},
       mainAndColumn,
       {"Context/2", "blankLabelId/2", "PshMore/2"},
       {"Context/2"}},
      {"More flag 2", 2, 0, {}, mainAlone, {}, {}},
      {"context flag 2", 1, 2, {"FrmPshBtn", "PshMore", "FrmMore"}, mainAndColumn, {}, {"PshMore/2"}},
  };
  const Strings optional = {"FrmPshBtn", "PshMore", "FrmMore", "Context", "blankLabelId"};

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = MakePanel(c.withMore, c.withContext);

    EXPECT_EQ(panel->GetDialogParent(), QARApplicationFrame::GetFrame()->GetMainWindow());
    EXPECT_EQ(panel->GetStyle(), 0x1400c00u | kTestPanelStyle);
    EXPECT_EQ(panel->GetDefaultButton(), 0u);
    for (const auto& name : optional) {
      const bool expected = std::find(c.present.begin(), c.present.end(), name) != c.present.end();
      EXPECT_EQ(panel->FindDialog(name.c_str()) != nullptr, expected) << name;
    }
    auto* root = static_cast<QARDlgFrame*>(panel->FindDialog("FrmRoot"));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(panel->GetMainFrame(), nullptr);
    EXPECT_EQ(panel->GetMainFrame()->GetDialogParent(), root);
    EXPECT_EQ(panel->GetMainFrame()->GetStyle(), 0x4c0000u);
    EXPECT_EQ(NamesAndKinds(panel->GetHorizontalTab(0)), Strings{"FrmRoot/1"});
    EXPECT_EQ(NamesAndKinds(panel->GetHorizontalTab(1)), Strings{"FrmRoot/4"});
    EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(0)), Strings{"FrmRoot/1"});
    EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(1)), Strings{"FrmRoot/4"});
    const Strings rootTabs = {
        Joined(NamesAndKinds(root->GetHorizontalTab(0))), Joined(NamesAndKinds(root->GetHorizontalTab(1))),
        Joined(NamesAndKinds(root->GetVerticalTab(0))), Joined(NamesAndKinds(root->GetVerticalTab(1)))};
    EXPECT_EQ(rootTabs, c.rootTabs);
    if (auto* column = static_cast<QARDlgFrame*>(panel->FindDialog("FrmPshBtn"))) {
      EXPECT_EQ(NamesAndKinds(column->GetHorizontalTab(1)), c.columnHorizontal);
      EXPECT_EQ(NamesAndKinds(column->GetVerticalTab(0)), c.columnVertical);
    }
    // The More part is made in the panel itself, hidden.
    EXPECT_EQ(panel->GetMoreFrame(), panel->FindDialog("FrmMore"));
    if (QARDlgFrame* more = panel->GetMoreFrame()) {
      EXPECT_EQ(more->GetDialogParent(), panel.get());
      EXPECT_EQ(more->GetVisibility(), QARDlgHide);
      EXPECT_EQ(MoreButtonTitle(*panel), "More>>");
    }
    if (QARDialog* context = panel->FindDialog("Context")) {
      EXPECT_EQ(context->GetTitle(), "Display only parents");
      EXPECT_EQ(panel->FindDialog("blankLabelId")->GetTitle(), "  ");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The More part
// ---------------------------------------------------------------------------------------------
TEST_F(DialogBaseLayoutTest, PressingMoreOpensThePartAtTheRightAndPressingAgainClosesIt) {
  auto panel = MakePanel(1, 1);
  auto* listener = new ActivationListener;
  panel->SetFather(listener);
  auto* more = static_cast<QARDlgPushButton*>(panel->FindDialog("PshMore"));

  ASSERT_TRUE(more->Push());

  EXPECT_EQ(NamesAndKinds(panel->GetHorizontalTab(0)), (Strings{"FrmRoot/1", "FrmMore/1"}));
  EXPECT_EQ(NamesAndKinds(panel->GetHorizontalTab(1)), (Strings{"FrmRoot/4", "FrmMore/4"}));
  EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(0)), Strings{"FrmRoot/1"});
  EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(1)), Strings{"FrmMore/3"});
  EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), QARDlgShow);
  EXPECT_EQ(more->GetTitle(), "<<Less");

  ASSERT_TRUE(more->Push());

  EXPECT_EQ(Names(panel->GetHorizontalTab(0)), Strings{"FrmRoot"});
  EXPECT_EQ(Names(panel->GetHorizontalTab(1)), Strings{"FrmRoot"});
  EXPECT_EQ(Names(panel->GetVerticalTab(0)), Strings{"FrmRoot"});
  EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(1)), Strings{"FrmRoot/3"});
  EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), QARDlgHide);
  EXPECT_EQ(more->GetTitle(), "More>>");
  // The panel keeps the toggle to itself.
  EXPECT_EQ(listener->heard, 0);

  panel.reset();
  listener->Release();
}

TEST_F(DialogBaseLayoutTest, ShowingIsTriedFirstAndOnlyWhileTheMorePartIsHidden) {
  struct Case {
    bool shownBefore;
    unsigned flags;
    bool shownAfter;
  };
  const Case cases[] = {
      {false, 2, true}, {false, 4, false}, {false, 6, true}, {false, 0, false},
      {true, 4, false}, {true, 2, true},   {true, 6, false}, {true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.shownBefore << ", flags " << c.flags);
    auto panel = MakePanel(1, 0);
    if (c.shownBefore) panel->SetMoreVisibility(2);

    panel->SetMoreVisibility(c.flags);

    EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), c.shownAfter ? QARDlgShow : QARDlgHide);
    EXPECT_EQ(MoreButtonTitle(*panel), c.shownAfter ? "<<Less" : "More>>");
    EXPECT_EQ(Names(panel->GetHorizontalTab(0)).size(), c.shownAfter ? 2u : 1u);
  }
}

TEST_F(DialogBaseLayoutTest, APanelWithoutMorePartIgnoresEveryMoreService) {
  auto panel = MakePanel(0, 1);
  const unsigned insensitive = QARDlgDisable;

  panel->SetMoreVisibility(2);
  panel->SetMoreSensitivity(insensitive);
  panel->SetMoreTitle("Plus");
  panel->SetLessTitle("Moins");

  EXPECT_EQ(panel->GetMoreFrame(), nullptr);
  EXPECT_EQ(Names(panel->GetHorizontalTab(0)), Strings{"FrmRoot"});
  EXPECT_EQ(NamesAndKinds(panel->GetVerticalTab(1)), Strings{"FrmRoot/4"});
}

TEST_F(DialogBaseLayoutTest, MoreSensitivityGoesToTheMoreButton) {
  auto panel = MakePanel(1, 0);
  const unsigned insensitive = QARDlgDisable;

  panel->SetMoreSensitivity(insensitive);

  auto* more = static_cast<QARDlgPushButton*>(panel->FindDialog("PshMore"));
  EXPECT_EQ(more->GetSensitivity(), QARDlgDisable);
  EXPECT_FALSE(more->Push());
  EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), QARDlgHide);
}

TEST_F(DialogBaseLayoutTest, ATitleOfTheStateNotShownWaitsForTheNextToggle) {
  auto panel = MakePanel(1, 0);

  panel->SetMoreTitle("Options");
  EXPECT_EQ(MoreButtonTitle(*panel), "Options>>");
  panel->SetLessTitle("Fewer");
  EXPECT_EQ(MoreButtonTitle(*panel), "Options>>");

  panel->SetMoreVisibility(2);
  EXPECT_EQ(MoreButtonTitle(*panel), "<<Fewer");
  panel->SetMoreTitle("Extras");
  EXPECT_EQ(MoreButtonTitle(*panel), "<<Fewer");
  panel->SetLessTitle("Basic");
  EXPECT_EQ(MoreButtonTitle(*panel), "<<Basic");

  panel->SetMoreVisibility(4);
  EXPECT_EQ(MoreButtonTitle(*panel), "Extras>>");
}

// ---------------------------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------------------------
TEST_F(DialogBaseLayoutTest, TheMoreAndLessTitlesFromResourcesAreDecoratedAndWidened) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> resources;  // of "QARPrtDialog"
    const char* more;
    const char* less;
    const char* parents;
  };
  const Case cases[] = {
      {"no resources: the initial titles as they are", {}, "More>>", "<<Less", "Display only parents"},
      {"a shorter More text is widened",
       {{"MORETitle", "Plus"}, {"LESSTitle", "Moins"}},
       "Plus  >>",
       "<<Moins",
       "Display only parents"},
      {"texts of one length",
       {{"MORETitle", "Plus"}, {"LESSTitle", "Less"}},
       "Plus>>",
       "<<Less",
       "Display only parents"},
      {"a longer More text",
       {{"MORETitle", "Details"}, {"LESSTitle", "Less"}},
       "Details>>",
       "<<Less",
       "Display only parents"},
      {"the parents title", {{"DisplayOnlyParentsTitle", "Parents only"}}, "More>>", "<<Less", "Parents only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    for (const auto& [key, text] : c.resources) QARSetSessionMessage("QARPrtDialog", key.c_str(), text.c_str());
    auto panel = MakePanel(1, 1);

    EXPECT_EQ(MoreButtonTitle(*panel), c.more);
    EXPECT_EQ(panel->FindDialog("Context")->GetTitle(), c.parents);
    panel->SetMoreVisibility(2);
    EXPECT_EQ(MoreButtonTitle(*panel), c.less);
  }
}

TEST_F(DialogBaseLayoutTest, TheStandardButtonTitlesComeFromTheBaseResourcesOnly) {
  QARSetSessionMessage("QARPrtDialog", "OKTitle", "Valider");
  QARSetSessionMessage("QARPrtDialog", "APPLYTitle", "Appliquer");
  QARSetSessionMessage("QARPrtDialog", "HELPTitle", "Aide");
  // A derived panel's file is not on the chain while the base is being built.
  QARSetSessionMessage("TestPanel", "OKTitle", "Derived OK");
  QARSetSessionMessage("TestPanel", "CANCELTitle", "Derived Cancel");

  auto panel = MakePanel(0, 0);

  EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnOK), "Valider");
  EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnApply), "Appliquer");
  EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnHelp), "Aide");
  EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnCancel), "");
}

// A panel below an intermediate panel base of the library, as a circular pattern panel is below the
// generic pattern panel.
class TestPatternPanel : public QARPrtDialog {
 public:
  TestPatternPanel() : QARPrtDialog("TestCircularPanel", 0, 0, 0) {}
  QARString GetResourceFilename(int index) const override {
    if (index <= 0) return "TestCircularPanel";
    if (index == 1) return "TestPatternPanel";
    return QARFrmDialog::GetResourceFilename(index - 2);
  }
};

TEST_F(DialogBaseLayoutTest, ResourceFilesFollowTheChainEachClassDeclares) {
  PanelHolder<QARPrtDialog> base(new QARPrtDialog("Base", 0, 0, 0));
  PanelHolder<TestPatternPanel> derived(new TestPatternPanel);
  QARSetSessionMessage("QARPrtDialog", "Key", "base");
  QARSetSessionMessage("TestPatternPanel", "Key", "pattern");
  QARSetSessionMessage("TestPatternPanel", "Other", "pattern other");
  QARSetSessionMessage("TestCircularPanel", "Other", "circular other");

  for (int index : {-3, -1, 0}) EXPECT_EQ(base->GetResourceFilename(index), "QARPrtDialog") << index;
  EXPECT_EQ(base->GetResourceFilename(1), "");
  EXPECT_EQ(derived->GetResourceFilename(0), "TestCircularPanel");
  EXPECT_EQ(derived->GetResourceFilename(1), "TestPatternPanel");
  EXPECT_EQ(derived->GetResourceFilename(2), "");

  QARUnicodeString value;
  ASSERT_EQ(derived->GetResourceValueFromKey("Other", value), 1);
  EXPECT_EQ(value, "circular other");
  ASSERT_EQ(derived->GetResourceValueFromKey("Key", value), 1);
  EXPECT_EQ(value, "pattern");
  ASSERT_EQ(base->GetResourceValueFromKey("Key", value), 1);
  EXPECT_EQ(value, "base");
  EXPECT_EQ(base->GetResourceValueFromKey("Other", value), 0);
}

// ---------------------------------------------------------------------------------------------
// 3D labels and the class
// ---------------------------------------------------------------------------------------------
TEST_F(DialogBaseLayoutTest, TheRegisteredSelectorsLoseTheirLabelsWhenThePanelGoes) {
  auto panel = MakePanel(0, 0);
  // The main frame owns the fields; the handles keep them readable after the panel has gone.
  QARHandle<QARZVNUISelectorMulti> first(new QARZVNUISelectorMulti(panel->GetMainFrame(), "First"));
  QARHandle<QARZVNUISelectorMulti> second(new QARZVNUISelectorMulti(panel->GetMainFrame(), "Second"));
  QARHandle<QARZVNUISelectorMulti> unregistered(new QARZVNUISelectorMulti(panel->GetMainFrame(), "Free"));
  panel->RegisterLabelSelector(first.get());
  panel->RegisterLabelSelector(nullptr);
  panel->RegisterLabelSelector(second.get());
  const QARISpecObject_var a = MakeFeature("A");
  const QARISpecObject_var b = MakeFeature("B");

  panel->Manage3DLabel(a, first.get());
  panel->Manage3DLabel(b, first.get());
  panel->Manage3DLabel(a, second.get());
  panel->Manage3DLabel(a, unregistered.get());
  panel->Manage3DLabel(b, nullptr);
  EXPECT_EQ(first->Get3DLabelElement(), b.get());
  EXPECT_EQ(first->Get3DLabelMode(), 1);
  EXPECT_EQ(second->Get3DLabelElement(), a.get());

  panel.reset();

  EXPECT_EQ(first->Get3DLabelElement(), nullptr);
  EXPECT_EQ(second->Get3DLabelElement(), nullptr);
  EXPECT_EQ(unregistered->Get3DLabelElement(), a.get());
  unregistered->Remove3DLabel();
}

TEST_F(DialogBaseLayoutTest, ThePanelIsAFrameDialogOfTheLibraryThatCannotBeMadeByName) {
  PanelHolder<QARPrtDialog> panel(new QARPrtDialog("Base", 0, 0, 0));
  QARMetaClass* meta = QARPrtDialog::MetaObject();

  EXPECT_STREQ(QARPrtDialog::ClassName(), "QARPrtDialog");
  EXPECT_STREQ(panel->IsA(), "QARPrtDialog");
  EXPECT_TRUE(panel->IsAKindOf("QARFrmDialog"));
  EXPECT_TRUE(panel->IsAKindOf("QARPrtDialog"));
  EXPECT_STREQ(meta->GetFWname(), "VelmorUI");
  EXPECT_STREQ(meta->GetLateType(), "QARNull");
  EXPECT_EQ(QARPrtDialog::CreateItself(), nullptr);
}

}  // namespace
}  // namespace dialogbasetest
