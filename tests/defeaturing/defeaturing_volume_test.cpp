// The defeaturing in the volume context ("Volume" given to its factory): the volume field of both
// panels, what it takes, and a clear that only its own field's remove item gives.
#include <gtest/gtest.h>

#include "DefeaturingTest.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/records.h"

namespace {

class DefeaturingVolumeTest : public DefeaturingTest {
 protected:
  QARPrtModifyDefeaturingCmd* StartVolume() {
    return dynamic_cast<QARPrtModifyDefeaturingCmd*>(user->Start("QARPrtModifyDefeaturingCmd", "Volume"));
  }
  static int Raised(const char* event) {
    int count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent)) count += record.name == event ? 1 : 0;
    return count;
  }
};

TEST_F(DefeaturingVolumeTest, TheVolumeArgumentGivesTheVolumeFieldAndNoOKWithoutAVolume) {
  QARPrtModifyDefeaturingCmd* command = StartVolume();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsInVolumeContext());
  int kind = 0;
  Defeaturing()->GetKind(kind);
  EXPECT_EQ(kind, 4);
  QARPrtDefeaturingDlg* panel = command->GetPanel();
  ASSERT_NE(panel->FindDialog("ObjectToDefeature"), nullptr);
  AddKind("DefeaturingHoleFilter");
  user->OK();
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  user->Cancel();
}

TEST_F(DefeaturingVolumeTest, ASolidPickedForTheVolumeIsRefused) {
  StartVolume();
  user->Click("ObjectToDefeature");
  user->PickCell("face", "Top");
  const QARIShapeInOutAccess_var access(Defeaturing().get());
  EXPECT_FALSE(access->GetInputShape());
  user->Cancel();
}

TEST_F(DefeaturingVolumeTest, OutsideTheVolumeContextThePanelHasNoVolumeField) {
  QARPrtModifyDefeaturingCmd* command = Start();
  EXPECT_EQ(command->GetPanel()->FindDialog("ObjectToDefeature"), nullptr);
}

// The widget clears the volume on its own field's remove item only: another field's remove item
// leaves the volume alone.
TEST_F(DefeaturingVolumeTest, TheWidgetClearsTheVolumeOnlyOnItsOwnFieldsRemoveItem) {
  UseWidgets();
  QARPrtModifyDefeaturingCmd* command = StartVolume();
  QARPrtDefeaturingPanelVidWidget* widget = command->GetWidget();
  ASSERT_NE(widget, nullptr);
  auto* volume = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("VolObjSelector"));
  ASSERT_NE(volume, nullptr);
  QARStartSessionRecords();
  auto* other = new QARKstVidSelector(widget, "OtherField");
  widget->SendNotification(other, widget, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Raised("QARPrtClearSelectionEvent"), 0);
  widget->SendNotification(volume, widget, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Raised("QARPrtClearSelectionEvent"), 1);
  other->Release();
  user->Cancel();
}

}  // namespace
