// QARPrtModifySetBackCom: the corner setback command. It edits the setback distances of the
// corners of the blends of an edge fillet or a chamfer in the corner table of its panel: the user
// selects corners in the table or picks their dimensions in the 3D view, and applies the current
// corner's distance to all corners or to the selected ones, through the stack command's
// application of one parameter's value to several features. The edge fillet and the chamfer
// commands start it on one of their blends; it runs by itself and writes no feature of its own.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/zvn.h"

class QARPathElementAgent;
class QARPrtDressUpValuesPanelVid;
class QARPrtDressUpValuesPanelVidWidget;
class QARPrtEditFilletAgent;
class QARPrtSetBackPanel;
class QARSYPEventArgs;

// What the command is built from when made by its class name, "QARPrtModifySetBackCom".
struct QARPrtSetBackRequest {
  int createFlag;
  QARISpecObject_var blend;          // the blend the command is opened on
  QARString ownerKind;               // "FilletCom" or "ChamferCom"
  QARIQvoParm_var setbackParameter;  // may be null
};

class QARPrtModifySetBackCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifySetBackCom)
 public:
  // ownerKind "FilletCom" when the blend is an edge fillet's, "ChamferCom" for a chamfer's.
  // setbackParameter is the one the caller's widget panel edits: the widget table starts on its
  // row (the classic panel starts on the blend's first setback).
  QARPrtModifySetBackCom(int createFlag, const QARISpecObject_var& blend, const QARString& ownerKind,
                         const QARIQvoParm_var& setbackParameter);
  // The form the class dictionary makes; without a request, a command on no blend.
  explicit QARPrtModifySetBackCom(const QARPrtSetBackRequest* request = nullptr);
  ~QARPrtModifySetBackCom() override;
  QARPrtModifySetBackCom(const QARPrtModifySetBackCom&) = delete;
  QARPrtModifySetBackCom& operator=(const QARPrtModifySetBackCom&) = delete;

  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return blend_; }
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool CancelAction(void* data) override;
  // A command that interrupts this one ends it too: the corners' dimensions leave the highlight.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  // The stack command's application, for the setbacks: display names, writes and panel rows.
  HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARIQvoParm_var& parameter,
                                    double value) override;
  HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) override;
  HRESULT GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name) override;

  // What a test reads of the command.
  QARPrtSetBackPanel* GetSetBackPanel() const { return setBackPanel_; }
  QARPrtDressUpValuesPanelVidWidget* GetValuesWidget() const { return valuesWidget_; }
  QARPathElementAgent* GetDimensionAgent() const { return dimensionAgent_; }
  const QARListValQARBaseUnknown_var& GetHighlightedDimensions() const { return highlightedDimensions_; }

 private:
  bool ActApply(void* data);
  // Takes the dimensions the command highlighted out of the highlighted set.
  void UnhighlightDimensions();
  bool ActSelectCorner(void* data);
  bool ActSelectDimension(void* data);
  // Selects the corners of the dimensions highlighted when the command starts; the other
  // highlighted objects leave the highlight.
  void SelectCornersOfHighlightedDimensions();

  // The blend's father: the edge fillet or the chamfer whose corners are edited.
  QARISpecObject_var Owner() const;
  // The distance parameters of every corner of the owner, in the order of the table's rows.
  QARListValQARIQvoParm_var Corners() const;
  // The first row (1-based) whose corner is the dimension's parameter; 0 for none.
  int RowOfDimension(QARBaseUnknown* dimension) const;
  // The panel shown, classic or widget: the current corner, the selected ones, the row selections.
  void GiveCurrentCorner(QARIQvoParm_var& corner);
  void GiveListMultiSel(QARListValQARIQvoParm_var& corners, QARRawCollint& rows);
  void SelectRow(int row);
  void SelectRows(QARRawCollint& rows);

  // The widget panel: its texts and start, and its events sent to the command as notifications.
  void BuildVidPanel();
  void AddEventHandlers();
  void SendApplyToAll(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SendApplyToSelected(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SendSelectSetBack(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARPrtSetBackPanel* setBackPanel_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  QARISpecObject_var blend_;
  QARPrtEditFilletAgent* applyToAllAgent_ = nullptr;
  QARPrtEditFilletAgent* applyToSelectedAgent_ = nullptr;
  QARDialogAgent* selectCornerAgent_ = nullptr;
  QARListValQARBaseUnknown_var highlightedDimensions_;
  bool filletOwner_ = false;
  QARPrtDressUpValuesPanelVid* valuesPanel_ = nullptr;
  QARPrtDressUpValuesPanelVidWidget* valuesWidget_ = nullptr;  // the panel's, not owned
  QARIQvoParm_var setbackParameter_;
};

// The command's QARIApplyQvoParmToMultiple.
class TIEQARIApplyQvoParmToMultipleQARPrtModifySetBackCom
    : public QARTieIApplyQvoParmToMultiple<QARPrtModifySetBackCom> {
  QAR_DECLARE_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifySetBackCom)
 public:
  using QARTieIApplyQvoParmToMultiple::QARTieIApplyQvoParmToMultiple;
};
