// The feature-panel library's text functions and parameter frames: texts come from the catalog
// (a missing key is recognisable), combos get one line per key, and what the user types in a
// parameter frame is written into the feature's parameter at once.
#include <gtest/gtest.h>

#include "qar/catalogs.h"
#include "qar/kst.h"
#include "qar/vidcheck.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

constexpr const char* kCatalog = "QARPrtPrismPanelVidWidget";

class KstTextsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetSessionMessage(kCatalog, "ProfileLabel", "Profile:");
    QARSetSessionMessage(kCatalog, "Blind", "Dimension");
    QARSetSessionMessage(kCatalog, "UpToNext", "Up to next");
    panel_ = new QARVidCtl(nullptr, "Panel");
  }
  void TearDown() override {
    panel_->Release();
    QARSessionTest::TearDown();
  }
  template <class Control>
  QARHandle<Control> Make(const char* name) {
    return QARHandle<Control>::Adopt(new Control(panel_, name));
  }
  QARVidCtl* panel_ = nullptr;
};

TEST_F(KstTextsTest, ControlsTakeTheirTextsFromTheCatalog) {
  auto label = Make<QARKstVidLabel>("ProfileLabel");
  auto box = Make<QARVidCtlCheckBox>("CheckMerge");
  InitializeLabelWithNLS(label.get(), "ProfileLabel", kCatalog);
  InitializeCheckBoxLabelWithNLS(box.get(), "ChkNoSuchLabel", kCatalog);
  EXPECT_EQ(label->GetText().str(), "Profile:");
  EXPECT_EQ(box->GetLabel().str(), "[QARPrtPrismPanelVidWidget.ChkNoSuchLabel]");

  // A missing control is skipped.
  InitializeLabelWithNLS(nullptr, "ProfileLabel", kCatalog);
  InitializeCheckBoxLabelWithNLS(nullptr, "ChkNoSuchLabel", kCatalog);
  SetEnableDisableLabel(nullptr, 0);

  SetEnableDisableLabel(label.get(), 0);
  EXPECT_EQ(label->GetEnableFlag(), 0);
  SetEnableDisableLabel(label.get(), 1);
  EXPECT_EQ(label->GetEnableFlag(), 1);
}

TEST_F(KstTextsTest, ALabelTheStyleLacksIsMadeInItsOwnerOnceAndGivenItsText) {
  QARVidGPLabel* label = nullptr;
  InitializeLabelWithNLS(panel_, &label, "ProfileLabel", kCatalog);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText().str(), "Profile:");
  EXPECT_EQ(label->GetFatherWidget(), panel_);
  QARVidGPLabel* const made = label;
  InitializeLabelWithNLS(panel_, &label, "Blind", kCatalog);
  EXPECT_EQ(label, made) << "a label already there is only given its text";
  EXPECT_EQ(label->GetText().str(), "Dimension");
  InitializeLabelWithNLS(panel_, nullptr, "Blind", kCatalog);  // a failed check, nothing made
}

TEST_F(KstTextsTest, ComboGetsOneLinePerKeyInPlaceOfItsLines) {
  auto combo = Make<QARVidCtlSimpleCombo>("TopLimitCombo");
  combo->SetLine("stale");
  combo->SetSelectedIndex(0);
  QARListValQARString keys;
  keys.Append("Blind");
  keys.Append("UpToNext");
  InitializeComboWithNLS(combo.get(), keys, kCatalog);
  ASSERT_EQ(combo->GetLineCount(), 2);
  EXPECT_EQ(combo->GetLineText(0).str(), "Dimension");
  EXPECT_EQ(combo->GetLineText(1).str(), "Up to next");
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
}

TEST_F(KstTextsTest, TooltipPictureIsTheLastGivenToTheControl) {
  auto combo = Make<QARVidCtlSimpleCombo>("HoleLimitCombo");
  EXPECT_TRUE(QARKstGetWidgetToolTipImage(combo.get()).IsNull());
  ManageWidgetToolTipImage(combo.get(), "Kst_Hole_Blind_Ref.png");
  ManageWidgetToolTipImage(combo.get(), "Kst_Hole_UpToNext_Ref.png");
  EXPECT_EQ(QARKstGetWidgetToolTipImage(combo.get()).str(), "Kst_Hole_UpToNext_Ref.png");
}

class KstParameterFrameTest : public KstTextsTest {
 protected:
  void SetUp() override {
    KstTextsTest::SetUp();
    box_ = QARBuildBoxPart();
    length_ = QARIQvoParm_var(box_.pad->GetObject("Length"));
    frame_ = Make<QARKstVidParameterFrame>("DepthTopParmCtrl");
  }
  void TearDown() override {
    frame_ = nullptr;
    length_ = nullptr;
    KstTextsTest::TearDown();
  }
  QARTestBoxPart box_;
  QARIQvoParm_var length_;
  QARHandle<QARKstVidParameterFrame> frame_;
};

