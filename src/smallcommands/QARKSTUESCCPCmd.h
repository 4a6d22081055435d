// QARKSTUESCCPCmd: the semantic attribute painter. The feature selected when it starts is the
// source; every feature of its kind in the part that can take its attributes is shown opaque, the
// others dimmed, and each accepted pick pastes the source's attributes onto the picked feature.
// A double click ends it and keeps the pastes; any other end undoes them.
#pragma once

#include <vector>

#include "qar/features/part.h"
#include "qar/statecommand.h"
#include "qar/strings.h"

class QARDialogAgent;
class QARFrmNotify;
class QARIndicationAgent;
class QARISemanticPainter;
class QARPathElementAgent;

class QARKSTUESCCPCmd : public QARStateCommand {
  QAR_DECLARE_CLASS(QARKSTUESCCPCmd)
 public:
  QARKSTUESCCPCmd();
  ~QARKSTUESCCPCmd() override;
  QARStatusChangeRC Activate(QARCommand* from, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* from, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* from, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

 private:
  // The first selected path that holds a painter gives the source; the selection is emptied.
  bool FindSource();
  void FindPart();
  // Shows every candidate target opaque and the other features of the part dimmed, or (reset)
  // their own properties again.
  void MarkCandidates(bool reset);
  void DimPatterns();

  bool CondSourceKnown(void* data);
  bool ActEnterTargetSelection(void* data);
  bool ActPaste(void* data);
  bool ActEndOnDoubleClick(void* data);
  bool FilterTarget(QARDialogAgent* agent, void* data);

  void Highlight(QARBaseUnknown* object);
  // The paste onto the current target and the part's updates; an error is shown, not let out.
  void JournalPaste(QARISemanticPainter& target) const;
  void PasteOnTarget(QARISemanticPainter& target);

  QARPathElementAgent* targetAgent_ = nullptr;
  QARIndicationAgent* doubleClickAgent_ = nullptr;
  QARBaseUnknown_var source_;
  QARISpecObject_var sourceFeature_;
  QARISpecObject_var target_;
  QARISpecObject_var part_;
  QARListValQARISpecObject_var refused_;
  QARListValQARISpecObject_var patterns_;
  std::vector<QARString> attributes_;
  std::vector<QARUnicodeString> targetNames_;
  QARFrmNotify* errorWindow_ = nullptr;
  bool undoAtEnd_ = true;
};
