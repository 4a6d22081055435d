// QARPrtCreateMirrorCom: the creation command of a mirror. It takes the objects to mirror from the
// preselection or a pick and the mirroring plane from a pick (or the preselection); as soon as one
// is known it creates the mirror through the part's factory, journals it, and runs the older
// mirror definition command embedded on it in "SecondState" until OK or Cancel.
#pragma once

#include <vector>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/errors.h"
#include "qar/features/spec.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtModifyMirrorCommand;

class QARPrtCreateMirrorCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateMirrorCom)
 public:
  QARPrtCreateMirrorCom();
  ~QARPrtCreateMirrorCom() override;
  QARPrtCreateMirrorCom(const QARPrtCreateMirrorCom&) = delete;
  QARPrtCreateMirrorCom& operator=(const QARPrtCreateMirrorCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  bool _ReadCSO(void* data);
  bool _CSOReadCondition(void* data);
  bool _OkMirrorCondition(void* data);
  bool _EndCondition(void* data);
  bool ActCreateMirrorFromPlane(void* data);
  bool ActCreateMirrorFromItems(void* data);
  // The crossroads after a pick that made no mirror: the pick is tried again from there.
  bool EnterInterState(void* data);
  bool _IsASolidItem(QARDialogAgent* agent, void* data);
  bool _IsBeforeCurrentFeature(QARDialogAgent* agent, void* data);
  bool _IsPlanarElement(QARDialogAgent* agent, void* data);

  // The objects the item agent's pick gives, refused ones shown and left out (MirrorCreationObjects.cpp).
  QARListValQARISpecObject_var ExtractItemList(QARPathElementAgent* agent);

  QARPrtModifyMirrorCommand* GetDefinitionCommand() const { return definition_; }

 private:
  // The mirroring element the plane agent holds, featurized; null (the error shown) when that fails.
  QARISpecObject_var TakeMirroringElement(bool& failed);
  void ShowError(QARError* error);

  // Whether the paths are solid items: features, or one body alone.
  static bool AreSolidItems(const std::vector<QARPathElement*>& paths);
  // The objects one selected path gives (count: the paths selected together).
  void ExtractPath(QARPathElement* path, int position, int count, QARListValQARISpecObject_var& objects);

  bool objectsRead_ = false;
  // The object paths read from the preselection, taken as one selection by the creation from
  // objects; empty otherwise.
  std::vector<QARHandle<QARPathElement>> preselectedObjects_;
  QARISpecObject_var mirror_;
  QARFeatureImportAgent* planeAgent_ = nullptr;
  QARPrtModifyMirrorCommand* definition_ = nullptr;
  QARPathElementAgent* itemAgent_ = nullptr;
  QARDialogAgent* cancelAgent_ = nullptr;
};
