// QARPrtTrimPanelVidWidget: the widget of the trim widget panel: two single selectors for the
// operands and two multi-selectors for the faces to remove and to keep, each with remove and
// replace buttons. Its labels and the enabling of its fields follow the volume flag, the trim mode
// and the creation flag; it turns the user's clicks into its eight events and forwards the
// swap-operands notification of its contextual menu to its father command.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtTrimPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtTrimPanelVidWidget)
 public:
  QARPrtTrimPanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char& volume, int& mode, int& creation);
  // Made by the style's class factory.
  QARPrtTrimPanelVidWidget();
  ~QARPrtTrimPanelVidWidget() override;
  QARPrtTrimPanelVidWidget(const QARPrtTrimPanelVidWidget&) = delete;
  QARPrtTrimPanelVidWidget& operator=(const QARPrtTrimPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtTrimFirstFieldEditorClick();
  static QARSYPEvent* QARPrtTrimSecondFieldEditorClick();
  static QARSYPEvent* QARPrtTrimThirdFieldEditorClick();
  static QARSYPEvent* QARPrtTrimFourthFieldEditorClick();
  static QARSYPEvent* QARPrtTrimRemoveElementThirdField();
  static QARSYPEvent* QARPrtTrimReplaceElementThirdField();
  static QARSYPEvent* QARPrtTrimRemoveElementFourthField();
  static QARSYPEvent* QARPrtTrimReplaceElementFourthField();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  // Fields are numbered 1 first selector, 2 second selector, 3 faces to remove, 4 faces to keep.
  void SetFirstField(const QARISpecObject_var& element);
  void SetSecondField(const QARISpecObject_var& element);
  // The faces of the list; each of labelFaces found there gets its indicator anchored on the cell
  // at the same position.
  void SetThirdField(QARListValQARISpecObject_var& faces, QARListPtrQARCell& cells,
                     QARListValQARISpecObject_var& labelFaces);
  void SetFourthField(QARListValQARISpecObject_var& faces, QARListPtrQARCell& cells,
                      QARListValQARISpecObject_var& labelFaces);
  void RemoveThirdFieldElement(const QARISpecObject_var& face);
  void RemoveFourthFieldElement(const QARISpecObject_var& face);
  void ReplaceThirdFieldElement(const QARISpecObject_var& oldFace, const QARISpecObject_var& newFace);
  void ReplaceFourthFieldElement(const QARISpecObject_var& oldFace, const QARISpecObject_var& newFace);
  void GetRemovalFaceFromRemoveList(QARISpecObject_var& face) const;
  void GetReplaceFaceFromRemoveList(QARISpecObject_var& face) const;
  void GetRemovalFaceFromKeepList(QARISpecObject_var& face) const;
  void GetReplaceFaceFromKeepList(QARISpecObject_var& face) const;
  void SetFirstFieldAvailability(unsigned char enable);
  void SetSecondFieldAvailability(unsigned char enable);
  void SetThirdFieldAvailability(unsigned char enable);
  void SetFourthFieldAvailability(unsigned char enable);
  void ManageFieldFocus(int field, unsigned char focus);
  void ManageFieldNoFocus(int field, unsigned char state);

  QARKstVidSelector* GetFirstSelector() const { return firstSelector_; }
  QARKstVidSelector* GetSecondSelector() const { return secondSelector_; }
  QARKstVidMultiSelector* GetRemoveSelector() const { return removeSelector_; }
  QARKstVidMultiSelector* GetKeepSelector() const { return keepSelector_; }

 private:
  void Init();
  void InitializeFirstField();
  void InitializeSecondField();
  void InitializeFaceField(QARVidGPLabel* label, QARKstVidMultiSelector* selector, const char* labelKey,
                           const char* flagKey, const char* helpKey);
  void AddEventHandlers();
  void EnableFacesWhenBothOperands();
  static void Fill(QARKstVidMultiSelector* selector, QARListValQARISpecObject_var& faces, QARListPtrQARCell& cells,
                   QARListValQARISpecObject_var& labelFaces);
  bool AllFieldsBound() const { return firstSelector_ && secondSelector_ && removeSelector_ && keepSelector_; }
  QARKstVidSelectorBase* Field(int field) const;

  void OnFirstFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnThirdFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFourthFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementThirdField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementThirdField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementFourthField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementFourthField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  QARVidGPLabel* firstLabel_ = nullptr;
  QARKstVidSelector* firstSelector_ = nullptr;
  QARVidGPLabel* secondLabel_ = nullptr;
  QARKstVidSelector* secondSelector_ = nullptr;
  QARVidGPLabel* removeLabel_ = nullptr;
  QARKstVidMultiSelector* removeSelector_ = nullptr;
  QARVidGPLabel* keepLabel_ = nullptr;
  QARKstVidMultiSelector* keepSelector_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;
  unsigned char volume_ = 0;
  int creation_ = 1;
  int mode_ = 0;
};
