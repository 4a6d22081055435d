// QARPrtModifyThreadAnalysisCom: the thread and tap analysis, a definition command without a
// feature. When it starts it asks the feature library for the threads and taps of the part (with
// the instances of patterned ones and of functional molding holes, and the thread technological
// results) and counts them; each Apply (or the OK labelled Apply of a panel without Preview) filters them by the
// panel's choices, counts them again, shows their labels and their thread geometry, gives the
// threaded holes their symbolic texture, or stores the geometry in a geometrical set of its own at
// the end of the part. It journals nothing; OK keeps the set and the texture, Cancel takes them
// back.
#pragma once

#include <vector>

#include "analysis/QARPrtAnalysisCmd.h"
#include "qar/features/spec.h"
#include "qar/features/threadanalysis.h"
#include "qar/lists.h"
#include "qar/sypevents.h"

class QARPrtThreadAnalysisAgent;
class QARPrtThreadAnalysisAxisAgent;
class QARPrtThreadAnalysisPanel;
class QARPrtThreadAnalysisPanelVid;
class QARPrtThreadAnalysisPanelVidWidget;
class QARPrtThreadAnalysisResultAgent;
class ThreadAnalysisChoices;

class QARPrtModifyThreadAnalysisCom : public QARPrtAnalysisCmd {
  QAR_DECLARE_CLASS(QARPrtModifyThreadAnalysisCom)
 public:
  // createFlag is 1 inside its launcher.
  explicit QARPrtModifyThreadAnalysisCom(int createFlag);
  ~QARPrtModifyThreadAnalysisCom() override;
  QARPrtModifyThreadAnalysisCom(const QARPrtModifyThreadAnalysisCom&) = delete;
  QARPrtModifyThreadAnalysisCom& operator=(const QARPrtModifyThreadAnalysisCom&) = delete;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  bool ApplyAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool UpdateKOAction(void* data) override;
  bool PreviewAction(void* data) override;
  bool UpdateOK(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  void GetNbThreadTap(int& taps, int& threads, int& uselessTaps, int& uselessThreads) const;
  void ResetResultGeometry();
  // S_OK for a part up to date; otherwise the user is told ("PrtInt7") and E_FAIL.
  HRESULT CheckPartUpToDate();
  void ResetSymbolicViewFlag() { textureApplied_ = 0; }
  void RefreshAnalysis();
  bool HasPermanentGeometry() const { return geometryCreated_ != 0; }

  // ---- Handlers of the widget's events --------------------------------------------------------------
  void OnShowGeometryChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPermanentGeometryChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSymbolicViewChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnShowValuesChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFilterChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  // What the filters keep: the counts they give and the items they retain.
  struct Filters {
    bool diameter = false, threads = false, taps = false, uselessTaps = false, uselessThreads = false;
  };

  void AnalyzeThreadTap();
  void AnalyzeMoldingHoles(QARListValQARISpecObject_var& holes);
  void FilterThreadTap(double& diameter);
  Filters ReadFilters() const;
  // Whether an item of that kind and diameter passes, counted when it does.
  bool Passes(const Filters& filters, double filterDiameter, double tolerance, double diameter, int kind, int& taps,
              int& threads) const;
  // The diameter typed in the panel; false when the diameter filter is on and the text is no number.
  bool TypedDiameter(double& diameter) const;
  void ApplyTexture(int symbolic);
  // The retained items given to an agent before it is shown.
  void GiveRetained(QARPrtThreadAnalysisAgent& agent) const;
  void GiveRetainedInstances();
  void CreatePermanentGeometry();
  void RemovePermanentGeometry();
  void RemoveLeftoverSets(const QARUnicodeString& name);
  void UpdatePart();
  void ClearAnalysisLists();
  void RefreshVidCounts();
  void UpdatePreviewSensitivity();
  void AddEventHandlers();
  void SetCancelSensitive(bool sensitive);
  int TotalOfKeptKinds() const;

  int taps_ = 0;
  int threads_ = 0;
  int uselessTaps_ = 0;
  int instanceTapBase_ = 0;
  int geometryCreated_ = 0;
  double lastFilterDiameter_ = 0.0;
  int textureApplied_ = 0;
  int uselessThreads_ = 0;
  unsigned char recount_ = 1;
  QARListValQARISpecObject_var found_;
  QARListValQARISpecObject_var retained_;
  std::vector<int> retainedFoundRanks_;  // of each retained feature, its rank among the found ones
  QARListValQARISpecObject_var patternInstances_;
  QARListValQARISpecObject_var retainedPatternInstances_;
  QARListValQARISpecObject_var techResults_;
  QARListValQARISpecObject_var retainedTechResults_;
  QARListValQARISpecObject_var propagatedFeatures_;
  QARListValQARBaseUnknown_var validPropagated_;
  QARListValQARBaseUnknown_var retainedPropagated_;
  QARListValQARBaseUnknown_var uselessPropagated_;
  std::vector<int> instanceCounts_;  // per molding hole, its number of instances or -1
  QARThreadAnalysisTransformations patternTransformations_;
  std::vector<const QARMathTransformation*> retainedPatternTransformations_;  // patternTransformations_'s
  QARThreadAnalysisTransformations instanceTransformations_;
  QARPrtThreadAnalysisResultAgent* geometryAgent_ = nullptr;  // owned
  QARPrtThreadAnalysisAxisAgent* labelAgent_ = nullptr;       // owned
  QARPrtThreadAnalysisPanel* panel_ = nullptr;                // owned
  QARPrtThreadAnalysisPanelVid* vidPanel_ = nullptr;          // released by delayed destruction
  QARPrtThreadAnalysisPanelVidWidget* widget_ = nullptr;      // the dialog's, not owned
  ThreadAnalysisChoices* choices_ = nullptr;                  // the panel shown, either generation
  QARISpecObject_var permanentSet_;
  QARListValQARBaseUnknown_var patternReferences_;
  QARListValQARBaseUnknown_var retainedPatternReferences_;
};
