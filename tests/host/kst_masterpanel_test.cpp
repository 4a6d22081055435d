// The master panel as a definition command drives it: the frame each initialisation gives, the
// order in which the widget is built, fed and shown, and the panel preferences with the rule of
// the recorded session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/catalogs.h"
#include "qar/kst.h"
#include "qar/preferences.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

constexpr const char* kProbeStyle = "KstProbeWidget.sypstyle";

// A panel widget that writes down what the master panel does to it.
class ProbeWidget : public QARKstMasterPanelVidWidget {
 public:
  ProbeWidget(QARCommand* dialog, std::vector<std::string>& log)
      : QARKstMasterPanelVidWidget(dialog, "ProbeWidget"), log_(log) {
    SetTemplateName("Default");
    SetCustomStyle(kProbeStyle, "Default", "");
  }
  void TemplateDataUpdated() override {
    log_.push_back(RetrieveSypNamedObject("Title") ? "template with Title" : "template");
  }
  void SetFeature(const QARISpecObject_var& feature) override {
    log_.push_back("feature " + std::string(feature ? feature->GetName().str() : "none"));
  }
  void InitializeWidget() override { log_.push_back(father_ ? "initialize, father known" : "initialize"); }
  void SetFatherCommand(QARCommand* father) override {
    father_ = father;
    log_.push_back(std::string("father ") + (father ? father->GetName() : "none"));
  }

 private:
  std::vector<std::string>& log_;
  QARCommand* father_ = nullptr;
};

class ProbePanel : public QARKstMasterPanelVid {
 public:
  ProbePanel(QARCommand* father, std::vector<std::string>& log)
      : QARKstMasterPanelVid(father, "ProbePanel"), log_(log) {}
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override {
    if (!widget_) widget_ = new ProbeWidget(this, log_);
    return widget_;
  }

 private:
  std::vector<std::string>& log_;
  ProbeWidget* widget_ = nullptr;  // the window's applicative widget once initialised
};

class KstMasterPanelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARVidSetSessionStyle(kProbeStyle, "[Default]\nTitle = QARKstVidLabel\n");
    command_ = new QARCommand(nullptr, "Definition");
    feature_ = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Pad.7"));
  }
  void TearDown() override {
    feature_ = nullptr;
    command_->Release();
    QARSessionTest::TearDown();
  }

  // The panel as its command makes it: father set, then the feature.
  QARHandle<ProbePanel> MakePanel() {
    auto panel = QARHandle<ProbePanel>::Adopt(new ProbePanel(command_, log_));
    panel->SetFatherCommand(command_);
    panel->SetFeature(QARISpecObject_var(feature_.get()));
    return panel;
  }

  QARCommand* command_ = nullptr;
  QARSpecObject_var feature_;
  std::vector<std::string> log_;
};

TEST_F(KstMasterPanelTest, InitialisationBuildsFeedsAndShowsTheWidgetInOrder) {
  auto panel = MakePanel();
  panel->InitializeWithOkCancelPreview();

  // The widget has its children, its feature and its father before it builds its frames.
  EXPECT_EQ(log_, (std::vector<std::string>{"template with Title", "feature Pad.7", "father Definition",
                                            "initialize, father known"}));
  EXPECT_EQ(panel->GetApplicativeWidget(), panel->GiveMyVidPanelWidget());
  EXPECT_EQ(panel->GetFatherCommand(), command_);

  // A second initialisation finds the same widget in place; its template is built only once.
  log_.clear();
  panel->InitializeWithOkCancel();
  EXPECT_EQ(log_, (std::vector<std::string>{"feature Pad.7", "father Definition", "initialize, father known"}));
  EXPECT_EQ(panel->GetApplicativeWidget(), panel->GiveMyVidPanelWidget());
}

