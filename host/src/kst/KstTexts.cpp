// The feature-panel library's text functions: control texts from a message catalog, greyed
// labels, and the tooltip pictures of controls.
#include <vector>

#include "qar/catalogs.h"
#include "qar/kst.h"
#include "qar/vidcheck.h"
#include "qar/weakref.h"

namespace {

// The tooltip pictures given to controls in this session. A control is held weakly: an entry
// whose control is gone is dropped at the next change.
struct TooltipImage {
  QARBaseUnknown_WR control;
  QARVidWidget* key;
  QARString picture;
};

std::vector<TooltipImage>& tooltipImages() {
  static std::vector<TooltipImage> images;
  return images;
}

void ForgetTooltipImages() { tooltipImages().clear(); }
const bool tooltipImagesResetRegistered = (QARAddSessionResetHook(&ForgetTooltipImages), true);

TooltipImage* TooltipImageOf(QARVidWidget* control) {
  for (TooltipImage& image : tooltipImages())
    if (image.key == control && image.control.Get() == control) return &image;
  return nullptr;
}

}  // namespace

void InitializeLabelWithNLS(QARVidGPLabel* label, const QARString& key, const QARString& catalog) {
  if (label) label->SetText(QARMsgCatalog::BuildMessage(catalog, key));
}

void InitializeLabelWithNLS(QARVidWidget* owner, QARVidGPLabel** label, const QARString& key,
                            const QARString& catalog) {
  if (!QAR_VID_CHECK(owner, "i_pOwner") || !QAR_VID_CHECK(label, "io_pLabel")) return;
  if (!*label) {
    *label = new QARVidGPLabel(owner, key);
    owner->AdoptFilling(*label);
  }
  InitializeLabelWithNLS(*label, key, catalog);
}

void InitializeCheckBoxLabelWithNLS(QARVidCtlCheckBox* box, const QARString& key, const QARString& catalog) {
  if (box) box->SetLabel(QARMsgCatalog::BuildMessage(catalog, key));
}

void InitializeComboWithNLS(QARVidCtlBaseCombo* combo, const QARListValQARString& keys, const QARString& catalog) {
  if (!combo) return;
  combo->RemoveAllLines();
  for (int i = 1; i <= keys.Size(); ++i) combo->SetLine(QARMsgCatalog::BuildMessage(catalog, keys[i]));
}

void SetEnableDisableLabel(QARVidGPLabel* label, int flag) {
  if (label) label->SetEnableFlag(flag);
}

void ManageWidgetToolTipImage(QARVidWidget* control, const QARString& pictureFile) {
  if (!control) return;
  auto& images = tooltipImages();
  std::erase_if(images, [](const TooltipImage& image) { return image.control.IsNull(); });
  if (TooltipImage* image = TooltipImageOf(control)) {
    image->picture = pictureFile;
    return;
  }
  images.push_back({QARBaseUnknown_WR(control), control, pictureFile});
}

QARString QARKstGetWidgetToolTipImage(QARVidWidget* control) {
  const TooltipImage* image = TooltipImageOf(control);
  return image ? image->picture : QARString();
}
