// Cut, copy and paste of features: what the host asks a feature before the user copies it
// (QARICCPable), with the host base of the mechanical features' answers, and the user's gestures
// of the edit menu that ask it.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARICCPable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICCPable)
 public:
  // copiable 1 when elements can be copied, 0 with the reason in message otherwise.
  virtual HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                              QARUnicodeString& message) = 0;
  // deletable 1 when elements can be deleted (or cut) together, 0 with the reason in message.
  virtual HRESULT CanBeDeleted(const QARListValQARBaseUnknown_var& elements, int& deletable,
                               QARUnicodeString& message) = 0;
};
using QARICCPable_var = QARHandle<QARICCPable>;

// The mechanical features' answer: elements can be copied when each is a feature of the tree (a
// spec object with a father); E_INVALIDARG, and not copiable, for an empty list.
class QARMechFeatCCPableAdaptor : public QARICCPable {
  QAR_DECLARE_CLASS(QARMechFeatCCPableAdaptor)
 public:
  HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable, QARUnicodeString& message) override;
  // The same rule for a deletion: each element must be a feature of the tree.
  HRESULT CanBeDeleted(const QARListValQARBaseUnknown_var& elements, int& deletable,
                       QARUnicodeString& message) override;
};

// The feature library's services of cut, copy and paste.
class QARMfCCPServices {
 public:
  // The spec objects among elements, in order (the others are left out).
  static HRESULT ConvertListToFeatures(const QARListValQARBaseUnknown_var& elements,
                                       QARListValQARISpecObject_var& features);
};

// The workbench's deletion rule: feature may go with the features deleted along with it unless a
// feature that stays takes it as one of its inputs ("Inputs"); deletable is then set to 0 (it is
// left as the caller set it otherwise). E_INVALIDARG without a feature.
HRESULT CanKstFeatureBeDeleted(const QARListValQARISpecObject_var& features, const QARISpecObject_var& feature,
                               int& deletable);
// Test control of that rule: it refuses feature from now on, whatever goes with it.
class QARKstDeletionRuleControl {
 public:
  static void Refuse(QARSpecObject* feature);
};

// The user's copy: each element is asked (its QARICCPable, with all the elements) whether they can
// be copied; when all can, the clipboard holds a copy of each as it is now (its attributes, with
// parameters of its own), else the clipboard is kept and message gives the first refusal's reason
// (E_FAIL; an element without the extension is refused too). E_INVALIDARG for an empty list.
HRESULT QARCopyFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message);
// The copy, then the elements taken out of the feature tree (an undoable change in an open part);
// like a delete, each element's extension must let them go (E_FAIL with its reason otherwise).
HRESULT QARCutFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message);
// The user's delete: the elements taken out of the feature tree (an undoable change in an open
// part), the clipboard kept. E_INVALIDARG for an empty list; E_FAIL, with the reason in message and
// nothing taken out, when an element is no feature of a tree or its extension (QARICCPable, when it
// has one) refuses the deletion.
HRESULT QARDeleteFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message);
// A new feature made of each copy on the clipboard, appended to target (a body), named after its
// late type and counted in target's part; the clipboard is kept for further pastes. pasted gets
// the new features. S_FALSE when the clipboard is empty, E_INVALIDARG without a target.
HRESULT QARPasteFeatures(QARBaseUnknown* target, QARListValQARBaseUnknown_var& pasted);