// The frame's title comes from the dialog's catalog, named after its class (here the master
// panel's own, the probe having no class of its own): the title of the type of the feature it
// shows first, else its Title; a catalog with neither leaves the title as it was.
TEST_F(KstMasterPanelTest, TheFrameIsTitledFromTheDialogsCatalogByTheTypeOfItsFeature) {
  auto panel = MakePanel();
  panel->SetTitle("as it was");
  panel->InitializeWithOkCancelPreview();
  EXPECT_EQ(panel->GetTitle().str(), "as it was");
  QARSetSessionMessage("QARKstMasterPanelVid", "Title", "Any feature's");
  QARSetSessionMessage("QARKstMasterPanelVid", "Pocket.Title", "Pocket Definition");
  panel->InitializeWithOkCancelPreview();
  EXPECT_EQ(panel->GetTitle().str(), "Any feature's");
  QARSetSessionMessage("QARKstMasterPanelVid", "Pad.Title", "Pad Definition");
  panel->InitializeWithOkCancel();
  EXPECT_EQ(panel->GetTitle().str(), "Pad Definition");
}

TEST_F(KstMasterPanelTest, EachInitialisationFramesItsButtons) {
  struct Case {
    void (QARKstMasterPanelVid::*initialize)();
    int buttons, defaultButton, escapeButton;
  } cases[] = {
      {&QARKstMasterPanelVid::InitializeWithOkCancelPreview, 146, QARVidButtonOK, QARVidButtonCancel},
      {&QARKstMasterPanelVid::InitializeWithOkCancel, 18, QARVidButtonOK, QARVidButtonCancel},
      {&QARKstMasterPanelVid::InitializeWithClose, QARVidButtonClose, QARVidButtonClose, QARVidButtonClose},
  };
  for (const Case& c : cases) {
    auto panel = MakePanel();
    ((*panel).*c.initialize)();
    EXPECT_EQ(panel->GetStandardButtons(), c.buttons);
    EXPECT_EQ(panel->GetDefaultButton(), c.defaultButton);
    EXPECT_EQ(panel->GetEscapeButton(), c.escapeButton);
    EXPECT_EQ(panel->GetAutoCloseFlag(), 0);
    EXPECT_EQ(panel->GetResizableFlag(), 1);
    EXPECT_EQ(panel->GetVerticallyCompactFlag(), 1);
  }
}

TEST_F(KstMasterPanelTest, APanelWithoutWidgetIsFramedAndShowsNothing) {
  auto panel = QARHandle<QARKstMasterPanelVid>::Adopt(new QARKstMasterPanelVid(command_, "Bare"));
  panel->InitializeWithOkCancel();
  EXPECT_EQ(panel->GetStandardButtons(), 18);
  EXPECT_EQ(panel->GetApplicativeWidget(), nullptr);
}

using KstPanelPreferenceTest = QARSessionTest;

TEST_F(KstPanelPreferenceTest, ReadClearsFoundWhenNothingIsStored) {
  auto widget = QARHandle<QARKstMasterPanelVidWidget>::Adopt(new QARKstMasterPanelVidWidget());
  int value = 42;
  unsigned char found = 1;
  widget->ReadPanelPreference("VelmorVid", "Prism_SecondLimitExp", value, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(value, 42);

  int expanded = 1;
  widget->WritePanelPreference("VelmorVid", "Prism_SecondLimitExp", expanded);
  found = 1;
  widget->ReadPanelPreference("VelmorVid", "Prism_SecondLimitExp", value, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->GetSaveCount(), 1);

  // Repositories are apart: the functional context's holds nothing.
  found = 1;
  widget->ReadPanelPreference("MoldwiseVid", "Prism_SecondLimitExp", value, found);
  EXPECT_EQ(found, 0);
}

TEST_F(KstPanelPreferenceTest, RecordLevelIsTheSessionsUntilReset) {
  int level = -1;
  unsigned char recording = 1;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  EXPECT_EQ(recording, 0);

  QARSetSoftwareRecordLevelForVidPanelKst(5, 1);
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  EXPECT_EQ(level, 5);
  EXPECT_EQ(recording, 1);

  QARResetSession();
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  EXPECT_EQ(recording, 0);
}

}  // namespace
