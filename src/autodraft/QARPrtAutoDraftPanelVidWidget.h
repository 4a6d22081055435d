// QARPrtAutoDraftPanelVidWidget: the widget of the automatic draft's widget panel. It shows the
// material mode as two buttons, the draft angle, the main pulling direction, the functional faces
// and the parting element, and the help picture whose labels are red for the missing inputs. It
// writes only the material mode into the draft: the rest becomes named events for the definition
// command, which changes the draft and asks the widget to refresh.
#pragma once

#include "autodraft/QARPrtAutoDraftHelpPicture.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/panels/KeptParameterRange.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/autodraft.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtAutoDraftPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtAutoDraftPanelVidWidget)
 public:
  // Made by the dialog, with its style.
  QARPrtAutoDraftPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtAutoDraftPanelVidWidget();
  ~QARPrtAutoDraftPanelVidWidget() override;
  QARPrtAutoDraftPanelVidWidget(const QARPrtAutoDraftPanelVidWidget&) = delete;
  QARPrtAutoDraftPanelVidWidget& operator=(const QARPrtAutoDraftPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtAutoDraftPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtMainPullDirEvent();
  static QARSYPEvent* QARPrtFuncSurfEvent();
  static QARSYPEvent* QARPrtPartElemEvent();
  static QARSYPEvent* QARPrtPartElemRemoveEvent();
  static QARSYPEvent* QARPrtFacesToRemoveEvent();
  static QARSYPEvent* QARPrtFacesToReplaceEvent();
  static QARSYPEvent* QARPrtOKPreviewEnableEvent();
  static QARSYPEvent* QARPrtOKPreviewDisableEvent();

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  void SaveVidPreferences() override;

  // E_FAIL for null (the draft held stays); otherwise holds draft in place of the one it held.
  HRESULT SetAutoDraft(QARIPrtAutoDraft* draft);
  // The mode's buttons, the angle field and the help picture from the draft; binds the handlers.
  HRESULT Initialize();
  // Refills the three fields from the draft and gives field the focus (none outside 0 to 2).
  HRESULT UpdatePanel(QARPrtAutoDraftPanelStateEnum field);
  void SelectField(QARPrtAutoDraftPanelStateEnum field);
  // Raises the enable event when the inputs suffice for the mode, else the disable event.
  void RefreshButtonSensitivity();
  // The help picture for the mode the buttons show.
  HRESULT RefreshUpdate();
  // Adds element to what the pulling-direction field shows.
  void SetMainDirectionName(QARISpecObject_var element);
  void GetFaceToRemoveReplace(QARISpecObject_var& face, QARPrtAutoDraftPanelStateEnum& field) const;
  void InitializeHelpPictureExpander();

  void ModifyMainPullDir(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyPartElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemovePartingElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickAddMaterial(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickRemoveMaterial(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHelpingPictureImageViewerChange(QARBaseUnknown* sender, QARSYPEventArgs* args);

  const QARPrtAutoDraftHelpPicture& GetHelpPicture() const { return helpPicture_; }

 private:
  void InitializeBasicFrame();
  void InitializePullDirFrame();
  void InitializeOtherFrame();
  void InitializeHelpingPicFrame();
  void InitializeAngleField();
  void AddEventHandlers();
  void RemoveAngleCallback();
  // 1 pulling direction, 2 functional faces, 3 parting element, another code none.
  void ManageSelectorFocus(int code);
  void RefreshFunctionalFacesMenu();
  // Checks button and unchecks other, writes mode and moves the command to the parting element.
  void ChooseMaterial(QARVidCtlButton* button, QARVidCtlButton* other, int mode);
  void Raise(QARSYPEvent* event);
  bool RemoveMaterialChecked() const;

  QARIPrtAutoDraft* feature_ = nullptr;  // one reference
  QARIQvoParm_var angle_;
  KeptParameterRange angleRange_;  // the widget's range goes with it
  unsigned angleCallback_ = 0;
  QARISpecObject_var faceToRemoveReplace_;
  QARPrtAutoDraftPanelStateEnum faceField_ = FunctionalFacesField;
  QARPrtAutoDraftHelpPicture helpPicture_;

  // Children of the style, not owned.
  QARVidCtlButton* addButton_ = nullptr;
  QARVidCtlButton* removeButton_ = nullptr;
  QARVidGPLabel* angleLabel_ = nullptr;
  QARVidCtl* angleField_ = nullptr;
  QARVidGPLabel* pullDirLabel_ = nullptr;
  QARKstVidSelector* pullDirSelector_ = nullptr;
  QARVidGPLabel* funcFacesLabel_ = nullptr;
  QARKstVidMultiSelector* funcFacesSelector_ = nullptr;
  QARVidGPLabel* partingLabel_ = nullptr;
  QARKstVidSelector* partingSelector_ = nullptr;
  QARVidCtlExpander* expander_ = nullptr;
  QARVidCtl2DViewer* viewer_ = nullptr;
};
