// QARPrtSewingPanel: the classic panel of the sew-surface command. In one frame it shows the
// support (volume or surface context), the surface to sew with its creation items, outside the
// surface context the intersect-body and simplify-geometry checks and the faces to remove with
// their clear and propagation items, and the deviation mode with the maximum-deviation editor.
// The user's picks in its fields become notifications to the command; its checks write the
// feature; its remove and replace requests call the current sew command.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/sewing.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARDlgPushItem;
class QARQvoParamFrame;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtSewingPanel : public QARPrtDialog {
 public:
  QARPrtSewingPanel(const QARString& name, const int* context);
  ~QARPrtSewingPanel() override;
  QARPrtSewingPanel(const QARPrtSewingPanel&) = delete;
  QARPrtSewingPanel& operator=(const QARPrtSewingPanel&) = delete;

  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARISewing_var& feature) { feature_ = feature; }
  void Build(const QARIQvoParm_var* deviation);
  // 2 without a combo; lines 0, 1, 2 give 1, 2, 3.
  void GetTolerantMode(int& mode) const;
  void SetTolerantMode(const int* mode);
  // mode: 1 the surface field selected, 2 the faces field, 3 the support field.
  void UpdatePanel(int mode);
  void Update3DLabelTexts();

  QARZVNUISelector* GetSurfaceField() const { return surface_; }
  QARZVNUISelectorMulti* GetFacesField() const { return faces_; }
  QARZVNUISelector* GetSupportField() const { return support_; }
  QARDlgCheckButton* GetIntersectCheck() const { return intersect_; }
  QARDlgCheckButton* GetSimplifyCheck() const { return simplify_; }
  QARDlgCombo* GetModeCombo() const { return modeCombo_; }
  QARQvoParamFrame* GetDeviationEditor() const { return deviationEditor_; }

 private:
  void FillTolerantModeCombo();
  void BuildDeviationEditor(const QARIQvoParm_var* deviation);
  void SupportSelectCB(QARCommand* sender, QARNotification* notification, void* data);
  void SurfaceToSewSelectCB(QARCommand* sender, QARNotification* notification, void* data);
  void FacesToRemoveSelectCB(QARCommand* sender, QARNotification* notification, void* data);
  void IntersectCB(QARCommand* sender, QARNotification* notification, void* data);
  void SimplifyCB(QARCommand* sender, QARNotification* notification, void* data);
  void ClearRemoveCB(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveFacesCB(QARCommand* sender, QARNotification* notification, void* data);
  void ReplaceFaceCB(QARCommand* sender, QARNotification* notification, void* data);
  void PropagationCB(QARCommand* sender, QARNotification* notification, void* data);
  void TolerantModeCB(QARCommand* sender, QARNotification* notification, void* data);
  int FaceCount() const;

  QARISewing_var feature_;
  QARZVNUISelector* surface_ = nullptr;          // "SurfaceToSew"
  QARZVNUISelectorMulti* faces_ = nullptr;       // "FacesToRemove"
  QARDlgCheckButton* intersect_ = nullptr;       // "IntersectCheckBtn"
  QARDlgCheckButton* simplify_ = nullptr;        // "SimplifyCheckBtn"
  QARDlgLabel* surfaceLabel_ = nullptr;          // "SurfaceToSewLabel"
  QARDlgLabel* facesLabel_ = nullptr;            // "FaceToRemoveLabel"
  QARDlgCombo* modeCombo_ = nullptr;             // "TolerantModeCombo"
  QARDlgLabel* modeLabel_ = nullptr;             // "TolerantModeLabel"
  QARQvoParamFrame* deviationEditor_ = nullptr;  // "DevValueFr"
  QARDlgLabel* deviationLabel_ = nullptr;        // "MaxDeviationLabel"
  QARDlgPushItem* clearItem_ = nullptr;          // "ItmClearRemove"
  QARDlgPushItem* propagationItem_ = nullptr;    // "ItmPropagation"
  QARDlgFrame* frame_ = nullptr;                 // "SewFrame"
  QARZVNUISelector* support_ = nullptr;          // "Support" or "SurfaceSupport"
  QARDlgLabel* supportLabel_ = nullptr;
  int context_ = 0;
};
