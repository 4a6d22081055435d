// The automation objects the solid-feature commands name in the macro journal: the part's shape
// factory, bodies, sketches, prisms (pads and pockets), revolutions (shafts and grooves), their
// limits, drafts with their domains and constant-radius edge fillets. They are the receivers and
// arguments of journal items; this host replays no macro, so they carry no operation of their own.
// Also here: the journaling input sink, where a command records the selection objects of a macro,
// and the journal of a parameter edit made through a parameter frame.
#pragma once

#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"

// The part's factory of shape features ("AddNewPad", "AddNewPocket"...): the part answers it.
class OrvekShapeFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekShapeFactory)
};
using OrvekShapeFactory_var = QARHandle<OrvekShapeFactory>;

// A body ("Body" and the late types under it).
class OrvekBody : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekBody)
};
using OrvekBody_var = QARHandle<OrvekBody>;

// A sketch ("Sketch").
class OrvekSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSketch)
};
using OrvekSketch_var = QARHandle<OrvekSketch>;

// A prism ("Prism": pads and pockets), the receiver of their property entries ("put_IsThin"...).
class OrvekPrism : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekPrism)
};
using OrvekPrism_var = QARHandle<OrvekPrism>;

// A pad ("Pad"), what "AddNewPad" returns.
class OrvekPad : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekPad)
};
using OrvekPad_var = QARHandle<OrvekPad>;

// A pocket ("Pocket"), what "AddNewPocket" returns.
class OrvekPocket : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekPocket)
};
using OrvekPocket_var = QARHandle<OrvekPocket>;

// A revolution ("Revol": shafts and grooves), the receiver of their property entries
// ("put_IsThin"...).
class OrvekRevolution : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekRevolution)
};
using OrvekRevolution_var = QARHandle<OrvekRevolution>;

// A shaft ("Shaft"), what "AddNewShaft" returns.
class OrvekShaft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekShaft)
};
using OrvekShaft_var = QARHandle<OrvekShaft>;

// A groove ("Groove"), what "AddNewGroove" returns.
class OrvekGroove : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekGroove)
};
using OrvekGroove_var = QARHandle<OrvekGroove>;

// A limit of a prism (late type "Limit"), the receiver of "put_LimitMode" and
// "put_LimitingElement".
class OrvekLimit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekLimit)
};
using OrvekLimit_var = QARHandle<OrvekLimit>;

// A draft ("Draft"), what "AddNewDraft" returns; its domains receive the entries on the drafted
// faces and the pulling direction.
class OrvekDraftDomain;
class OrvekDraft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekDraft)
 public:
  // The domain at a 1-based position (the host's variant index holds a short integer), or null.
  virtual QARHandle<OrvekDraftDomain> GetDraftDomain(short position) = 0;
};
using OrvekDraft_var = QARHandle<OrvekDraft>;

// A domain of a draft: its side. Domain 1 is the draft itself; domain 2, the second side of a
// draft on both sides, is an object of its own that macro lines name through its draft.
class OrvekDraftDomain : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekDraftDomain)
 public:
  virtual short GetPosition() = 0;
  // The draft's spec object.
  virtual QARBaseUnknown* GetDraft() = 0;
};
using OrvekDraftDomain_var = QARHandle<OrvekDraftDomain>;

// A constant-radius edge fillet ("ConstRadEdgeFillet"), the receiver of "AddObjectToFillet".
class OrvekConstRadEdgeFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekConstRadEdgeFillet)
};
using OrvekConstRadEdgeFillet_var = QARHandle<OrvekConstRadEdgeFillet>;

// The other kinds of fillet.
class OrvekVarRadEdgeFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekVarRadEdgeFillet)
};
using OrvekVarRadEdgeFillet_var = QARHandle<OrvekVarRadEdgeFillet>;
class OrvekFaceFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekFaceFillet)
};
using OrvekFaceFillet_var = QARHandle<OrvekFaceFillet>;
class OrvekTritangentFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekTritangentFillet)
};
using OrvekTritangentFillet_var = QARHandle<OrvekTritangentFillet>;
// Sweeps ("Sweep"), ribs ("Rib") and slots ("Slot"), and stiffeners ("Stiffener"); a part seen as
// OrvekPart gives the null reference a creation without profile is journaled with.
class OrvekSweep : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSweep)
};
using OrvekSweep_var = QARHandle<OrvekSweep>;
class OrvekRib : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekRib)
};
using OrvekRib_var = QARHandle<OrvekRib>;
class OrvekSlot : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSlot)
};
using OrvekSlot_var = QARHandle<OrvekSlot>;
class OrvekStiffener : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekStiffener)
};
using OrvekStiffener_var = QARHandle<OrvekStiffener>;
// A solid combine ("SolidCombine"): what "AddNewSolidCombine" returns and the receiver of its
// component entries ("put_FirstComponentProfile"...).
class OrvekSolidCombine : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSolidCombine)
};
using OrvekSolidCombine_var = QARHandle<OrvekSolidCombine>;
// Multi-pads ("MultiPad") and multi-pockets ("MultiPocket"): what "AddNewMultiPad" and
// "AddNewMultiPocket" return.
class OrvekMultiPad : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekMultiPad)
};
using OrvekMultiPad_var = QARHandle<OrvekMultiPad>;
class OrvekMultiPocket : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekMultiPocket)
};
using OrvekMultiPocket_var = QARHandle<OrvekMultiPocket>;

// ---------------------------------------------------------------------------------------------
// The journaling input sink
// ---------------------------------------------------------------------------------------------
// What a command records while it journals a selection: named selection objects (for instance
// "Direction") that a later journal entry carries instead of the element's own reference. Emptied
// with the session.
class QARJournalingInputSpecSink {
 public:
  // Forgets every recorded selection object.
  static void Clear();
  // 1 when reference designates an object (a feature or a cell of its result) and so can be
  // recorded as a selection; 0 for a null or empty reference.
  static int GetSelectionFlag(OrvekReference* reference);
  // Records reference under name, replacing what name held.
  static void RecordSelectionObject(const char* name, OrvekReference* reference);
  // S_OK with the reference recorded under name; E_FAIL, reference emptied, when there is none.
  static HRESULT sGetBoundary(const char* name, OrvekReference_var& reference);
};

// The journal of a parameter edit is QARQvoParamFrame::SaveInMacro (qar/paramframe.h).
