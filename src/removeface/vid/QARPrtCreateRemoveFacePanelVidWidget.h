// QARPrtCreateRemoveFacePanelVidWidget: the widget of the remove-face widget panel. It shows the
// support (shape and volume contexts), the faces or edges to remove, the faces to keep, the check
// view, the keep-edges option and the limited faces, one row each (face to limit, limiting element,
// invert button) followed by one empty row. The remove-face command fills the lists after each
// change of its feature and hears the widget's named events; the limited-face sub-command fills
// the rows pick by pick and hears the table's events. The table is a generic table of its own
// (the table layout) or the multi-table of the face-to-limit field, as the panel variant and the
// new-layout switch say.
#pragma once

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/removeface.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"
#include "qar/weakref.h"

class QARPrtCreateRemoveFacePanelVid;

class QARPrtCreateRemoveFacePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtCreateRemoveFacePanelVidWidget)
 public:
  // Made by the dialog: styled, and listening to the context items the panel's fields offer.
  QARPrtCreateRemoveFacePanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char variant);
  // Made by the style's class factory.
  explicit QARPrtCreateRemoveFacePanelVidWidget(unsigned char variant = 0);
  ~QARPrtCreateRemoveFacePanelVidWidget() override;
  QARPrtCreateRemoveFacePanelVidWidget(const QARPrtCreateRemoveFacePanelVidWidget&) = delete;
  QARPrtCreateRemoveFacePanelVidWidget& operator=(const QARPrtCreateRemoveFacePanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtCreateRemoveFacePanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  // The faces (or edges) to remove and the faces to keep.
  void AddObjectInRemoveList(const QARISpecObject_var& face);
  void AddObjectInKeepList(const QARISpecObject_var& face);
  void DelElemObjectRemoveList(const QARISpecObject_var& face);
  void DelElemObjectKeepList(const QARISpecObject_var& face);
  void SetObjectRemoveList();
  void SetObjectKeepList();
  void SetFacesToRemoveSelectorItemList(const QARListValQARISpecObject_var& faces);
  void SetFacesToKeepSelectorItemList(const QARListValQARISpecObject_var& faces);
  void EmptyRemoveFaceselector();
  void EmptyKeepFaceselector();
  void ClearSelectRemoveFace();
  QARListValQARISpecObject_var GetListOfFacesToRemove() const { return removedFromRemove_; }
  QARListValQARISpecObject_var GetListOfFacesToKeep() const { return removedFromKeep_; }
  void GetFaceToReplace(QARISpecObject_var& face) const { face = removeToReplace_; }
  void GetKeepFaceToReplace(QARISpecObject_var& face) const { face = keepToReplace_; }

  // The support, the indicators, the options and the modes.
  void SetSupportField(const QARISpecObject_var& element);
  void SetSelectorIndicatorVisibility(bool visible);
  void InitializeKeepEdgesCheckBox();
  void SetKeepEdgeCheckButtonStatus(bool checked);
  void GetKeepEdgeCheckButtonStatus(bool& checked) const;
  void SetKeepEdgesCheckBoxVisibility(bool visible);
  void GetCheckButtonStatus(bool& checked) const;
  void InitLabels();
  // 1 faces and edges, 2 faces, 3 edges.
  void UpdateVidPanel(int mode);
  void SetContext(int context) { context_ = context; }
  int GetStateChangeFlag() const { return stateChangeFlag_; }
  bool GetRemoveRowFlag() const { return rowRemoved_; }
  void ResetRemoveRowFlag() { rowRemoved_ = false; }

  // The limited-face table.
  void SetLimitedFaceCommand(QARCommand* command) { limitedFaceCommand_ = QARBaseUnknown_WR(command); }
  // The running limited-face command; null when none runs (it may end without telling the widget).
  QARCommand* GetLimitedFaceCommand() const { return dynamic_cast<QARCommand*>(limitedFaceCommand_.Get()); }
  void SetLimitingFace(const QARISpecObject_var& face);
  void SetLimitingFaceSupport(const QARISpecObject_var& element);
  void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces);
  void ClearRowsInLimitFaceTable();
  void ClearAllLimitedFace();
  void OnRemoveAllRows();
  void ClearSelectLimitingFace();
  void GetLimitFaceAtRow(int row, QARISpecObject_var& face) const;
  void GetLimitingElementAtRow(int row, QARISpecObject_var& element) const;
  void GetListLimitFaces(QARListValQARISpecObject_var& faces, int position) const;
  void GetSelectedRow(int& row) const { row = selectedRow_; }
  void GetSelectedPosition(int& row) const { row = selectedRow_; }
  int GetDeletedRow() const { return deletedRow_; }
  bool IsFacesToLimitTableEmpty() const;
  void GetIntersectingLimitFace(QARISpecObject_var& face) const { face = intersectingFace_; }
  QARListValQARISpecObject_var GetIntersectingLimitFaceList() const { return intersectingFaces_; }
  // Whether the limited faces show in the generic table (true) or in the face-to-limit field's
  // multi-table.
  bool IsTableLayout() const;

  // The events the commands subscribe to.
  static QARSYPEvent* QARPrtRemoveFaceEditorClickEvent();
  static QARSYPEvent* QARPrtRemoveFaceEditorRemoveClickEvent();
  static QARSYPEvent* QARPrtRemoveFaceEditorReplaceClickEvent();
  static QARSYPEvent* QARPrtKeepFaceEditorClickEvent();
  static QARSYPEvent* QARPrtKeepFaceEditorRemoveClickEvent();
  static QARSYPEvent* QARPrtKeepFaceEditorReplaceClickEvent();
  static QARSYPEvent* QARPrtCheckViewClickEvent();
  static QARSYPEvent* QARPrtRemoveFaceFilletPropEvent();
  static QARSYPEvent* QARPrtRemoveFaceAutoPropEvent();
  static QARSYPEvent* QARKstVidCreateLimitObjectCmd();
  static QARSYPEvent* QARKstVidFullFilledNewRowInMultiTable();
  static QARSYPEvent* QARKstVidRemoveAllRowOfMultiTable();
  static QARSYPEvent* QARKstVidRemoveFaceRemoveRowInMultiTable();
  static QARSYPEvent* QARKstVidSelectRowInMultiTable();
  static QARSYPEvent* QARPrtExitLimitedFaceCmdEvent();

  // Handlers the style binds to its controls.
  void OnClickCheckView(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgesCheckBoxClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  QARIRemoveFace_var RemoveFace() const { return QARIRemoveFace_var(feature_); }
  QARListValQARISpecObject_var FacesToRemove() const;
  QARListValQARISpecObject_var FacesToKeep() const;
  void AddEventHandlers();
  void AddLimitedFaceEventHandlers();
  template <class Method>
  void Subscribe(QARVidWidget* control, QARSYPEvent* event, Method method) {
    QARPrtVidEventSubscription::Subscribe(control, event, this, method);
  }
  void SendToFather(QARNotification* notification);
  void SendToLimitedFaceCommand(QARNotification* notification);

  // The frames.
  void InitializeSupportwidget();
  void InitializeRemovewidget();
  void InitializeKeepwidget();
  void InitializeCheckViewwidget();
  void InitializeLimitFacewidget();

  // Menus and focus.
  void UpdateFacesToRemoveCtxMenu();
  void SetKeepMenu();
  // 1 remove, 2 keep, 3 face to limit.
  void ManageSelectorFocus(int field);
  // Whether the first element to remove designates an edge (1), a face (0), or neither (-1).
  int FirstElementToRemoveKind() const;

  // The children's events.
  void RemoveFaceEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFaceEditorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFaceEditorReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void KeepFaceEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void KeepFaceEditorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void KeepFaceEditorReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The context items the fields offer.
  void ResendNotifStackCommand(QARCommand* cmd, QARNotification* notification, void* data);
  void AddRemovePropagation(QARCommand* cmd, QARNotification* notification, void* data);
  void FilletPropagation(QARCommand* cmd, QARNotification* notification, void* data);
  void AutoPropagation(QARCommand* cmd, QARNotification* notification, void* data);
  // An editor click of the remove (1) or keep (2) list, with its event.
  void EditorClicked(int field, QARSYPEvent* event);
  // A list's remove button: the faces taken out of selector kept in removed and, when there are
  // any, the field's editor click then the remove click sent.
  void TakeRemovedFromList(QARKstVidMultiSelector* selector, QARListValQARISpecObject_var& removed,
                           QARSYPEvent* editorClick, QARSYPEvent* removeClick);
  // A list's replace button: the face to replace kept and marked pending, then the field's editor
  // click and the replace click sent.
  void TakeFaceToReplace(QARKstVidMultiSelector* selector, QARISpecObject_var& toReplace, bool& pending,
                         QARSYPEvent* editorClick, QARSYPEvent* replaceClick);

  // The limited-face table.
  QARKstVidGenericTable* LimitTable() const;
  bool TableLayoutWanted() const;
  const char* FirstColumnOfNewRow() const;
  QARNotification* AskForFirstCell() const;
  void AddRowCells(const QARISpecObject_var& face, const QARISpecObject_var& limiting, bool indicatorShown);
  void AddAnEmptyRowAtEnd();
  void RefreshMainSelector(int count);
  void CreateLimFaceContextualMenu();
  bool IsLastEmptyRowOtherFaceTableExist() const;
  void RowIsFullFilled(int row);
  void CheckIntersection(const QARISpecObject_var& element);
  void ManageDisplayOfIndicators();
  void ExitFromLimitedFaceCommand();
  // The content of the selector cell of row in column, null when the cell is no selector.
  QARKstVidSelector* CellAt(int row, const char* column) const;
  QARISpecObject_var ContentAt(int row, const char* column) const;
  void OnFaceToLimitOrLimitingElementEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFaceToLimitOrLimitingElementIndicatorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReverseDirectionButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLockUnlockVerticalResize(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARVidGPLabel* supportLabel_ = nullptr;
  QARVidGPLabel* removeLabel_ = nullptr;
  QARVidGPLabel* keepLabel_ = nullptr;
  QARVidGPLabel* checkViewLabel_ = nullptr;
  QARVidGPLabel* facesToLimitLabel_ = nullptr;
  QARKstVidSelector* supportSelector_ = nullptr;
  QARKstVidMultiSelector* removeSelector_ = nullptr;
  QARKstVidMultiSelector* keepSelector_ = nullptr;
  QARVidCtlButton* checkViewButton_ = nullptr;
  QARKstVidMultiSelector* faceToLimitSelector_ = nullptr;
  QARKstVidGenericTable* limitTable_ = nullptr;
  QARVidCtlCheckBox* keepEdgesCheckBox_ = nullptr;
  QARISpecObject_var feature_;
  QARListValQARISpecObject_var removedFromRemove_;
  QARISpecObject_var removeToReplace_;
  QARISpecObject_var keepToReplace_;
  QARListValQARISpecObject_var removedFromKeep_;
  QARISpecObject_var intersectingFace_;
  QARListValQARISpecObject_var intersectingFaces_;
  bool rowRemoved_ = false;
  int stateChangeFlag_ = 0;
  int selectedRow_ = 0;
  int deletedRow_ = 0;
  int context_ = 0;
  QARCommand* fatherCommand_ = nullptr;  // not owned
  QARBaseUnknown_WR limitedFaceCommand_;
  bool lastRowEmpty_ = false;
  int lastRowCheckPending_ = 1;
  QARListValQARBaseUnknown_var deletedRowContents_;
  QARBaseUnknown_var lastCurrentItem_;
  bool removeReplacePending_ = false;
  bool keepReplacePending_ = false;
  QARPrtCreateRemoveFacePanelVid* ownerDialog_ = nullptr;
  unsigned char variant_ = 0;
};
