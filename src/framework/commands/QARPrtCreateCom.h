// QARPrtCreateCom: the base of the creation commands, the launcher that runs a feature's definition
// command in "ModifState". It keeps the visualization in its creation mode while it lives, undoes the
// creation on cancel, keeps the start context, tells whether a new feature would be the first of the
// main body, places a new feature in its set and moves the current feature aside when stacked.
#pragma once

#include <cstdint>

#include "qar/mmui.h"

class QARPrtCreateCom : public QARMMUIStateCommand {
 public:
  QARPrtCreateCom(const QARString& name, uint64_t behavior, QARCommandMode mode, QARPathElement* activeObjectPath,
                  QARPathElement* workingPath);
  explicit QARPrtCreateCom(QARCommandMode mode);
  ~QARPrtCreateCom() override;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // A cancel of type 1 (the user cancelled) undoes everything the command made.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // 0 part, 1 shape, 4 volume, 5 functional.
  int GetContextType() const { return context_; }
  bool IsInPartContext() const { return context_ == 0; }
  bool IsInShapeContext() const { return context_ == 1; }
  bool IsInVolumeContext() const { return context_ == 4; }
  bool IsInFunctionalContext() const { return context_ == 5; }

  // E_FAIL when a feature created now would be the first of the part's main body, else S_OK.
  HRESULT FirstInMainTool();
  // Places a new feature in its set, right after its input when the set asks for an explicit
  // insertion; E_FAIL, doing nothing, for a shape feature while hybrid bodies are unavailable.
  HRESULT InsertMode(QARISpecObject_var& newFeature);
  // restore 0: remembers the part's current feature and makes the one before it current, so that
  // the new feature is created before it; not 0: makes the remembered feature current again.
  void ManageCurrentFeatureInStackedContext(const unsigned char& restore);

 protected:
  void SetContext(int context) { context_ = context; }

 private:
  void RestoreVisualization();

  QARBaseUnknown_var savedCurrentFeature_;
  int context_ = 0;
  bool restoreVisualization_ = false;
};

// Tells the host's DPX protocol how a creation ended: cancelled when the last notification is the
// end of a cancelled definition command, else done with the created feature. Nothing without a
// last notification.
void EndDPXProtocol(QARCommand* command, QARNotification* lastNotification, QARBaseUnknown_var feature);
