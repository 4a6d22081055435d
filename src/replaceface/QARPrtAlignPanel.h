// QARPrtAlignPanel: the classic panel of the replace-face command: the replacing surface, the faces
// to remove and, in the volume context, the object to align (shown, not picked). It turns the
// user's actions in its fields into notifications for the command, keeps the faces the user asked
// to take out of the list and the face chosen for replacement by the next pick.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/replaceface.h"

class QARDlgLabel;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtAlignPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtAlignPanel)
 public:
  // context 0 part, 4 volume.
  QARPrtAlignPanel(const QARString& name, int context);
  ~QARPrtAlignPanel() override;
  QARPrtAlignPanel(const QARPrtAlignPanel&) = delete;
  QARPrtAlignPanel& operator=(const QARPrtAlignPanel&) = delete;

  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int index) const override;

  void Build();
  void SetFeature(const QARIPrtAlign_var& feature) { feature_ = feature; }
  // The fields as the feature holds them; focus 1 marks the surface field, 2 the faces field, 0
  // keeps the marks.
  void UpdateSelectors(int focus);
  void GetFacesToRemoveList(QARListValQARISpecObject_var& faces) const;
  // A face the feature no longer lists leaves the faces field alone, so that the next refresh
  // finds the field as the feature holds it.
  void FaceTakenOut(const QARISpecObject_var& face);
  void GetFaceToReplace(QARISpecObject_var& face) const { face = faceToReplace_; }

  QARZVNUISelector* GetSurfaceField() const { return surface_; }
  QARZVNUISelectorMulti* GetFacesField() const { return faces_; }
  QARZVNUISelector* GetObjectField() const { return object_; }

 private:
  void SetSelectorLabels();
  void ShowFaces(int count);
  void SelectElement(QARCommand* sender, QARNotification* notification, void* data);
  void FaceListSelected(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveNotified(QARCommand* sender, QARNotification* notification, void* data);
  void ReplaceNotified(QARCommand* sender, QARNotification* notification, void* data);

  QARIPrtAlign_var feature_;
  QARDlgLabel* surfaceLabel_ = nullptr;     // "TargetSurfaceLabel"
  QARDlgLabel* facesLabel_ = nullptr;       // "RemoveFaceLabel"
  QARZVNUISelector* surface_ = nullptr;     // "TargetSurface"
  QARZVNUISelectorMulti* faces_ = nullptr;  // "RemovedFace"
  QARZVNUISelector* object_ = nullptr;      // "ObjectToAlign"
  QARDlgLabel* objectLabel_ = nullptr;      // "ObjectToAlignLabel"
  int context_ = 0;
  QARListValQARISpecObject_var chosen_;
  QARISpecObject_var faceToReplace_;
};