TEST_F(KstParameterFrameTest, TypingInTheFrameWritesTheFeaturesParameter) {
  InitializeVidFrameParameter(panel_, length_.get(), frame_.get(), "DepthTopCtrlEditor", QARQvo::QARQvoNoLabel);
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(frame_.get()), length_.get());
  EXPECT_EQ(frame_->GetEditorName().str(), "DepthTopCtrlEditor");
  EXPECT_EQ(frame_->GetEditorStyle(), unsigned{QARQvo::QARQvoNoLabel});
  EXPECT_EQ(frame_->GetText().str(), "20mm");

  EXPECT_EQ(frame_->TypeValue(35.0), S_OK);
  EXPECT_DOUBLE_EQ(length_->GetRealValue(), 35.0);
  EXPECT_FALSE(box_.pad->IsUpToDate());
  EXPECT_DOUBLE_EQ(GetNumericalValueInVidFrameParameter(frame_.get()), 35.0);

  length_->SetReadOnly(QARQvo::True);
  EXPECT_EQ(frame_->TypeValue(50.0), E_FAIL);
  EXPECT_DOUBLE_EQ(length_->GetRealValue(), 35.0);
}

TEST_F(KstParameterFrameTest, FrameIsReboundFocusedAndSkippedWhenMissing) {
  auto offset = QARIQvoParm_var::Adopt(QARCreateParameter("Offset", QARParmLength, 4.0));
  InitializeVidFrameParameter(panel_, nullptr, frame_.get(), "DepthTopCtrlEditor", QARQvo::QARQvoNoLabel);
  EXPECT_EQ(GetNumericalValueInVidFrameParameter(frame_.get()), 0.0);
  EXPECT_EQ(frame_->TypeValue(3.0), E_FAIL);

  ReplaceParameterInVidFrameParameter(offset.get(), frame_.get(), 0);
  EXPECT_DOUBLE_EQ(GetNumericalValueInVidFrameParameter(frame_.get()), 4.0);
  SetFocusInVidFrameParameter(frame_.get(), 1);
  EXPECT_EQ(frame_->HasFocus(), 1);

  // A missing frame is skipped; a control that is no parameter frame is reported and skipped.
  InitializeVidFrameParameter(panel_, offset.get(), nullptr, "Editor", 0);
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(nullptr), nullptr);
  auto plain = Make<QARVidCtl>("NotAFrame");
  const size_t reports = QARVidCheckReports().size();
  InitializeVidFrameParameter(panel_, offset.get(), plain.get(), "Editor", 0);
  EXPECT_EQ(QARVidCheckReports().size(), reports + 1);
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(plain.get()), nullptr);
}

}  // namespace

namespace {

// A style that gives a plain frame where the panel binds a parameter: the frame given by address
// receives the library's own parameter frame, which the panel then holds in its place, and a
// second binding finds that frame again instead of making another.
TEST_F(KstParameterFrameTest, AFrameGivenByAddressGetsTheLibrarysOwnParameterFrameInItsPlace) {
  auto plain = Make<QARVidCtl>("AngleField");
  QARVidCtl* field = plain.get();
  InitializeVidFrameParameter(panel_, length_.get(), &field, "AngleParm", QARQvo::QARQvoNoLabel);
  auto* editor = dynamic_cast<QARKstVidParameterFrame*>(field);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetFather(), plain.get());
  EXPECT_EQ(editor->GetEditorName().str(), "AngleParm");
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(field), length_.get());
  EXPECT_EQ(editor->TypeValue(35.0), S_OK);
  EXPECT_DOUBLE_EQ(length_->GetRealValue(), 35.0);
  // The frame stands in the field: a disabled field takes no typing.
  plain->SetEnableFlag(0);
  EXPECT_EQ(editor->TypeValue(40.0), E_FAIL);
  plain->SetEnableFlag(1);

  auto offset = QARIQvoParm_var::Adopt(QARCreateParameter("Offset", QARParmLength, 4.0));
  InitializeVidFrameParameter(panel_, offset.get(), &field, "AngleParm", QARQvo::QARQvoNoLabel);
  EXPECT_EQ(field, editor);
  EXPECT_DOUBLE_EQ(GetNumericalValueInVidFrameParameter(field), 4.0);

  // A parameter frame given by address is bound in place; a missing control stays missing; a
  // missing address is reported.
  QARVidCtl* own = frame_.get();
  InitializeVidFrameParameter(panel_, offset.get(), &own, "DepthTopCtrlEditor", QARQvo::QARQvoNoLabel);
  EXPECT_EQ(own, frame_.get());
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(own), offset.get());
  QARVidCtl* missing = nullptr;
  InitializeVidFrameParameter(panel_, offset.get(), &missing, "Editor", 0);
  EXPECT_EQ(missing, nullptr);
  const size_t reports = QARVidCheckReports().size();
  InitializeVidFrameParameter(panel_, offset.get(), static_cast<QARVidCtl**>(nullptr), "Editor", 0);
  EXPECT_EQ(QARVidCheckReports().size(), reports + 1);
}

}  // namespace
