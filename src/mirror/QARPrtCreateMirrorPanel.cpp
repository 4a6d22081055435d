// The older mirror's classic panel: its two fields and what it shows of the mirror.
#include "mirror/QARPrtCreateMirrorPanel.h"

#include "framework/panels/ResourceText.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/MirroringElement.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Lays out the two labelled fields in the constructor and fills them from the mirror in
// Initialize, so SetMirror has to come before Initialize for the panel to show anything of the
// mirror. The panel edits nothing itself: activating a field sends a notification, and the element
// picked in answer comes back through SetObjectList. OK depends on the mirroring element alone,
// because what is mirrored is fixed here and shown as text.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateMirrorPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;

}  // namespace

QARPrtCreateMirrorPanel::QARPrtCreateMirrorPanel(const QARString& name) : QARPrtDialog(name, kPanelStyle, 0, 0) {
  mainFrame_ = GetMainFrame();
  SetDefaultButton(0);
  QARUnicodeString title("Mirror Plane Definition");
  GetResourceValueFromKey("MirrorTitle", title);
  SetTitle(title);
  objectSelector_ = new QARZVNUISelector(mainFrame_, "FeatureFrame", 0xc0000);
  objectLabel_ = new QARDlgLabel(mainFrame_, "FeatureFrameLabel", 0x100000);
  elementSelector_ = new QARZVNUISelector(mainFrame_, "ObjectFrame", 0xc0000);
  AddContextualItems(elementSelector_, kPlaneAndBrowserItems, kWireframeCategory);
  elementLabel_ = new QARDlgLabel(mainFrame_, "ObjectFrameLabel");
  for (QARDlgLabel* label : {elementLabel_, objectLabel_}) TitledFromResources(*this, label);
  mainFrame_->SetVerticalAttachment(0, 1, {elementLabel_, objectLabel_});
  mainFrame_->SetVerticalAttachment(1, 1, {elementSelector_, objectSelector_});
  mainFrame_->SetHorizontalAttachment(0, 1, {elementLabel_, elementSelector_});
  mainFrame_->SetHorizontalAttachment(1, 1, {objectLabel_, objectSelector_});
  using P = QARPrtCreateMirrorPanel;
  // Both fields share one callback, so the receiver cannot tell from the notification which one
  // was activated. Once Initialize has run with a mirror, the objects field is insensitive and the
  // mirroring element is the one left to pick.
  AddAnalyseNotificationCB(elementSelector_, QARZVNUISelector::GetActivateNotification(), &P::SelectElement, nullptr);
  AddAnalyseNotificationCB(objectSelector_, QARZVNUISelector::GetActivateNotification(), &P::SelectElement, nullptr);
}

QARPrtCreateMirrorPanel::~QARPrtCreateMirrorPanel() {
  mainFrame_ = nullptr;
  elementSelector_ = objectSelector_ = nullptr;
  elementLabel_ = objectLabel_ = nullptr;
  mirror_ = nullptr;
}

QARString QARPrtCreateMirrorPanel::GetResourceFilename(int level) const {
  // Level 0 names this class's own catalog. Higher levels go to the base counted from its own
  // start: level 1 here is level 0 there.
  if (level <= 0) return "QARPrtCreateMirrorPanel";
  return QARPrtDialog::GetResourceFilename(level - 1);
}

void QARPrtCreateMirrorPanel::Initialize() {
  if (mirror_) {
    const QARIPrtMirror_var prt(mirror_.get());
    const bool list = prt && prt->IsMirrorOfList();
    // The literal is the fallback text, kept when the catalog has no entry for the key.
    QARUnicodeString line(list ? "Feature list" : "Current Solid");
    GetResourceValueFromKey(list ? "Edit2FeatureList" : "Edit2Body", line);
    objectSelector_->SetFeature(nullptr, line);
    objectSelector_->SetNoSelectionText(line);
    QARISpecObject_var element;
    mirror_->GetMirroringElement(element);
    // A missing or non-planar element leaves the field unfilled and OK disabled, so the user has
    // to pick one before validating.
    if (element && mirroring_element::IsPlanar(element.get())) {
      elementSelector_->SetFeature(element.get(), QARUnicodeString());
      SetOKSensitivity(QARDlgEnable);
    } else {
      SetOKSensitivity(QARDlgDisable);
    }
    objectSelector_->SetSensitivity(QARDlgDisable);
  }
  if (prt_ui_modification != 0)
    elementSelector_->Set3DLabelText(
        QARMsgCatalog::BuildMessage("QARPrtCreateMirrorPanel", "FrmRoot.FrmMain.ObjectFrameLabel.Title"));
  // Done with or without a mirror: Apply stays disabled, the panel is shown and the mirroring
  // element becomes the active field, ready for the next pick.
  SetAPPLYSensitivity(QARDlgDisable);
  SetVisibility(QARDlgShow);
  elementSelector_->SetSelect();
}

void QARPrtCreateMirrorPanel::SetObjectList(const QARISpecObject_var& element) {
  // There is no planarity test here as there is in Initialize, so the caller passes an element it
  // has already accepted.
  elementSelector_->SetFeature(element.get(), QARUnicodeString());
  elementSelector_->SetSelect();
  SetOKSensitivity(QARDlgEnable);
}

void QARPrtCreateMirrorPanel::SelectElement(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtObjectNotification());
}
