// Profile services beyond the element list of qar/sketch.h: the edges a pick designates on a wire
// (QARIWireREdge), the featurized edge of a sketch (QARIMfWireRedge) that groups further edges into
// one profile element (QARIMfSuperBRep) with its edge-wire propagation, the sketch side of a profile
// (QARIPrtProfileSketch, QARIPrtSketch), the profile-change event and its subscribers, the vertices
// a propagation reaches on a body, and the path the sketcher edits a sketch in.
#pragma once

#include <functional>

#include "qar/brep.h"
#include "qar/features/events.h"
#include "qar/lists.h"
#include "qar/path.h"

// The access to an edge of a feature's result (a sketch's wire or a solid's edge), as a pick gives it.
class QARIWireREdge : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIWireREdge)
 public:
  // The feature that produced the edge (null when none of the part did).
  virtual QARISpecObject_var GetOwningFeature() = 0;
  // Appends the designated edges (QARCell objects).
  virtual void GetCells(QARListValQARBaseUnknown_var& cells) = 0;
};
using QARIWireREdge_var = QARHandle<QARIWireREdge>;

// A featurized edge ("MfREdge"): the feature it was featurized on and the edges it designates.
class QARIMfWireRedge : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfWireRedge)
 public:
  virtual QARISpecObject_var GetUnderlyingFeature() = 0;
  // Appends the designated edges (no reference added); spec is the host's and may be null.
  virtual void GetCells(QARListPtrQARCell& cells, QARISpecObject* spec = nullptr) = 0;
};
using QARIMfWireRedge_var = QARHandle<QARIMfWireRedge>;

// The name of the propagation a profile's sub-element carries, and how it is set on it.
inline constexpr const char* strEdgeWirePropagation = "EdgeWirePropagation";
enum QARMfPropagationMode : int { MfSBWithAutomaticSecoursInits = 2 };

// A featurized edge as a profile element: its own edge ("Cells") and the further edges grouped
// with it ("Members", the accesses the picks gave), a second list of edges ("SecondMembers") and
// its propagation.
class QARIMfSuperBRep : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfSuperBRep)
 public:
  // Option 1: appends the element's own edges (no reference added); spec may be null.
  virtual void GetCells(int option, QARISpecObject* spec, QARListPtrQARCell& cells) = 0;
  // The further edges grouped with the element's own, 1-based.
  virtual int GetCount() = 0;
  virtual QARBaseUnknown_var GetItem(int index) = 0;
  virtual int GetSecondCount() = 0;
  virtual QARBaseUnknown_var GetSecondItem(int index) = 0;
  // An edge access (QARIWireREdge) the element holds: its own edge or a member.
  virtual int HoldsEdge(QARBaseUnknown* edge) = 0;
  virtual HRESULT AddEdge(QARBaseUnknown* edge) = 0;
  // Takes the edge out of the members, or out of the element's own edges.
  virtual HRESULT RemoveEdge(QARBaseUnknown* edge) = 0;
  virtual HRESULT SetPropagation(const QARISpecObject_var& propagation, int mode) = 0;
  virtual QARISpecObject_var GetPropagation() = 0;
  // Builds the element again from its edges (no domain); counted in "_ElementUpdates".
  virtual void UpdateElement() = 0;
};
using QARIMfSuperBRep_var = QARHandle<QARIMfSuperBRep>;

// The propagations of a part (its feature container).
class QARIMfPropagFactManager : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfPropagFactManager)
 public:
  // A new free propagation of the late type named (strEdgeWirePropagation), or null for another name.
  virtual QARISpecObject_var CreatePropagation(const char* name) = 0;
};
using QARIMfPropagFactManager_var = QARHandle<QARIMfPropagFactManager>;

// The sketch side of a profile ("Profile").
class QARIPrtProfileSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtProfileSketch)
 public:
  // The reference of the sketch its elements come from: its attribute "Sketch", else the sketch of
  // its first element (the element, or the support of a featurized one); null when there is none.
  virtual QARBaseUnknown_var GetSketchReference() = 0;
  // Forgets the attribute "Sketch" and the sketches taken whole (a profile that was made for a
  // sketch and got no element).
  virtual HRESULT ClearSketch() = 0;
};
using QARIPrtProfileSketch_var = QARHandle<QARIPrtProfileSketch>;

// A sketch as an input of profiles ("Sketch").
class QARIPrtSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSketch)
 public:
  // The reference profiles compare with GetSketchReference: the sketch itself.
  virtual QARBaseUnknown_var GetSketchReference() = 0;
  // The sketch was taken out of a profile: value 1 lets its own display come back; kept in the
  // bookkeeping attribute "_OutOfProfile", which value 0 (back in a profile) erases.
  virtual HRESULT SetOutOfProfile(int value) = 0;
};
using QARIPrtSketch_var = QARHandle<QARIPrtSketch>;

// The check a command makes of an input object of a feature (its "Profile" or its "CenterCurve")
// before it works with it. An element is still in the part while it is held in the part's tree, or,
// for a featurized element (which lives out of the tree), while its support is; an element deleted
// from the part since it was chosen makes the object unusable.
class QARIPrtInputObjectCheck : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtInputObjectCheck)
 public:
  // 1 when element (one the object holds; null: each of them) is still in the part, 0 otherwise.
  virtual int IsUsable(const QARISpecObject_var& element) = 0;
  // Raises the error that names the first of those elements no longer in the part, with the
  // element's name as parameter: QARPrtProfileInputError "PrtProfileInp2" for a profile,
  // QARPrtSweepInputError "PrtSweepInp9" for a centre curve (catalog "QARPrtErrorMsg"). Returns
  // when each of them is in the part.
  virtual void RaiseUnusable(const QARISpecObject_var& element) = 0;
};
using QARIPrtInputObjectCheck_var = QARHandle<QARIPrtInputObjectCheck>;

