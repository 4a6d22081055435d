// QARPrtModifyCmd: the base of the workbench's definition commands, the command that runs on one
// feature with its panel. It owns the command's error panel, registers its web help, puts the
// feature in work, shows only the feature's parents on the Context button, previews the feature
// and sets the Preview button's sensitivity; it tells the user of errors, warnings and questions,
// reads the standards' defaults, upgrades older functional features; and it changes and restores
// how the model looks while the command runs (graphic properties, colours, indicators, the ISO),
// converting between picked elements, faces, features and paths.
#pragma once

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "qar/brep.h"
#include "qar/graphicproperties.h"
#include "qar/mathematics.h"

class QARDialog;
class QARDialogAgent;
class QARError;
class QARMfErrUpdate;
class QARIPrtDisplayOnlyParentsManager;
class QARIPrtPreviewVisu;
class QARModelForRep3D;
class QARPrtErrorPanel;
class QARPrtStyleManager;

class QARPrtModifyCmd : public QARPrtPanelCmd {
  QAR_DECLARE_CLASS(QARPrtModifyCmd)
 public:
  // createFlag is 1 inside a creation command, 0 when the command edits an existing feature;
  // headerName names the command's web help (registered only when editing).
  QARPrtModifyCmd(const QARString& name, int createFlag, QARCommandMode mode = QARCommandModeExclusive,
                  QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr,
                  QARString headerName = QARString());
  ~QARPrtModifyCmd() override;

  // The definition command constructed last among those still alive, or null.
  static QARPrtModifyCmd* GetCurrent();

  // ---- Life cycle and preview -----------------------------------------------------------------
  virtual QARPrtStyleManager* GetStyleManager() { return styleManager_; }
  // The panel's Context button: only the feature's parents are shown until OK or Cancel.
  virtual void ContextAction(QARCommand* sender, QARNotification* notification, void* data);
  // The feature's own preview; the base builds the preview outside the functional context.
  virtual bool InternalPreviewAction(void* data);
  virtual bool InternalFunctionalPreview(void* data);
  // The feature whose preview is shown: the command's feature.
  virtual QARISpecObject_var GiveMyFeatureForPreviewVisu();
  // After a failed preview: Apply and Preview insensitive, and OK when DisableOKAfterPreviewError.
  virtual void BuildPreviewVisu_AfterError(const QARError* error);
  virtual bool DisableOKAfterPreviewError() { return false; }
  // Whether the Preview button may be sensitive.
  virtual bool PREVIEWAllowed() { return true; }

  int GetNumberOfUnresolved() const { return isoElements_.Size(); }
  const char* GetResourceFilename(int index) const override;
  // Registers the command's web help found under headerName in the help catalog.
  void RegisterHeader(const QARString& headerName, int context, QARString headerClassName);
  // Destroys the error panel.
  void DeleteCurrentPanel();
  // The point seen from the current definition command's product (in an assembly), else unchanged.
  void ComputePositionInContext(const QARMathPoint& in, QARMathPoint& out);
  // Registers the feature's parameters after a value was typed; panels call it through their father.
  void UpdateDim();

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  // A refused OK says why when no report of its update did (see ShowUnreportedUpdateError): else
  // the feature would stay in error unseen, whatever ends the command next.
  bool UpdateKOAction(void* data) override;
  bool CancelAction(void* data) override;
  bool PreviewAction(void* data) override;

  // ---- Messages, standards and upgrade ---------------------------------------------------------
  // Shows the error (its update diagnostic, else its own message) in the command's error panel and
  // releases it; the caller must not use the error afterwards.
  void ManageError(QARError* error);
  // The error panel with message, for an error the command does not own.
  void ShowErrorMessage(const QARUnicodeString& message);
  // The error the feature's last update left, shown in the error panel; nothing without one.
  void ShowUpdateError();
  // The same, when no report of the last update showed it and the command did not show it yet: an
  // edit keeps its update's report silent, and an update without an update object makes none, so
  // a refused OK would say nothing.
  void ShowUnreportedUpdateError();
  void ManageErrorOK(const QARString& catalog, const QARString& key);
  // Questions answer the button code (3 Yes, 4 No).
  int ManageErrorYesNo(const QARString& name, const QARString& catalog, const QARString& key);
  int ManageErrorMessageYesNo(const QARString& name, const QARUnicodeString& message);
  void ManageWarningOK(const QARString& catalog, const QARString& key);
  // 0 when the user answered Yes, 1 otherwise.
  HRESULT ManageWarningYesNo(const QARString& catalog, const QARString& key);
  // While a definition command of a shape feature runs, the datum mode and the keep/no-keep choice
  // are not available.
  void ManageKeepNoKeep(bool available);
  // The value of a thickness, thick-surface or shell parameter: the feature's own, or the
  // standards' when the part holds no default of that name.
  void GetDoubleValue(QARISpecObject_var feature, const QARUnicodeString& name, double& value);
  void GetStringValue(QARISpecObject_var feature, const QARUnicodeString& name, int& value);

