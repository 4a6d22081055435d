// QARPrtReplaceFacePanelVidWidget: the widget of the replace-face widget panel: the replacing
// surface in a selector, the faces to remove in a multi-selector with its remove and replace
// buttons and, in the volume context, the volume of the replaced faces. It fills its fields from
// the feature, keeps the focus on one of them, and reports the user's clicks through its three
// events; the command writes the feature.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtReplaceFacePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtReplaceFacePanelVidWidget)
 public:
  QARPrtReplaceFacePanelVidWidget(QARCommand* dialog, const QARString& name, int context);
  // Made by the style's class factory.
  QARPrtReplaceFacePanelVidWidget();
  ~QARPrtReplaceFacePanelVidWidget() override;
  QARPrtReplaceFacePanelVidWidget(const QARPrtReplaceFacePanelVidWidget&) = delete;
  QARPrtReplaceFacePanelVidWidget& operator=(const QARPrtReplaceFacePanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtReplaceFacePanelVidWidget>& builder);

  static QARSYPEvent* QARPrtReplaceSurfaceEltEditorClick();
  static QARSYPEvent* QARPrtFaceToRemoveEltEditorClick();
  static QARSYPEvent* QARPrtRemoveFacesToRemoveClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;

  void SetReplaceSelectorObject(const QARISpecObject_var& surface);
  // The list, and the contextual menu its size calls for.
  void SetRemoveSelectorObject(QARListValQARISpecObject_var& faces);
  // Appends the face whose remove button was pressed, when there is one.
  void GetRemoveFacesToRemove(QARListValQARISpecObject_var& faces) const;
  void GetRemoveFacesToReplace(QARISpecObject_var& face) const;
  void SetFocusOnFaceToRemoveSelector();
  void SetSelectorIndicatorVisibility(unsigned char visible);

  QARKstVidSelector* GetReplacingSurfaceSelector() const { return surfaceSelector_; }
  QARKstVidMultiSelector* GetFacesToRemoveSelector() const { return facesSelector_; }
  QARKstVidSelector* GetVolumeSelector() const { return volumeSelector_; }
  QARVidGPLabel* GetVolumeLabel() const { return volumeLabel_; }

 private:
  void Init();
  void InitializeVolumeField();
  void InitializeReplacingSurfaceField();
  void InitializeFacesToRemoveField();
  void AddEventHandlers();
  void ReplaceSurfaceEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void FaceToRemoveEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveFacesRemoveNotif(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARVidGPLabel* volumeLabel_ = nullptr;
  QARKstVidSelector* volumeSelector_ = nullptr;
  QARVidGPLabel* surfaceLabel_ = nullptr;
  QARVidGPLabel* facesLabel_ = nullptr;
  QARKstVidMultiSelector* facesSelector_ = nullptr;
  QARKstVidSelector* surfaceSelector_ = nullptr;
  QARISpecObject_var feature_;
  int context_ = 0;
};