// Dispatched on a profile each time one of its elements is removed or restored.
class QARPrtModifyProfileNotification : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARPrtModifyProfileNotification)
 public:
  explicit QARPrtModifyProfileNotification(QARBaseUnknown* profile = nullptr);
};

// The callback manager of an object (its model-event dispatcher), by notification class.
class QARInterfaceEvents {
 public:
  using Callback = std::function<void()>;
  // Calls callback for each notification of className (or derived) dispatched on object's
  // implementation; answers the subscription's identifier, 0 when the object has no dispatcher.
  static unsigned AddCallback(QARBaseUnknown* object, const char* className, Callback callback);
  static void RemoveCallback(QARBaseUnknown* object, unsigned id);
  // Dispatches notification (the caller keeps it) to object's subscribers.
  static HRESULT Dispatch(QARBaseUnknown* object, QARNotification* notification);
};

// The propagation along a wire: the vertices that bound the given edges of body.
class QARPrtPropagationManager : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtPropagationManager)
 public:
  QARPrtPropagationManager(QARBody* body, const QARListPtrQAREdge& edges);
  // E_FAIL when an edge does not lie in the body.
  HRESULT Run();
  // The edges and their end vertices, each once (no references added); E_FAIL before a good Run.
  HRESULT GetResult(QARListPtrQAREdge& edges, QARListPtr<QARVertex>& vertices);

 private:
  QARBody_var body_;
  QARListPtrQAREdge edges_;
  QARListPtr<QARVertex> vertices_;
  bool ran_ = false;
};

// Keys of the part-design library's attributes.
class QARKeySetVelmor {
 public:
  // The profile's element list.
  static QARSpecAttrKey GetKeyProfileProfileList() { return QARSpecAttrKey("Elements"); }
  // A chamfer's ribbons (qar/features/chamfer.h).
  static QARSpecAttrKey GetKeyChamferRibbonList() { return QARSpecAttrKey("ChamferRibbonList"); }
  // An edge fillet's ribbons (qar/features/fillet.h); the fillet keeps them itself, so that their
  // list raises no change of its own.
  static QARSpecAttrKey GetKeyFilletRibbonList() { return QARSpecAttrKey("_FilletRibbonList"); }
  // The fillet an automatic fillet's rounds are computed with (qar/features/autofillet.h).
  static QARSpecAttrKey GetKeyAutoFilletFilletRelation() { return QARSpecAttrKey("AutoFilletFilletRelation"); }
  // A user pattern's geometrical set given as a whole ("UserPatternListSpec", one entry), its kept
  // specifications ("UserPatternListSpecItem"), its item ("ItemToCopy", emptied: the current
  // solid), and a pattern's generating tool ("PatternGenerTool") (qar/features/pattern.h).
  static QARSpecAttrKey GetKeyUserPatternListSpec() { return QARSpecAttrKey("UserPatternListSpec"); }
  static QARSpecAttrKey GetKeyUserPatternListSpecItem() { return QARSpecAttrKey("UserPatternListSpecItem"); }
  static QARSpecAttrKey GetKeyUserPatternItem() { return QARSpecAttrKey("ItemToCopy"); }
  static QARSpecAttrKey GetKeyPatternGenerTool() { return QARSpecAttrKey("PatternGenerTool"); }
  // The design intent of a new pattern (the rectangular pattern's "DesignIntent", the circular and
  // user patterns' keep mode "KeepSpec"), and the lists of the items a pattern made in the stacked
  // shape-design context repeats.
  static QARSpecAttrKey GetKeyRectPatternDesignIntent() { return QARSpecAttrKey("DesignIntent"); }
  static QARSpecAttrKey GetKeyCircPatternDesignIntent() { return QARSpecAttrKey("KeepSpec"); }
  static QARSpecAttrKey GetKeyUserPatternDesignIntent() { return QARSpecAttrKey("KeepSpec"); }
  static QARSpecAttrKey GetKeyRectPatternListSpec() { return QARSpecAttrKey("RectPatternListSpec"); }
  static QARSpecAttrKey GetKeyCircPatternListSpec() { return QARSpecAttrKey("CircPatternListSpec"); }
  // A circular pattern's item and its axial reference, as an input check marks them in error.
  static QARSpecAttrKey GetKeyCircPatternItem() { return QARSpecAttrKey("ItemToCopy"); }
  static QARSpecAttrKey GetKeyCircPatternDirection() { return QARSpecAttrKey("AxialReference"); }
  // A rectangular pattern's item and the references of its two directions, as an input check marks
  // them in error.
  static QARSpecAttrKey GetKeyRectPatternItem() { return QARSpecAttrKey("ItemToCopy"); }
  static QARSpecAttrKey GetKeyRectPatternLine1() { return QARSpecAttrKey("FirstDirection"); }
  static QARSpecAttrKey GetKeyRectPatternLine2() { return QARSpecAttrKey("SecondDirection"); }
  // A split's splitting plane as its older form kept it, and the one volume an older partition
  // kept as a face reference (qar/features/split.h).
  static QARSpecAttrKey GetKeySplitSplitPlane() { return QARSpecAttrKey("SplitPlane"); }
  static QARSpecAttrKey GetKeySplitSplitVolume() { return QARSpecAttrKey("SplitVolume"); }
};

class QARSktEditorToolbox {
 public:
  // The path the sketcher edits sketch in, from its part down (one reference for the caller), or
  // null without a sketch.
  static QARPathElement* BuildPath(const QARISpecObject_var& sketch);
};
