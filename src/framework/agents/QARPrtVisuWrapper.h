// QARPrtVisuWrapper: stands for one visualisation child of a previewed feature in the editor's
// interactive set (ISO). It holds the path of the wrapped object, follows that object's change
// events while it is shown, and lets its visualisation extension draw the object's representation.
#pragma once

#include "qar/objectmodeler.h"

class QARISO;
class QARPathElement;

class QARPrtVisuWrapper : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtVisuWrapper)
 public:
  // Keeps a clone of path (null: none); iso is not held (null: the wrapper is never shown).
  QARPrtVisuWrapper(QARISO* iso, const QARPathElement* path);
  ~QARPrtVisuWrapper() override;
  QARPrtVisuWrapper(const QARPrtVisuWrapper&) = delete;
  QARPrtVisuWrapper& operator=(const QARPrtVisuWrapper&) = delete;

  // The path of the wrapped object (no reference added), or null; its leaf is the wrapped object.
  QARPathElement* GetPath() const { return path_; }
  // The wrapped object (the path's leaf), or null.
  QARBaseUnknown* GetWrappedObject() const;
  bool IsInISO() const { return inISO_ != 0; }

  // Adds the wrapper to its ISO once and follows the wrapped object's change events from then on.
  void AddToISO();
  // Stops following the wrapped object and takes the wrapper out of its ISO.
  void RemoveFromISO();
  // Asks the ISO to build the wrapper's representation again, when the wrapper is in it.
  void UpdateInISO();

 private:
  void Unsubscribe();

  QARPathElement* path_ = nullptr;  // owned
  unsigned callback_ = 0;
  QARISO* iso_ = nullptr;  // not owned
  unsigned char inISO_ = 0;
};
