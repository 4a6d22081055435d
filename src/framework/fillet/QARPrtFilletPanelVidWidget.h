// QARPrtFilletPanelVidWidget: what the fillet widget panels share. The base owns no style: each
// derived widget loads its own, puts the named children it has into the fields below and calls the
// frame initialisers from its InitializeWidget. An absent child makes each operation skip it.
// Here: the list of limiting elements (numbered flags, menus by kind of fillet) and the list of
// kept edges, with what the user asked to remove or replace there for the command to read.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/lists.h"
#include "qar/vidcontrols.h"

class QARPrtFilletPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtFilletPanelVidWidget)
 public:
  QARPrtFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtFilletPanelVidWidget();
  ~QARPrtFilletPanelVidWidget() override;
  QARPrtFilletPanelVidWidget(const QARPrtFilletPanelVidWidget&) = delete;
  QARPrtFilletPanelVidWidget& operator=(const QARPrtFilletPanelVidWidget&) = delete;

  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  void SetContextType(int context) { contextType_ = context; }
  int GetContextType() const { return contextType_; }

  static QARSYPEvent* QARPrtVidKeepEdgeEditorClick();
  static QARSYPEvent* QARPrtVidKeepEdgeRemoveButtonClick();
  static QARSYPEvent* QARPrtVidKeepEdgeReplaceButtonClick();
  static QARSYPEvent* QARPrtVidLimitingElementEditorClick();
  static QARSYPEvent* QARPrtVidLimitingElementRemoveButtonClick();
  static QARSYPEvent* QARPrtVidLimitingElementReplaceButtonClick();

  // ---- Limiting elements -----------------------------------------------------------------------
  void InitializeLimitingElementFrame();
  // Refills the list from the fillet.
  void RefreshLimitingList();
  // Empties the list; the elements added next are numbered from 1 again.
  void ClearLimitingElementObject();
  // Adds element after the others, numbered by its place in the list.
  void AddLimitingObject(QARISpecObject_var& element);
  QARListValQARISpecObject_var GetVidListOfLimitingElement() const;
  QARListValQARISpecObject_var GetListOfLimitingElementToRemove() const { return limitingToRemove_; }
  QARISpecObject_var GetLimitingElementToReplace() const { return limitingToReplace_; }

  // ---- Kept edges ------------------------------------------------------------------------------
  void InitializeKeepEdgeFrame();
  void SetKeepEdgeList();
  void ClearKeepEdgeList();
  void RemoveElementFromKeepEdgeList(QARISpecObject_var& edge);
  QARListValQARISpecObject_var GetKeepEdgeListToRemove() const { return keptEdgesToRemove_; }
  QARISpecObject_var GetKeepEdgeElementToReplace() const { return keptEdgeToReplace_; }

 protected:
  void ResetVisibilityOfLimitingPopUp();
  void ResetVisibilityOfKeepEdgePopUp();
  // The derived widgets' handlers of the two lists' editor, remove and replace clicks.
  void OnLimitingEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitingRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitingReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // Children of the derived widget's template, not owned.
  QARVidGPLabel* limitingLabel_ = nullptr;
  QARKstVidMultiSelector* limitingSelector_ = nullptr;
  QARVidGPLabel* keepEdgeLabel_ = nullptr;
  QARKstVidMultiSelector* keepEdgeSelector_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;
  int contextType_ = 0;

 private:
  // Menu B for face-face and tritangent fillets, menu A otherwise; the clear-all entry with it.
  QARGuiContextualMenuData LimitingMenu(bool withClearAll) const;
  // Adds the limiting element at place (from 1) of the list with its numbered flag.
  void AddNumberedLimiting(const QARISpecObject_var& element, int place);
  // The fillet's kept edges; false when it has no view that holds them.
  bool ReadKeptEdges(QARListValQARISpecObject_var& edges) const;
  // Limiting points on edges show no 3D flag.
  void HideFlagForLimitingPointOnEdge();
  // Fills toRemove with the entries the user deleted from selector; false when none was.
  static bool TakeDeletedEntries(const QARKstVidMultiSelector* selector, QARListValQARISpecObject_var& toRemove);

  QARListValQARISpecObject_var limitingToRemove_;
  QARISpecObject_var limitingToReplace_;
  QARListValQARISpecObject_var keptEdgesToRemove_;
  QARISpecObject_var keptEdgeToReplace_;
};
