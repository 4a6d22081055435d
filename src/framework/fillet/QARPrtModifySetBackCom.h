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
class QARPrtEditFilletAgent;
class QARPrtSetBackPanel;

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
  // setbackParameter is the one a caller's widget panel edits; the classic panel starts on the
  // blend's first setback and does not read it.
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
  bool CancelAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;

  // The stack command's application, for the setbacks: display names, writes and panel rows.
  HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARIQvoParm_var& parameter,
                                    double value) override;
  HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) override;
  HRESULT GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name) override;

  // What a test reads of the command.
  QARPrtSetBackPanel* GetSetBackPanel() const { return setBackPanel_; }
  QARPathElementAgent* GetDimensionAgent() const { return dimensionAgent_; }
  const QARListValQARBaseUnknown_var& GetHighlightedDimensions() const { return highlightedDimensions_; }

 private:
  bool ActApply(void* data);
  bool ActSelectCorner(void* data);
  bool ActSelectDimension(void* data);

  // The blend's father: the edge fillet or the chamfer whose corners are edited.
  QARISpecObject_var Owner() const;
  // The distance parameters of every corner of the owner, in the order of the table's rows.
  QARListValQARIQvoParm_var Corners() const;
  // The first row (1-based) whose corner is the dimension's parameter; 0 for none.
  int RowOfDimension(QARBaseUnknown* dimension) const;

  QARPrtSetBackPanel* setBackPanel_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  QARISpecObject_var blend_;
  QARPrtEditFilletAgent* applyToAllAgent_ = nullptr;
  QARPrtEditFilletAgent* applyToSelectedAgent_ = nullptr;
  QARDialogAgent* selectCornerAgent_ = nullptr;
  QARListValQARBaseUnknown_var highlightedDimensions_;
};

// The command's QARIApplyQvoParmToMultiple.
class TIEQARIApplyQvoParmToMultipleQARPrtModifySetBackCom
    : public QARTieIApplyQvoParmToMultiple<QARPrtModifySetBackCom> {
  QAR_DECLARE_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifySetBackCom)
 public:
  using QARTieIApplyQvoParmToMultiple::QARTieIApplyQvoParmToMultiple;
};