  // ---- Display and selection -------------------------------------------------------------------
  // Hides the feature's inputs (and makes a contextual feature transparent) for the time of the
  // command, keeping the feature's properties; RestoreGraphicProperties undoes it.
  void RecordGraphicProperties(QARISpecObject_var& feature);
  void RestoreGraphicProperties(QARISpecObject_var& feature);
  HRESULT ColorSelectedObjects(QARListValQARISpecObject_var& features, int colorSlot);
  // mode 1 colours the features' faces, any other mode resets them; faces receives them (the
  // caller releases them).
  void ColorizeFace(int mode, int red, int green, int blue, QARListValQARISpecObject_var& features,
                    QARListPtrQARBaseUnknown& faces);
  void AddIndicator(const QARBaseUnknown* element, QARUnicodeString label);
  void RemoveIndicators();
  void AddUnresolvedInISO(QARISpecObject_var feature);
  // 1 when it removed the unresolved inputs shown, 0 when there were none.
  int EmptyISO();
  void CreateListEdgeForISO(QARModelForRep3D** model, QARListPtrQARCell& edges, QARListPtrQARCell& edges2, unsigned red,
                            unsigned green, unsigned blue, unsigned thickness, unsigned lineType);
  void Remove3DRepFromISO(QARModelForRep3D* model);
  void GetFacesFromSpec(QARListValQARISpecObject_var& features, QARListPtrQARFace& faces);
  void GetPropagatedFaces(QARISpecObject_var feature, QARListPtrQARFace& faces, QARListPtrQARFace& propagated);
  void GetSpecFromFaces(QARISpecObject_var removeFace, QARListPtrQARFace& faces,
                        QARListValQARISpecObject_var& features);
  QARISpecObject_var GetRsurFeature(QARISpecObject_var feature, QARPathElement* path);
  // A new path (one reference for the caller) for object, or null.
  QARPathElement* GivePathElementFrom(QARBaseUnknown* object);
  QARISpecObject_var UpdateResultIn(QARISpecObject_var feature, QARIBRepAccess_var& picked);
  // Release every element, then empty the list.
  void Reinitialize(QARListPtrQARIRSur& list);
  void Reinitialize(QARListPtrQARBaseUnknown& list);
  void Reinitialize(QARListPtrQARFace& list);
  // An agent filter that accepts every element.
  bool IsDirectionNotFeaturized(QARDialogAgent* agent, void* data);

 protected:
  // Preview.
  // Answers true when the preview failed.
  bool BuildPreviewVisu(int registerParameters, int showError);
  void ShowPreviewVisu(int keep);
  void HidePreviewVisu();
  void ResetPreviewVisu();
  void ManagePREVIEWSensitivity(int sensitive);
  bool FunctionalPreview(void* data);
  void RestorePreviousState();

  HRESULT UpgradeCFSIfNeeded(QARISpecObject* feature);
  void GetXMLKey(const QARUnicodeString& name, QARUnicodeString& key);
  // Hides (hide not 0) or shows an element whose father is the command's feature.
  void SetGraphicProperties(QARISpecObject_var& element, const int& hide);

  QARPrtStyleManager* styleManager_ = nullptr;  // owned; derived commands set it
  // Property values of derived commands; this class neither reads nor writes them.
  QARVisPropertiesValues graphicPropertyValues_;

 private:
  void MakeErrorPanel();
  // The error the feature's last update left, or null.
  QARMfErrUpdate* CurrentUpdateError();
  // The preview extension of the feature for the preview, or null.
  QARHandle<QARIPrtPreviewVisu> PreviewExtension();
  // The steps of the preview on the extension asked for once (null: nothing to show or hide).
  void ShowPreviewOf(QARIPrtPreviewVisu* preview);
  void ResetPreviewOf(QARIPrtPreviewVisu* preview);
  void ResetDisplayOnlyParents();
  // A command run by a launcher that completes gets no Cancel: when it is destroyed it gives back
  // what Cancel would have, without its feature (the derived command is gone by then).
  void GiveBackAfterEndWithoutCancel();

  int NotifyError(QARDialog* parent, const QARString& name, const QARUnicodeString& title,
                  const QARUnicodeString& message);
  int YesNoResponseWarning(QARDialog* parent, const QARString& name, const QARUnicodeString& title,
                           const QARUnicodeString& message);
  void CreateFeatureNameList(QARListValQARISpecObject_var& features, QARListValQARUnicodeString& names);
  QARUnicodeString CreateStringFromStringList(QARListValQARUnicodeString& names, int namesPerLine);
  int ConvertString(const QARUnicodeString& value);
  HRESULT IsDefaultAttributeSet(QARISpecObject_var feature, const QARUnicodeString& name);
  void Register(QARISpecObject_var feature);

  bool IsRecordPropertiesRequired(QARISpecObject_var& feature, QARISpecObject_var& input);
  bool IsValidResultIN(QARISpecObject_var& feature, QARISpecObject_var& candidate);

  QARPrtErrorPanel* errorPanel_ = nullptr;  // destroyed through the host's delayed destruction
  QARListValQARBaseUnknown_var isoElements_;
  // The feature's visual properties of both kinds before RecordGraphicProperties changed them.
  QARVisPropertiesValues recordedMeshProperties_;
  QARVisPropertiesValues recordedGlobalProperties_;
  QARIPrtDisplayOnlyParentsManager* displayOnlyParents_ = nullptr;  // one reference
  QARPrtFeatureIWOMgr iwoManager_;
  int createFlag_;
  QARString helpId_;
  bool helpRegistered_ = false;
  // ManageKeepNoKeep(false) withdrew the choice and nothing gave it back yet.
  bool keepNoKeepWithdrawn_ = false;
  bool cancelled_ = false;
  QARISpecObject_var inWorkFeature_;     // the feature the in-work-object manager put in work
  QARBaseUnknown_var shownPreview_;      // the preview extension shown and not reset since
  QARBaseUnknown_var shownUpdateError_;  // the update error ShowUpdateError showed last
};
