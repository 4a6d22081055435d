// QARPrtOffsetPanel: the classic panel of the thick surface. It shows the two offsets (editors on
// the feature's own parameters), the object to offset, the reverse button and, from level 15 of
// the feature's algorithm, the "..." button that opens the sub-element panel and the propagation
// check of the faces with offsets of their own; its More part holds the smoothing options and,
// where allowed, the lateral-edges tangency. The options are written into the feature directly;
// the other actions become notifications to the command.
#pragma once

#include <functional>

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/thicksurface.h"
#include "qar/lists.h"
#include "thickening/SmoothingControls.h"

class QARDlgCheckButton;
class QARDlgFrame;
class QARDlgPushButton;
class QARPrtSubElemPanel;
class QARQvoParamFrame;
class QARZVNUISelector;

class QARPrtOffsetPanel : public QARPrtDialog {
 public:
  QARPrtOffsetPanel(const QARString& name, int moreFlag);
  ~QARPrtOffsetPanel() override;
  QARPrtOffsetPanel(const QARPrtOffsetPanel&) = delete;
  QARPrtOffsetPanel& operator=(const QARPrtOffsetPanel&) = delete;

  QARString GetResourceFilename(int index) const override;
  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }
  void Initialize();

  // 1: the object field is the active one; 0 or 2: it is not (2 makes the sub-element panel's
  // face field active); the sub-element panel is told the same mode.
  void SetSelectionMode(int mode);
  void ClearObjectSelection();
  void RefreshObjectSelector();
  void UpdateSubElementButton();
  void UpdatePropagationSensitivity();
  bool IsPropagationChecked() const;
  void RefreshSubElementList();
  void ClearSubElementList();
  void RemoveSubElement(const QARUnicodeString& faceName);
  void SelectSubElement(int row);
  void GetSelectedSubElements(QARRawCollint& rows) const;
  void GetSubElementOffsets(double& first, double& second) const;
  // Shows the deviation controls as the feature's options give them.
  void UpdateDeviationFrame();

  QARPrtSubElemPanel* GetSubElementPanel() const { return subElementPanel_; }

 private:
  void Build();
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  QARIOffset_var Offset() const { return QARIOffset_var(feature_); }
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtOffsetPanel::Journal, this); }

  void OnReverse(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectList(QARCommand* sender, QARNotification* notification, void* data);
  void OnPropagation(QARCommand* sender, QARNotification* notification, void* data);
  void OnOpenSubElementPanel(QARCommand* sender, QARNotification* notification, void* data);
  void OnCloseSubElementPanel(QARCommand* sender, QARNotification* notification, void* data);
  void OnSubElementPreview(QARCommand* sender, QARNotification* notification, void* data);
  void OnSmoothing(QARCommand* sender, QARNotification* notification, void* data);
  void OnConstantThickness(QARCommand* sender, QARNotification* notification, void* data);
  void OnRegularization(QARCommand* sender, QARNotification* notification, void* data);
  void OnTangencyContinuity(QARCommand* sender, QARNotification* notification, void* data);

  QARDlgFrame* principal_ = nullptr;
  QARDlgFrame* reverseFrame_ = nullptr;
  QARQvoParamFrame* secondOffset_ = nullptr;
  QARQvoParamFrame* firstOffset_ = nullptr;
  QARDlgFrame* deviationFrame_ = nullptr;
  QARDlgFrame* propagationFrame_ = nullptr;
  QARZVNUISelector* object_ = nullptr;
  QARDlgPushButton* reverse_ = nullptr;
  QARISpecObject_var feature_;
  QARDlgFrame* lateralEdgesFrame_ = nullptr;
  QARDlgCheckButton* tangency_ = nullptr;
  QARDlgPushButton* subElementButton_ = nullptr;
  QARPrtSubElemPanel* subElementPanel_ = nullptr;
  QARDlgCheckButton* propagation_ = nullptr;
  SmoothingControls smoothing_;
  int level_ = 0;
};
