// The preview of a feature while it is defined: an interface the host declares and the library
// implements on its features (as extensions of their late types). The preview is built from the
// feature's current parameters, shown in an editor along a path, hidden and thrown away again.
#pragma once

#include <string>
#include <vector>

#include "qar/objectmodeler.h"

class QARError;
class QARFrmEditor;
class QARPathElement;

class QARIPrtPreviewVisu : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPreviewVisu)
 public:
  // Builds the preview; answers the error that stopped it (the caller's, to Flush), or null.
  virtual QARError* BuildPreview() = 0;
  // Shows the preview built last in editor, placed along path.
  virtual HRESULT Show(QARFrmEditor* editor, QARPathElement* path) = 0;
  virtual HRESULT Hide() = 0;
  // Forgets the preview built last.
  virtual HRESULT ResetPreview() = 0;
};
using QARIPrtPreviewVisu_var = QARHandle<QARIPrtPreviewVisu>;

// Host base of the preview extensions. The preview of a feature is its update from the current
// parameters (a failed update is a failed preview); it is shown and hidden in an editor. An
// extension builds a preview only when it says it has one (HasPreview); each step reaches the
// overridable Internal operation, and every step taken is recorded for tests.
class QARExtPrtPreviewVisu : public QARIPrtPreviewVisu {
  QAR_DECLARE_CLASS(QARExtPrtPreviewVisu)
 public:
  // Null without a preview of its own; else InternalBuildPreview's error (E_FAIL without one
  // gives no error).
  QARError* BuildPreview() override;
  HRESULT Show(QARFrmEditor* editor, QARPathElement* path) override;
  HRESULT Hide() override;
  HRESULT ResetPreview() override;

 protected:
  // Updates the feature: S_OK, or E_FAIL with the update's error in error.
  virtual HRESULT InternalBuildPreview(QARError*& error);
  virtual HRESULT InternalResetPreview();
  virtual HRESULT InternalShow(QARFrmEditor* editor, QARPathElement* path);
  virtual HRESULT InternalHide();
  // Whether the extension builds a preview: the base has none.
  virtual bool HasPreview() { return false; }
  // What the preview shows: the base's is the updated feature itself.
  virtual QARBaseUnknown_var GetPreviewObject();
  // Whether Show puts the preview object in the editor's interactive set (taken out by Hide); the
  // base's feature is shown where it is, in the highlighted set.
  virtual bool AddPreviewObjectInISO() { return false; }
  // Whether Show also puts the preview object in the editor's highlighted set (taken out by Hide);
  // the base's does not.
  virtual bool AddPreviewObjectInHSO() { return false; }

 private:
  QARBaseUnknown_var inISO_;  // what Show put in the current editor's interactive set
  QARBaseUnknown_var inHSO_;  // what Show put in the current editor's highlighted set
};

// One step of a preview: the feature's name and "Build", "Show", "Hide" or "Reset".
struct QARPreviewRecord {
  std::string feature;
  std::string step;
  bool operator==(const QARPreviewRecord&) const = default;
};
// The steps taken since the session started, in order.
const std::vector<QARPreviewRecord>& QARGetPreviewRecords();
