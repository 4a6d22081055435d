// QARPrtAggFeaturesPreview: the preview aggregate of a panel command. While the edited feature lies
// after the part's current feature, it shows the feature's visualisation children in the editor's
// ISO through QARPrtVisuWrapper objects and keeps them current from the model's change events.
#pragma once

#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"

class QARISO;
class QARNotification;
class QARPathElement;

class QARPrtAggFeaturesPreview : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtAggFeaturesPreview)
 public:
  // Works on feature in the current editor's ISO and UI-active path (none without an editor).
  explicit QARPrtAggFeaturesPreview(const QARISpecObject_var& feature);
  ~QARPrtAggFeaturesPreview() override;
  QARPrtAggFeaturesPreview(const QARPrtAggFeaturesPreview&) = delete;
  QARPrtAggFeaturesPreview& operator=(const QARPrtAggFeaturesPreview&) = delete;

  // Follows the model's change events and shows the preview; nothing when already active.
  void Activate();
  // Stops following the events and takes the preview out of the ISO; nothing when inactive.
  void Desactivate();
  // When active: builds the wrappers again when the children changed, else updates those shown.
  void Refresh();

 private:
  bool IsPreviewNeeded();
  bool Rebuild();
  void AddWrappersToISO();
  void RemoveWrappersFromISO();
  void ClearWrappers();
  void Subscribe();
  void Unsubscribe();
  void OnFeatureOrBodyEvent();
  void OnOwnerEvent(QARNotification* event);

  QARListValQARBaseUnknown_var wrappers_;
  QARListValQARBaseUnknown_var children_;
  QARISO* iso_ = nullptr;  // not owned
  unsigned featureCallback_ = 0;
  unsigned ownerCallback_ = 0;
  unsigned bodyCallback_ = 0;
  QARISpecObject_var feature_;
  QARPathElement* contextPath_ = nullptr;  // owned
  int active_ = 0;
  QARIMmiMechanicalFeature_var owner_;
  QARISpecObject_var body_;
};
